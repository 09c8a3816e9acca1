/*
 * Drives the matchmaking screen through its two phases, the search with its turning icon and the
 * introduction of the opponent. Fading and content are separate: the fades change only the root's
 * opacity, while the other calls switch the panels underneath, so the caller decides the order.
 * Hiding the search panel is also what ends the icon's loop.
 */
#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingScreen.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Panel.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingAnimation.h"
#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingScreen_CustomAnimBase.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"

namespace Vorlane::OnlineMultiplayer::UI {
namespace {

constexpr double fadeSeconds = 0.2;
constexpr double fullTurn = 360;

} // namespace

TEMPLATE_TYPE(OnlineMultiplayerMatchmakingScreen);

void OnlineMultiplayerMatchmakingScreen::OnCreated()
{
    node()->setOpacity(0);
    gradient->SetGradient(gradient1, gradient2);
}

void OnlineMultiplayerMatchmakingScreen::ShowSearch()
{
    searchPanel->SetActive(true);
    matchmakingPanel->SetActive(false);
    // The loop runs beside the caller, which must not wait for it: it lasts as long as the search
    // does.
    AnimIconRotateRecursive().Forget();
}

Task<> OnlineMultiplayerMatchmakingScreen::AnimIconRotateRecursive()
{
    // The panel is looked at only between turns, so a turn under way is finished after the panel
    // has been hidden.
    while (searchPanel->IsActive())
        co_await Tween::RotateBy(seachAnimatedIcon, fullTurn, iconRotateDuration)
            .Delay(iconRotateDelay)
            .Ease(Ease::InOutBack);
}

Task<> OnlineMultiplayerMatchmakingScreen::FadeIn()
{
    // FadeOut does not bring the banner back.
    Ads::AdController::HideBottomBanner();
    co_await Tween::Alpha(node(), 1, fadeSeconds);
}

Task<> OnlineMultiplayerMatchmakingScreen::FadeOut()
{
    co_await Tween::Alpha(node(), 0, fadeSeconds);
}

Task<> OnlineMultiplayerMatchmakingScreen::ShowMatchmakingAnimation(PlayerProfile opponentProfile)
{
    // Filled in before the panel appears, so that the texts of an earlier opponent are not seen.
    SetPlayerData(opponentProfile);
    searchPanel->SetActive(false);
    matchmakingPanel->SetActive(true);
    // Both animations run side by side and the longer one decides the end. Without a custom one, a
    // completed task takes its place.
    co_await WhenAll(matchmakingAnimation->Animate(),
                     customMatchmakingAnimation ? customMatchmakingAnimation->Animate() : Completed());
}

void OnlineMultiplayerMatchmakingScreen::SetPlayerData(const PlayerProfile& opponentProfile)
{
    playerUsernameLabel->SetText(PlayerProfileController::Username());
    // The player's own address falls back to a placeholder when no avatar is chosen; the
    // opponent's below is built from its name as it stands.
    playerAvatar->Set(PlayerProfileController::AvatarImageAddress());
    playerLevel->SetText(QString::number(PlayerProfileController::CurrentLevel()));

    opponentUsernameLabel->SetText(opponentProfile.Username);
    opponentAvatar->Set(opponentProfile.AvatarImageAddress());
    opponentLevel->SetText(QString::number(opponentProfile.Level));
}

} // namespace Vorlane::OnlineMultiplayer::UI

#include "moc_OnlineMultiplayerMatchmakingScreen.cpp"
