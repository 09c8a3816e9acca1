#pragma once

#include "Runtime/UI/ModalWindows/VL_ModalWindowBase.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

/// The window that celebrates five of a kind, in the colour of the player who rolled them.
class YTZ_YatzyAnimation : public Vorlane::UI::VL_ModalWindowBase {
    Q_OBJECT

public:
    /// `onComplete` runs once, when the celebration is over or the player has tapped it away.
    void Prompt(const QColor& playerColor, std::function<void()> onComplete);
    /// Starts writing the word.
    void OnToastVisible();
    void OnAnimationComplete();

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    TEMPLATE_REF(Graphic, ktrLetterLogo)
    TEMPLATE_REF(Graphic, toast)
    TEMPLATE_REF(Label, txtYatzy)
    /// Seconds for the whole word.
    TEMPLATE_VALUE(double, charRevealDuration, 0.5)

    Task<> RevealCharacters();
    void ReportCompletion();

    std::function<void()> OnYatzyAnimationCompleteCallback;
    Task<> revealing;
};

} // namespace Yatzy::UI
