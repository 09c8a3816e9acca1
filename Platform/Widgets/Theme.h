#pragma once

#include <QColor>
#include <QFont>

/// Theme.qml, as C++ reads it.
namespace Platform::Theme {

/// The colour of a role, such as "primary"; invalid when the theme has no such role.
QColor Color(const QString& role);
/// The font of running text.
QFont Font();
/// The family that draws `text` in the one that a template asked for. The title font gives Cyrillic т, д and и their
/// handwritten shapes, which read as m, g and u; Cyrillic text takes the text font in its place.
QString FamilyFor(const QString& family, const QString& text);

} // namespace Platform::Theme
