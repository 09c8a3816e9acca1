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
/// The font in which a label draws: running text's, in `family` at `pixelSize` and `weight`.
QFont FontOf(const QString& family, int pixelSize, int weight);
/// Loads, one a turn of the event loop, the system's fonts of both families in the weights that templates ask for, at
/// every size of the type scale and every size to which a label may shrink. The first text of a size and weight
/// otherwise loads its font in the frame that shows it, some 1.3 million instructions each: the store's opening
/// loaded seven.
void PreloadFonts();
/// Whether all that `PreloadFonts` asked for is loaded.
bool FontsPreloaded();

} // namespace Platform::Theme
