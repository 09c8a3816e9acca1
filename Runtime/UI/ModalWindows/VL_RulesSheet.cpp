/*
 * Builds an expandable card for each rule in the game's settings and shows them in a bottom sheet.
 * The cards share the layout controller of their parent: it goes off once the sheet is shown, on
 * before a card expands or collapses, and off again at the end of the frame in which the card has
 * finished.
 */
#include "Runtime/UI/ModalWindows/VL_RulesSheet.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Runtime/UI/Components/VL_Card.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_RulesSheet);

VL_AutoLayoutComponentHandler& VL_RulesSheet::Layout() const
{
    return *VL_AutoLayoutComponentHandler::AddAutoLayoutController(ruleCardsParent);
}

void VL_RulesSheet::Prompt()
{
    bottomSheet->SetTitle(VL_Localization_Key::VL_MainMenu_Rules);
    // The cards have to exist before the show, after which their parent's layouts go off.
    CreateRuleCards(GameSettings::instance().gameRules);
    bottomSheet->OnShownAction = [this] { Layout().DisableLayoutControllersAtEndOfFrame(); };
    bottomSheet->Show();
}

void VL_RulesSheet::CreateRuleCards(const std::vector<VL_CardItem>& cardRules)
{
    for (const VL_CardItem& rule : cardRules) {
        auto* card = Instantiate<VL_Card>(ruleCardTemplate.get(), ruleCardsParent);
        // The number is the card's place among all children of the parent, so the name is unique
        // under it.
        card->node()->setObjectName(QString("rule-%1").arg(card->node()->SiblingIndex()));
        card->Init(rule);
        card->OnBeforeExpandToggledAction = [this] { Layout().EnableLayoutControllers(); };
        card->OnAfterExpandToggledAction = [this] { Layout().DisableLayoutControllersAtEndOfFrame(); };
    }
}

} // namespace Vorlane::UI

#include "moc_VL_RulesSheet.cpp"
