/*
 * Points the toast at a row of the score sheet, then fades it in and out. One toast serves all
 * calls, so each call replaces the one before.
 */
#include "Runtime/YatzyGame/UI/Hint/YatzyCombinationHintToast.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombination.h"

namespace Yatzy::UI {

void YatzyCombinationHintToast::ShowToast(const YatzyCombination& combination, const LocalizationKeyGroup& text)
{
    const bool left = combination.leftColumn();
    toastText->Set(text);
    toastArrowLeft->SetActive(left);
    toastArrowRight->SetActive(!left);

    const Node* anchor = left ? toastAnchorLeft : toastAnchorRight;
    // Shifts the whole toast by the distance from its anchor to the row. A toast at (10, 20) whose
    // anchor is (30, -5) away goes to (40, 15).
    node()->SetAnchoredPosition(node()->AnchoredPosition() + anchor->AnchoredPositionOver(combination.ToastTarget()));

    constexpr double fadeSeconds = 0.1;
    // Otherwise the waiting fade-out of an earlier toast would hide this one too soon.
    Tween::CancelAll(node());
    node()->setOpacity(0);
    Tween::Alpha(node(), 1, fadeSeconds);
    // The delay runs from now and includes the fade-in: with 3 seconds the toast is gone after
    // 3.1.
    Tween::Alpha(node(), 0, fadeSeconds).Delay(toastDuration);
}

TEMPLATE_TYPE(YatzyCombinationHintToast);

} // namespace Yatzy::UI

#include "moc_YatzyCombinationHintToast.cpp"
