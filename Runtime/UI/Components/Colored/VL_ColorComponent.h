#pragma once

#include "Platform/Widgets/Graphic.h"
#include "Runtime/Misc/ComponentReferenceBehaviour.h"
#include "Runtime/Misc/VL_ColorSettings.h"

namespace Vorlane::UI {

/// Gives the graphic that it is on a colour of the palette, from its start on.
class VL_ColorComponent : public ComponentReferenceBehaviour<Graphic> {
    Q_OBJECT
    /// "primary", or "primary;variant_60;Lighter".
    Q_PROPERTY(QString colorSetting READ ColorSettingText WRITE SetColorSettingText)

public:
    const VL_ColorSettings& ColorSetting() const { return colorSetting; }
    QColor GetColor() const { return colorSetting.GetColor(); }

    /// Takes over all but whether the blend mode is overridden.
    void Set(const VL_ColorSettings& setting);
    void Set(VL_Color colorType, VL_ColorVariant colorVariant, VL_ColorShade colorShade);
    void SetColor(VL_Color colorType) { SetColorVariant(colorType, colorSetting.colorVariant); }
    void SetVariant(VL_ColorVariant colorVariant) { SetColorVariant(colorSetting.colorType, colorVariant); }
    void SetColorVariant(VL_Color colorType, VL_ColorVariant colorVariant);

    virtual void ApplyColor() = 0;

protected:
    void OnStart() override { ApplyColor(); }

    /// Warns of a text that names no colour of the palette.
    static VL_ColorSettings ParseSetting(const QString& text);

private:
    QString ColorSettingText() const { return colorSetting.ToString(); }
    void SetColorSettingText(const QString& text) { colorSetting = ParseSetting(text); }

    VL_ColorSettings colorSetting;
};

} // namespace Vorlane::UI
