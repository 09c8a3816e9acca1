#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/CrossPromotion/CrossPromotionConfig.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"

namespace Vorlane::CrossPromotion {

/// The more-games sheet: a card for each eligible app. It stays open when one is tapped.
class CrossPromotionModal : public Behaviour {
    Q_OBJECT

public:
    Task<> Show();

    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowBottomSheet, modal)
    TEMPLATE_REF(QQmlComponent, appCardTemplate)
    TEMPLATE_REF(Platform::Node, appCardsParent)

private:
    void CreateAppCard(const CrossPromotionMoreGameAppConfig& app);
    static void OnCrossPromoAppClicked(const QString& appName);
};

} // namespace Vorlane::CrossPromotion
