#pragma once

#include "Runtime/UI/Components/Colored/VL_ColorComponent.h"

namespace Vorlane::UI {

/// Colours a label, and its outline, from the palette. Both keep their transparency.
class VL_ColorTextMesh : public VL_ColorComponent {
    Q_OBJECT
    Q_PROPERTY(QString colorOutlineSetting READ OutlineSettingText WRITE SetOutlineSettingText)

public:
    TEMPLATE_VALUE(bool, outline, false)
    VL_ColorSettings colorOutlineSetting;

    void ApplyColor() override;

private:
    QString OutlineSettingText() const { return colorOutlineSetting.ToString(); }
    void SetOutlineSettingText(const QString& text) { colorOutlineSetting = ParseSetting(text); }
};

} // namespace Vorlane::UI
