/*
 * Funnels the setters into `SetColorVariant`, which stores the colour and has the subclass paint
 * it through `ApplyColor`. Blend mode and shade are stored before that call, so a single repaint
 * sees the complete setting.
 */
#include "Runtime/UI/Components/Colored/VL_ColorComponent.h"

#include "Runtime/Debug/Debug.h"

namespace Vorlane::UI {

void VL_ColorComponent::Set(const VL_ColorSettings& setting)
{
    colorSetting.customBlendMode = setting.customBlendMode;
    Set(setting.colorType, setting.colorVariant, setting.colorShade);
}

void VL_ColorComponent::Set(VL_Color colorType, VL_ColorVariant colorVariant, VL_ColorShade colorShade)
{
    colorSetting.colorShade = colorShade;
    SetColorVariant(colorType, colorVariant);
}

void VL_ColorComponent::SetColorVariant(VL_Color colorType, VL_ColorVariant colorVariant)
{
    colorSetting.colorType = colorType;
    colorSetting.colorVariant = colorVariant;
    ApplyColor();
}

VL_ColorSettings VL_ColorComponent::ParseSetting(const QString& text)
{
    const auto setting = VL_ColorSettings::Parse(text);
    if (!setting)
        Debug::LogWarning(text + " is not a colour of the palette");
    // A text that does not parse yields the default setting, so callers need no check of their
    // own.
    return setting.value_or(VL_ColorSettings());
}

} // namespace Vorlane::UI

#include "moc_VL_ColorComponent.cpp"
