/*
 * Resolves a named colour, with an optional variant and shade, to a concrete QColor. The name
 * first becomes text, from the palette or else from its default, and that text is read as a theme
 * role or an HTML colour. The variant then decides how much of this base is kept when it is mixed
 * with white or black. Mixing works on fractional channels and rounds once, at the end.
 */
#include "Runtime/Misc/ColorPalette.h"

#include "Platform/Data/Format.h"
#include "Platform/Widgets/Markup.h"
#include "Platform/Widgets/Theme.h"

namespace Vorlane {

namespace {

QColor ParseColorText(const QString& text)
{
    const QString themePrefix = "Theme.";
    return text.startsWith(themePrefix) ? Theme::Color(text.mid(themePrefix.size())) : ParseHtmlColor(text);
}

/// Channels from 0 to 255, not yet rounded.
using Rgb = std::array<double, 3>;

Rgb ChannelsOf(const QColor& color, double factor = 1)
{
    return {color.red() * factor, color.green() * factor, color.blue() * factor};
}

QColor Mix(const Rgb& from, const Rgb& to, double share, int alpha)
{
    const auto channel = [&](std::size_t index) {
        return RoundToInt(std::clamp(std::lerp(from[index], to[index], share), 0.0, 255.0));
    };
    return {channel(0), channel(1), channel(2), alpha};
}

/// Runs from white through the hue at its full value to the base, so that light variants stay vivid.
QColor LightenAlongHue(const QColor& base, double kept)
{
    const Rgb white = ChannelsOf(Qt::white);
    const double value = base.value() / 255.0;
    const double saturation = base.hsvSaturationF();
    // Greys have no hue to pass through, and black, whose saturation is also 0, would make the
    // division by value below fail.
    if (saturation == 0)
        return Mix(white, ChannelsOf(base), kept, base.alpha());

    const Rgb pure = ChannelsOf(base, 1 / value);
    // For (0, 0, 204) the value is 0.8 and the saturation 1, so the pure hue sits at 1 / 1.2 =
    // 0.83; keeping 0.5 goes 0.6 of the way from white to (0, 0, 255), giving (102, 102, 255).
    const double pureAt = saturation / (1 - value + saturation);
    // At full value pureAt is 1, so the second branch, which would divide by zero, is not reached.
    return kept <= pureAt ? Mix(white, pure, kept / pureAt, base.alpha())
                          : Mix(pure, ChannelsOf(base), (kept - pureAt) / (1 - pureAt), base.alpha());
}

} // namespace

QColor ColorPalette::GetColor(VL_Color colorType) const
{
    const auto entry = palette.find(colorType);
    // An entry whose text gives no valid colour is passed over for the name's default.
    for (const QString& text : {entry == palette.end() ? QString() : entry->second, GetStringValue(colorType)}) {
        if (const QColor color = ParseColorText(text); color.isValid())
            return color;
    }
    return Qt::white;
}

QColor ColorPalette::GetColor(VL_Color colorType, VL_ColorVariant colorVariant, VL_ColorShade colorShade,
                              std::optional<PaletteBlendMode> blendModeOverride) const
{
    const QColor base = GetColor(colorType);
    // The variant's number is the percentage of the base that is kept.
    const double kept = std::clamp(static_cast<int>(colorVariant) / 100.0, 0.0, 1.0);
    // Lowering the value in HSV is the same as mixing with black.
    if (colorShade == VL_ColorShade::Lighter && blendModeOverride.value_or(blendMode) == PaletteBlendMode::HSV)
        return LightenAlongHue(base, kept);
    return Mix(ChannelsOf(GetColorShadeRGB(colorShade)), ChannelsOf(base), kept, base.alpha());
}

QColor ColorPalette::GetColor(const VL_PaletteColor& paletteColor) const
{
    return GetColor(paletteColor.vl_color, paletteColor.vl_colorVariant, paletteColor.vl_colorShade);
}

QColor ColorPalette::GetColorShadeRGB(VL_ColorShade shade)
{
    return shade == VL_ColorShade::Lighter ? Qt::white : Qt::black;
}

// Accepts theme roles as well as hex texts.
QColor ColorPalette::ParseHexColor(const QString& hexColor)
{
    const QColor color = ParseColorText(hexColor);
    return color.isValid() ? color : QColor(0, 0, 0, 0);
}

// Leaves blendMode as it is.
void ColorPalette::LoadDefaults()
{
    palette.clear();
    for (const VL_Color name : EnumValues<VL_Color>())
        palette[name] = GetStringValue(name);
}

} // namespace Vorlane
