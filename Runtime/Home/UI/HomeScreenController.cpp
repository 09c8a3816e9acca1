/*
 * Builds the home screen when its node is created, then measures it to choose between a roomy and
 * a compact layout. OnCreated makes the buttons from the configuration and starts LazyFixSpacing,
 * which waits until heights can be measured. If the column does not fit, UseCompactLayout moves
 * the secondary buttons into the scrolling content, and scrolling is turned on where the content
 * is still too tall. Only with scrolling on does OnUpdate act, fading the scroll hint as the
 * player leaves the top or returns to it. Clicks go to static handlers, which need no state of
 * this screen.
 */
#include "Runtime/Home/UI/HomeScreenController.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/AssetBundles/AssetBundleController.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/Home/UI/VL_HomeMainButton.h"
#include "Runtime/Home/UI/VL_HomeSecondaryButton.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/Misc/ColorPalette.h"
#include "Runtime/Misc/Extensions/TweenExtension.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Runtime/Rating/InviteController.h"
#include "Runtime/UI/Components/VL_BackgroundImage.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::Home {

namespace {

// The spacing is worked out from this height without measuring a button, so it has to agree with
// the height of the button template.
constexpr int buttonHeight = 64;
// Serves as the smallest gap, as the smallest padding, and as the overflow that is tolerated
// before the content scrolls.
constexpr int leastGap = 22;
constexpr int compactSecondaryHeight = 112;
constexpr double logoShare = 0.25;
constexpr double compactLogoShare = 0.2;
constexpr double hintScrollPosition = 0.95;
constexpr double hintFadeDuration = 0.2;

std::vector<Label*> TitlesOf(const std::vector<UI::VL_AHomeButton*>& buttons)
{
    std::vector<Label*> titles;
    std::ranges::transform(buttons, std::back_inserter(titles), &UI::VL_AHomeButton::Title);
    return titles;
}

void FixHeight(Node* block, int height)
{
    LayoutElement::Of(block).SetMinHeight(height);
    LayoutElement::Of(block).SetPreferredHeight(height);
}

/// What the dialogs of Home open in the frame that makes them, which would otherwise read, check and decode them
/// there: the store's bundle, the avatars of the profile, the rules' pictograms and the customization's thumbnails.
void ReadAheadWhatTheDialogsOpen()
{
    QStringList bundles{"store", "avatar", "rules"};
    for (const auto& thumbnail : Customization::CustomizationController::AllThumbnails())
        bundles.append(thumbnail->Definition().AssetBundleName());
    AssetBundleController::ReadAhead(bundles);
}

} // namespace

TEMPLATE_TYPE(HomeScreenController);

// Divides what the buttons leave free under the logo into equal shares: one for each of the
// buttonCount - 1 gaps and two for each of the two paddings, hence buttonCount + 3. With a height
// of 800 and 3 buttons, the logo takes 200, 600 - 192 = 408 is free, and a share is 68, which
// gives gaps of 68 and paddings of 136.
HomeScreenController::Spacing HomeScreenController::Spacing::For(double viewHeight, int buttonCount)
{
    Spacing spacing{.logoHeight = static_cast<int>(viewHeight * logoShare)};
    const double room = viewHeight - spacing.logoHeight;
    const int even = RoundToInt((room - buttonHeight * buttonCount) / (buttonCount + 3));
    spacing.gap = std::max(even, leastGap);
    // Below the least gap the padding falls from two shares to one least gap. With a height of 480
    // and 5 buttons, a share is (360 - 320) / 8 = 5, so gap and padding both become 22.
    spacing.padding = even >= leastGap ? 2 * even : leastGap;
    // Half a gap of slack absorbs the rounding of the share, which is multiplied by buttonCount +
    // 3. For 5 buttons in a height of 480, 360 + 11 is less than 320 + 44 + 88 = 452, so they do
    // not fit.
    spacing.fits =
        room + spacing.gap / 2.0 >= buttonHeight * buttonCount + 2 * spacing.padding + spacing.gap * (buttonCount - 1);
    return spacing;
}

void HomeScreenController::OnCreated()
{
    const HomeBackgroundSettings& table = HomeController::BackgroundSettings();
    // Without a picture the table is a plain one in its colour, whichever table the player chooses.
    if (table.BackgroundImage.IsInvalid()) {
        if (auto* follower = background->GetComponent<Vorlane::UI::VL_BackgroundImage>())
            follower->SetEnabled(false);
    } else {
        background->Set(table.BackgroundImage);
    }
    background->SetColor(ColorPalette::ParseHexColor(table.BackgroundColor));

    // Comes before LazyFixSpacing, which counts the children of buttonsParent.
    CreateHomeButtons();
    LazyFixSpacing().Forget();
    VL_AutoLayoutComponentHandler::AddAutoLayoutControllerWithInit(contentParent,
                                                                   {.includeChildren = true, .autoDisableAt = 0.2});
    Ads::AdController::AdsEnabledChange.Subscribe(this, &HomeScreenController::OnAdsEnabledChange);
    // The subscription covers changes from here on, this call the state that already holds.
    RefreshRemoveAdsButton(Ads::AdController::PermanentRemoveAdsActive());
    ReadAheadWhatTheDialogsOpen();
}

