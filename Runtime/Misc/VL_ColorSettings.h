#pragma once

#include "Runtime/Misc/VL_Color.h"

#include <QColor>

#include <optional>

namespace Vorlane {

/// A reference to a colour of the palette, which may choose its own way of blending.
struct VL_ColorSettings {
    VL_ColorSettings() = default;
    /// A variant below 20 is an index of old settings: 0 is 20 %, 4 is 100 %.
    VL_ColorSettings(VL_Color type, VL_ColorVariant variant, VL_ColorShade shade,
                     std::optional<PaletteBlendMode> blendMode = std::nullopt);
    /// Reads what `ToString` writes, as templates do; the variant and the shade may be left out.
    static std::optional<VL_ColorSettings> Parse(const QString& text);

    QColor GetColor() const;
    /// "primary;variant_60;Lighter".
    QString ToString() const;

    VL_Color colorType = VL_Color::ktrWhite;
    VL_ColorVariant colorVariant = VL_ColorVariant::variant_100;
    VL_ColorShade colorShade = VL_ColorShade::Lighter;
    bool overrideBlendMode = false;
    PaletteBlendMode customBlendMode = PaletteBlendMode::RGB;

    RECORD_FIELDS(colorType, colorVariant, colorShade, overrideBlendMode, customBlendMode)
};

} // namespace Vorlane
