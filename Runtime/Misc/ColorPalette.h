#pragma once

#include "Runtime/Misc/VL_Color.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

#include <QColor>

#include <map>
#include <optional>

namespace Vorlane {

using ColorPaletteDictionary = std::map<VL_Color, QString>;

/// The app's named colours, and their lighter and darker variants.
///
/// A colour text in the settings is "#RRGGBB", "#RRGGBBAA" or a role of the theme, "Theme.primary". The shipped palette
/// names roles, so that C++ and the templates cannot disagree.
struct ColorPalette : VorlaneSettingsBase<ColorPalette> {
    static constexpr auto reference = "colorPallete";

    ColorPaletteDictionary palette;
    PaletteBlendMode blendMode = PaletteBlendMode::RGB;

    RECORD_FIELDS(palette, blendMode)

    /// The palette's entry, else the name's default, else white.
    QColor GetColor(VL_Color colorType) const;
    QColor GetColor(VL_Color colorType, VL_ColorVariant colorVariant, VL_ColorShade colorShade,
                    std::optional<PaletteBlendMode> blendModeOverride = std::nullopt) const;
    QColor GetColor(const VL_PaletteColor& paletteColor) const;

    static QColor GetColorShadeRGB(VL_ColorShade shade);
    /// Transparent black when the colour text does not parse.
    static QColor ParseHexColor(const QString& hexColor);

    /// Puts every name back to its default.
    void LoadDefaults();
};

} // namespace Vorlane
