/*
 * Shows the window, writes its word letter by letter and reports back to the caller. Prompt stores
 * the callback and blanks the word before showing, and OnToastVisible starts the letters. The end
 * of the animation and the hiding of the window both lead to ReportCompletion.
 */
#include "Runtime/YatzyGame/UI/Animations/YTZ_YatzyAnimation.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Yatzy::UI {

void YTZ_YatzyAnimation::Prompt(const QColor& playerColor, std::function<void()> onComplete)
{
    OnYatzyAnimationCompleteCallback = std::move(onComplete);
    ktrLetterLogo->SetColor(playerColor);
    toast->SetColor(playerColor);
    // A reveal left from an earlier prompt would go on writing letters into the blanked word.
    revealing.Cancel();
    txtYatzy->SetVisibleCharacters(0);
    Show();
}

void YTZ_YatzyAnimation::OnShown()
{
    VL_ModalWindowBase::OnShown();
    UserData::userStats().RegisterScreenDisplay("Yatzy_Animation");
}

void YTZ_YatzyAnimation::OnToastVisible()
{
    revealing = RevealCharacters();
}

Task<> YTZ_YatzyAnimation::RevealCharacters()
{
    const int count = txtYatzy->CharacterCount();
    for (int shown = 1; shown <= count; ++shown) {
        txtYatzy->SetVisibleCharacters(shown);
        // With 0.5 seconds and five characters, one appears every 0.1 seconds. An empty word never
        // reaches the division.
        co_await WaitSeconds(charRevealDuration / count);
    }
}

void YTZ_YatzyAnimation::OnAnimationComplete()
{
    Hide();
    ReportCompletion();
}

void YTZ_YatzyAnimation::OnHidden()
{
    VL_ModalWindowBase::OnHidden();
    ReportCompletion();
}

void YTZ_YatzyAnimation::ReportCompletion()
{
    // Emptied before the call, so a second report finds nothing, and a callback that prompts again
    // keeps the new one it has set.
    if (const auto callback = std::exchange(OnYatzyAnimationCompleteCallback, nullptr))
        callback();
}

TEMPLATE_TYPE(YTZ_YatzyAnimation);

} // namespace Yatzy::UI

#include "moc_YTZ_YatzyAnimation.cpp"
