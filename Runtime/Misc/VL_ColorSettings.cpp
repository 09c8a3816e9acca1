/*
 * Converts palette references between text, stored values and the final colour. `Parse` goes
 * through the constructor, which also translates old variant indices, and `GetColor` leaves the
 * blending itself to `ColorPalette`.
 */
#include "Runtime/Misc/VL_ColorSettings.h"

#include "Runtime/Misc/ColorPalette.h"

namespace Vorlane {

namespace {

VL_ColorVariant WithoutLegacyIndex(VL_ColorVariant variant)
{
    constexpr int step = 20;
    const int number = static_cast<int>(variant);
    // Real variants start at 20, so a smaller number must be an index: 2 becomes 2 * 20 + 20 = 60.
    return number < step ? static_cast<VL_ColorVariant>(number * step + step) : variant;
}

} // namespace

// Without a blend mode RGB is only a filler; `overrideBlendMode` decides whether it counts.
VL_ColorSettings::VL_ColorSettings(VL_Color type, VL_ColorVariant variant, VL_ColorShade shade,
                                   std::optional<PaletteBlendMode> blendMode)
    : colorType(type),
      colorVariant(WithoutLegacyIndex(variant)),
      colorShade(shade),
      overrideBlendMode(blendMode.has_value()),
      customBlendMode(blendMode.value_or(PaletteBlendMode::RGB))
{
}

std::optional<VL_ColorSettings> VL_ColorSettings::Parse(const QString& text)
{
    const QStringList names = text.split(';');
    const auto type = ParseEnum<VL_Color>(names.value(0));
    // The defaults stand in for absent parts only: "primary" gets both, while the empty part in
    // "primary;;Darker" is parsed as it is.
    const auto variant = ParseEnum<VL_ColorVariant>(names.value(1, "variant_100"));
    const auto shade = ParseEnum<VL_ColorShade>(names.value(2, "Lighter"));
    if (!type || !variant || !shade)
        return std::nullopt;
    return VL_ColorSettings(*type, *variant, *shade);
}

QColor VL_ColorSettings::GetColor() const
{
    return ColorPalette::instance().GetColor(colorType, colorVariant, colorShade,
                                             overrideBlendMode ? std::optional(customBlendMode) : std::nullopt);
}

QString VL_ColorSettings::ToString() const
{
    // The blend mode is not part of the text, so settings read back from it have no override.
    return Platform::ToString(colorType) + ";" + Platform::ToString(colorVariant) + ";" +
           Platform::ToString(colorShade);
}

} // namespace Vorlane
