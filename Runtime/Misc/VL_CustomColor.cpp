/*
 * Decides whether a colour text names a palette colour or is a literal one, and resolves either to
 * a `QColor`.
 */
#include "Runtime/Misc/VL_CustomColor.h"

#include "Runtime/Misc/ColorPalette.h"
#include "Runtime/Misc/VL_ColorSettings.h"

namespace Vorlane {

VL_CustomColor VL_CustomColor::FromText(const QString& text)
{
    // The palette is tried first, so a bare "primary" is already a palette colour, at full
    // variant.
    if (const auto named = VL_ColorSettings::Parse(text)) {
        return {.colorType = VL_ColorType::colorPalette,
                .paletteColor = {named->colorType, named->colorVariant, named->colorShade}};
    }
    // The text is kept unchecked and is parsed only when `GetColor` is called.
    return {.plainColor = text};
}

QColor VL_CustomColor::GetColor() const
{
    switch (colorType) {
    case VL_ColorType::plain: return ColorPalette::ParseHexColor(plainColor);
    case VL_ColorType::colorPalette: return ColorPalette::instance().GetColor(paletteColor);
    }
    // Reached only when `colorType` holds a number that is no member.
    return Qt::white;
}

} // namespace Vorlane