void HomeScreenController::CreateHomeButtons()
{
    // A button that fails is logged, and leaves the others to be built.
    const auto guarded = [this](auto&& create) {
        try {
            create();
        } catch (...) {
            Debug::LogException(std::current_exception(), this);
        }
    };
    for (const QString& entry : HomeController::GetGameModeButtonsOrder())
        guarded([&] { CreateMainButton(entry); });
    // The titles are collected at this moment, so a button made later would not be sized with the
    // others.
    buttonsSizeUniformizer->Initialize(TitlesOf(buttonsList));

    // When this is false the button is not built at all and removeAdsButton stays empty, which
    // RefreshRemoveAdsButton allows for.
    const bool offersRemoveAds = VorlaneAdapter::GemEnabled() && !Ads::AdController::PermanentRemoveAdsActive();
    for (const auto type : HomeController::GetHomeSecondaryButtons()) {
        if (type != VL_Home_SecondaryButton_Type::RemoveAds || offersRemoveAds)
            guarded([&] { CreateSecondaryButton(type); });
    }
    secondaryButtonsSizeUniformizer->Initialize(TitlesOf(secondaryButtonsList));
}

void HomeScreenController::CreateMainButton(const QString& entry)
{
    // A mode that is unknown and a mode without a design both end in the error log, and get no
    // button.
    const GameModeConfig* mode = GameModeSettings::instance().GetGameMode(entry);
    if (entry == "Continue")
        CreateContinueButton(HomeController::GetContinueButtonConfig());
    else if (const auto* design = mode ? HomeController::GetMainButtonDesign(mode->Name) : nullptr)
        CreateGameButton(*design);
    else
        Debug::LogError("There is no game mode with a button named " + entry, this);
}

void HomeScreenController::CreateContinueButton(const VL_HomeContinueButtonConfig& config)
{
    // With several modes, each of their buttons offers to continue.
    if (!GameModeSettings::instance().IsSingleModeGame())
        return;
    auto* button = Instantiate<UI::VL_HomeMainButton>(HomeController::GameModeButtonTemplate(), buttonsParent);
    buttonsList.push_back(button);
    button->InitContinueButton(config, &ContinueButtonClicked);
    // Set once, from the state at the time of building. ContinueButtonClicked asks again, because
    // the game may be gone by then.
    button->btn()->SetInteractable(GameflowController::GetAnyGameInProgressConfig() != nullptr);
}

void HomeScreenController::CreateGameButton(const HomeGameButtonConfig& config)
{
    auto* button = Instantiate<UI::VL_HomeMainButton>(HomeController::GameModeButtonTemplate(), buttonsParent);
    buttonsList.push_back(button);
    // The price of 0 keeps the gem price hidden and lets the click through without spending.
    button->InitGameButton(config, &GameButtonClicked, 0);
}

void HomeScreenController::CreateSecondaryButton(VL_Home_SecondaryButton_Type type)
{
    auto* button =
        Instantiate<UI::VL_HomeSecondaryButton>(HomeController::SecondaryButtonTemplate(), secondaryButtonsParent);
    secondaryButtonsList.push_back(button);
    button->Init(type, HomeController::GetSecondaryButtonDesign(type),
                 "VL_HomeScreen_SecondaryButton_" + ToString(type), &SecondaryButtonClicked);
    if (type == VL_Home_SecondaryButton_Type::RemoveAds)
        removeAdsButton = button;
}

void HomeScreenController::GameButtonClicked(int gameModeIndex)
{
    // With a single mode there can be a continue button next to this one, so this one starts
    // afresh. With several modes there is none, and the popup policy is passed instead.
    const bool isOnlyMode = GameModeSettings::instance().IsSingleModeGame();
    GameflowController::StartOrContinueGame(isOnlyMode ? ContinuePolicy::FORCE_NEW_GAME : ContinuePolicy::POPUP,
                                            gameModeIndex);
}

void HomeScreenController::ContinueButtonClicked(int)
{
    if (GameflowController::GetAnyGameInProgressConfig())
        GameflowController::StartOrContinueGame(ContinuePolicy::AUTO, GameflowController::anyMode);
}

