#pragma once

#include "Runtime/Misc/VL_Color.h"

#include <QColor>

namespace Vorlane {

NAMED_ENUM(VL_ColorType, plain, colorPalette);

/// A colour in the settings: either a colour text (see `ColorPalette`) or a colour of the palette.
struct VL_CustomColor {
    /// A text that `VL_ColorSettings::Parse` reads is a palette colour; any other is a plain one.
    static VL_CustomColor FromText(const QString& text);

    QColor GetColor() const;

    VL_ColorType colorType = VL_ColorType::plain;
    QString plainColor = "#FFFFFF";
    VL_PaletteColor paletteColor;

    RECORD_FIELDS(colorType, plainColor, paletteColor)
};

} // namespace Vorlane
