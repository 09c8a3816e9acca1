#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/Home/HomeSettings.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane::Home::UI {

/// What the buttons of the home screen have in common: a title, an icon and two colours.
class VL_AHomeButton : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::LocalizedText, titleTxt)
    /// These three are optional.
    TEMPLATE_REF(Vorlane::ImageAB, icon)
    TEMPLATE_REF(Platform::Graphic, background)
    TEMPLATE_REF(Platform::Graphic, border)

    Button* btn() const { return node()->GetComponent<Button>(); }
    Label* Title() const { return titleTxt; }

protected:
    void Init(const HomeButtonDesign& appearance, const QString& textKey, std::function<void()> onClick);
    /// Leaves the template's colour when either is missing.
    static void Tint(Graphic* graphic, const std::optional<VL_CustomColor>& color);
};

} // namespace Vorlane::Home::UI