void HomeScreenController::SecondaryButtonClicked(VL_Home_SecondaryButton_Type clickedButtonType)
{
    using Type = VL_Home_SecondaryButton_Type;
    using Vorlane::UI::ModalManager;
    switch (clickedButtonType) {
    case Type::MoreGames: ModalManager::RequestCrossPromotionModal(); break;
    case Type::Customization: ModalManager::RequestCustomizationPrompt(); break;
    case Type::InviteFriends: InviteController::Invite("promo_button"); break;
    case Type::Statistics: ModalManager::RequestStatisticsDialog(); break;
    case Type::Achievements: ModalManager::RequestAchievementsDialog(); break;
    case Type::GameSettings: ModalManager::RequestSettingsPrompt(); break;
    case Type::Leaderboards: ModalManager::RequestLeaderboardPrompt(); break;
    case Type::Challenges: ModalManager::RequestNYIPopup("VL_MainMenu_MenuButton_Type.Challenges"); break;
    case Type::RemoveAds: IAP::IAPController::RequestRemoveAds(); break;
    case Type::Rules: ModalManager::RequestRulesDialog(); break;
    case Type::PlayerProfile: ModalManager::RequestPlayerProfileModal().Forget(); break;
    }
}

// Only hides the button: a call with adsRemoved false changes nothing.
void HomeScreenController::RefreshRemoveAdsButton(bool adsRemoved)
{
    if (adsRemoved && removeAdsButton)
        removeAdsButton->node()->SetActive(false);
}

Task<> HomeScreenController::LazyFixSpacing()
{
    // The canvas takes its scale when it starts, in the frame after the scene was built.
    co_await NextFrame();
    co_await EndOfFrame();
    // Both stay off unless the compact layout turns out taller than the view. While scrolling is
    // off, OnUpdate leaves the hint alone.
    scrollView->SetScrollEnabled(false);
    scrollingArrowIndication->SetActive(false);

    // Counts the nodes that stand in the column, not the configured entries, since some of those
    // may have made no button.
    const auto spacing = Spacing::For(scrollView->height(), static_cast<int>(buttonsParent->ChildNodes().size()));
    FixHeight(logoRootObject, spacing.logoHeight);
    buttonsParent->SetSpacing(spacing.gap);
    buttonsParent->SetTopPadding(spacing.padding);
    buttonsParent->SetBottomPadding(spacing.padding);
    if (spacing.fits)
        co_return;

    UseCompactLayout();
    // The moved buttons and new heights have to be laid out before the content is measured.
    // Content that is 15 taller than the view does not scroll, content that is 30 taller does.
    co_await NextFrame();
    co_await EndOfFrame();
    scrollView->SetScrollEnabled(contentParent->height() > scrollView->height() + leastGap);
    scrollingArrowIndication->SetActive(scrollView->IsScrollEnabled());
}

void HomeScreenController::UseCompactLayout()
{
    LayoutElement::Of(secondaryButtonsRootObject).SetFillHeight(false);
    FixHeight(secondaryButtonsRootObject, compactSecondaryHeight);
    secondaryButtonsRootObject->SetParent(contentParent);
    // This share is taken of the content's height, not of the view's as in Spacing::For: a content
    // of 700 gives a logo of 140.
    FixHeight(logoRootObject, static_cast<int>(contentParent->height() * compactLogoShare));
    buttonsParent->SetTopPadding(0);
    buttonsParent->SetBottomPadding(0);
}

void HomeScreenController::OnUpdate()
{
    // The vertical position is greatest at the top of the content. Comparing it with
    // indicatorVisible starts one fade when the limit is crossed, rather than a new one in each
    // frame.
    const bool isNearTop = scrollView->NormalizedPosition().y() > hintScrollPosition;
    if (!scrollView->IsScrollEnabled() || isNearTop == indicatorVisible)
        return;
    if (isNearTop)
        ShowIndicator();
    else
        HideIndicator();
}

void HomeScreenController::ShowIndicator()
{
    indicatorVisible = true;
    FadeIndicator(1);
}

void HomeScreenController::HideIndicator()
{
    indicatorVisible = false;
    FadeIndicator(0);
}

void HomeScreenController::FadeIndicator(double alpha)
{
    // A fade still running is dropped, so that quick crossings of the limit do not leave two
    // tweens working on the same alpha. The arrow keeps pulsing during the fade and is stopped at
    // its end, then starts again only if the hint is to be visible by that time.
    animatingIndicatorAlpha.Cancel();
    animatingIndicatorAlpha = Tween::Alpha(scrollingArrowIndication, alpha, hintFadeDuration).OnComplete([this] {
        animatingIndicatorArrowAlpha.Cancel();
        if (indicatorVisible)
            PulseArrow();
    });
}

void HomeScreenController::PulseArrow()
{
    constexpr double brightest = 0.8;
    constexpr double faintest = 0.4;
    // Each pulse begins at the brightest value, wherever the last one was cancelled. The duration
    // is the inverse of the speed, so a speed of 2 takes 0.5 seconds from 0.8 down to 0.4.
    scrollingArrowIndicationImage->SetColorAlpha(brightest);
    animatingIndicatorArrowAlpha =
        TweenExtension::TweenAlpha(scrollingArrowIndicationImage, faintest, 1 / scrollingArrowAlphaAnimationSpeed)
            .PingPong();
}

} // namespace Vorlane::Home

#include "moc_HomeScreenController.cpp"
