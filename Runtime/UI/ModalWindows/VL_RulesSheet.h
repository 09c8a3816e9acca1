/*
 * Declares the rules sheet, whose `Prompt` makes the cards and then opens `bottomSheet`.
 */
#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/Misc/VL_CardItem.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"

namespace Vorlane {
class VL_AutoLayoutComponentHandler;
}

namespace Vorlane::UI {

/// Teaches the game with a card for each rule.
class VL_RulesSheet : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowBottomSheet, bottomSheet)
    TEMPLATE_REF(QQmlComponent, ruleCardTemplate)
    TEMPLATE_REF(Platform::Node, ruleCardsParent)

    void Prompt();
    // Makes the cards in the order of the items, each from `ruleCardTemplate`.
    void CreateRuleCards(const std::vector<VL_CardItem>& cardRules);

private:
    // Gets the controller from `ruleCardsParent` at each call; no pointer to it is kept here.
    VL_AutoLayoutComponentHandler& Layout() const;
};

} // namespace Vorlane::UI
