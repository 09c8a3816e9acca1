/*
 * Shows a hint in one of two places, the panel or the banner, and hides it again by request or by
 * countdown. hintRoot() picks the place from useHintPanel, and showing, fading and hiding all go
 * through it. The banner is used until the choice is made, once, at the end of the first frame.
 */
#include "Runtime/YatzyGame/UI/Hint/YatzyHintController.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Yatzy::UI {

// A height of exactly 60 still fits. HintPanelPosition uses the same test, so both agree on when
// the panel has room.
bool FitsHintPanel(const QQuickItem& flexibleSpace)
{
    constexpr double panelRoom = 60;
    return flexibleSpace.height() >= panelRoom;
}

void YatzyHintController::OnStart()
{
    ChoosePanelOrBanner().Forget();
}

Task<> YatzyHintController::ChoosePanelOrBanner()
{
    co_await EndOfFrame();
    // The first turn may have put up its hint before the board was laid out.
    const bool active = hintRoot()->IsActive();
    // The old root must be hidden before useHintPanel changes, since afterwards hintRoot() no
    // longer reaches it. A hint that was showing then reappears in the chosen place.
    SetHintActive(false);
    useHintPanel = FitsHintPanel(*gamePanelFlexibleSpace);
    SetHintActive(active);
}

Node* YatzyHintController::hintRoot() const
{
    return useHintPanel ? panelRoot : bannerRoot;
}

void YatzyHintController::ShowHintDescription(double delayBeforeAutoHideInSec)
{
    constexpr double autoHideFadeSeconds = 0.5;
    // A fade still under way is finished first, so that its closing SetHintActive(false) cannot
    // hide the new hint.
    hintFadeOutAnim.Complete();
    hintRoot()->setOpacity(1);
    SetHintActive(true);

    // A countdown left from the previous hint would cut this one short.
    hintAutoHideCountdown.Cancel();
    if (delayBeforeAutoHideInSec > 0) {
        hintAutoHideCountdown =
            Tween::DelayedCall(this, delayBeforeAutoHideInSec, [this] { HideHintDescription(autoHideFadeSeconds); });
    }
}

void YatzyHintController::HideHintDescription(double fadeOutDuration)
{
    // A hidden hint needs no fade, and a repeated call leaves the running fade to finish in its
    // own time.
    if (hintRoot()->IsActive() && !hintFadeOutAnim.IsRunning())
        hintFadeOutAnim = Tween::Alpha(hintRoot(), 0, fadeOutDuration).OnComplete([this] { SetHintActive(false); });
}

void YatzyHintController::SetHintActive(bool active)
{
    hintRoot()->SetActive(active);
}

void YatzyHintController::SetHint(const LocalizationKeyGroup& text)
{
    // Both texts are set, so the hint stays right if the place changes after this call.
    panelTxtHint->Set(text);
    bannerTxtHint->Set(text);
}

TEMPLATE_TYPE(YatzyHintController);

} // namespace Yatzy::UI

#include "moc_YatzyHintController.cpp"
