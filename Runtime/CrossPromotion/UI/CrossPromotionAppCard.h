#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/CrossPromotion/CrossPromotionConfig.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/UI/Components/VL_DynamicImage.h"

namespace Vorlane::CrossPromotion {

/// One app in the more-games sheet.
class CrossPromotionAppCard : public Behaviour {
    Q_OBJECT

public:
    void Init(const CrossPromotionMoreGameAppConfig& app, std::function<void(const QString& appName)> onAppClicked);
    /// Hands the app's name to the action given to `Init`.
    void OnAppClickedAction() const;

    TEMPLATE_REF(Platform::Label, txtAppName)
    TEMPLATE_REF(Vorlane::LocalizedText, txtAppPromo)
    TEMPLATE_REF(Vorlane::UI::VL_DynamicImage, img)
    TEMPLATE_REF(Platform::Button, btn)

private:
    QString appName;
    std::function<void(const QString& appName)> OnAppClicked;
};

} // namespace Vorlane::CrossPromotion
