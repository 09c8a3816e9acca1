#pragma once

#include <QColor>
#include <QFont>

/// Theme.qml, as C++ reads it.
namespace Platform::Theme {

/// The colour of a role, such as "primary"; invalid when the theme has no such role.
QColor Color(const QString& role);
/// The font of running text.
QFont Font();

} // namespace Platform::Theme
