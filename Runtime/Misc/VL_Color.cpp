/*
 * Maps each palette colour to its default text.
 */
#include "Runtime/Misc/VL_Color.h"

namespace Vorlane {

QString GetStringValue(VL_Color color)
{
    // Alpha comes last, so CB in `transparentBlackTint` is 203 of 255, about 80 %. Qt reads eight
    // digits with alpha first, so these texts need a parser that knows this order.
    switch (color) {
    case VL_Color::ktrWhite: return "#F6F7F2";
    case VL_Color::ktrGrey: return "#707070";
    case VL_Color::transparentBlackTint: return "#101222CB";
    case VL_Color::primary: return "#8F24CE";
    case VL_Color::secondary: return "#BC7BE1";
    case VL_Color::tertiary: return "#1BBC7A7F";
    case VL_Color::textTitle: return "#6C6E77";
    case VL_Color::textBlack: return "#1012227F";
    case VL_Color::backgroundColor: return "#048EE3";
    }
    return {};
}

} // namespace Vorlane
