#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

NAMED_ENUM(VL_Color, ktrWhite, ktrGrey, transparentBlackTint, primary, secondary, tertiary, textTitle, textBlack,
           backgroundColor);
/// The percentage of the named colour that remains.
NAMED_ENUM(VL_ColorVariant, variant_100 = 100, variant_80 = 80, variant_60 = 60, variant_40 = 40, variant_20 = 20);
/// What a variant moves towards: black or white.
NAMED_ENUM(VL_ColorShade, Darker, Lighter);
NAMED_ENUM(PaletteBlendMode, RGB, HSV);

/// The colour's default, as "#RRGGBB" or "#RRGGBBAA"; empty for a number that is no member.
QString GetStringValue(VL_Color color);

/// A colour of the palette at one of its variants.
struct VL_PaletteColor {
    VL_Color vl_color = VL_Color::primary;
    VL_ColorVariant vl_colorVariant = VL_ColorVariant::variant_100;
    VL_ColorShade vl_colorShade = VL_ColorShade::Lighter;

    RECORD_FIELDS(vl_color, vl_colorVariant, vl_colorShade)
};

} // namespace Vorlane
