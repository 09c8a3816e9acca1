/*
 * Fills the sheet with cards for the eligible apps, opens it, and sends a tap on a card to the
 * controller.
 */
#include "Runtime/CrossPromotion/UI/CrossPromotionModal.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/CrossPromotion/CrossPromotionController.h"
#include "Runtime/CrossPromotion/UI/CrossPromotionAppCard.h"

namespace Vorlane::CrossPromotion {

TEMPLATE_TYPE(CrossPromotionModal);

Task<> CrossPromotionModal::Show()
{
    // Cards are only added here, so the method counts on an empty sheet. They are made before the
    // sheet opens.
    for (const auto& app : CrossPromotionController::GetEligibelApps())
        CreateAppCard(app);
    return modal->ShowAsync();
}

void CrossPromotionModal::CreateAppCard(const CrossPromotionMoreGameAppConfig& app)
{
    // The action is a static method, so the card holds no pointer to this modal.
    Instantiate<CrossPromotionAppCard>(appCardTemplate, appCardsParent)
        ->Init(app, &CrossPromotionModal::OnCrossPromoAppClicked);
}

void CrossPromotionModal::OnCrossPromoAppClicked(const QString& appName)
{
    // The sheet stays open, so that the player may try another app.
    CrossPromotionController::CrossPromoteApp(appName);
}

} // namespace Vorlane::CrossPromotion

#include "moc_CrossPromotionModal.cpp"
