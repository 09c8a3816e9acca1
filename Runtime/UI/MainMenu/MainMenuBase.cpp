/*
 * Runs the logic of the side menu: each scene load destroys the old entries and builds new ones
 * from the layout configured for that scene. A type becomes an entry if CanShowItem allows it and
 * a look is configured; the subclass then creates the widget in CreateMenuItem. Clicks are routed
 * through a table of virtual handlers, which pass most requests on to the modal manager or a
 * controller. The new-game entry instead runs an action registered from outside. Scene events are
 * followed only while the menu is enabled.
 */
#include "Runtime/UI/MainMenu/MainMenuBase.h"

#include "Runtime/Ads/AdController.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/Misc/Utilities/SendMailCrossPlatform.h"
#include "Runtime/Rating/InviteController.h"
#include "Runtime/RemoteConfig/RCVorlaneInternal.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/Rewards/RewardController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::UI {

void MainMenuBase::OnCreated()
{
    VL_AbstractShowable::OnCreated(); // NOLINT(bugprone-parent-virtual-call): the singleton base does not pass it on
    SoftSingletonBehaviour::OnCreated();
    // OnDisabled does not drop these two subscriptions, unlike those to the scene events.
    Ads::AdController::AdsEnabledChange.Subscribe(this, &MainMenuBase::OnAdsEnabledChange);
    IAP::IAPController::VIPStatusChange.Subscribe(this, &MainMenuBase::OnVIPStatusChange);
}

void MainMenuBase::OnEnabled()
{
    SceneController::SceneChangeRequested.Subscribe(this, &MainMenuBase::OnSceneChangeRequest);
    SceneController::SceneLoaded.Subscribe(this, &MainMenuBase::OnSceneLoaded);
}

void MainMenuBase::OnDisabled()
{
    SceneController::SceneChangeRequested.Unsubscribe(this);
    SceneController::SceneLoaded.Unsubscribe(this);
}

void MainMenuBase::OnDestroyed()
{
    // Tears the bases down in the reverse of the order in which OnCreated set them up.
    SoftSingletonBehaviour::OnDestroyed();
    VL_AbstractShowable::OnDestroyed(); // NOLINT(bugprone-parent-virtual-call): the singleton base does not pass it on
}

// Does nothing while there is no menu, so the action is not remembered for one created later. A
// further call replaces both the owner and the action.
void MainMenuBase::SetNewGameButtonAction(const QObject* owner, std::function<void()> newGameAction)
{
    if (MainMenuBase* menu = instance()) {
        menu->newGameOwner = owner;
        menu->OnNewGameClickedAction = std::move(newGameAction);
    }
}

void MainMenuBase::OnSceneChangeRequest(GameScene)
{
    // The reset happens at the request for a new scene rather than in OnSceneLoaded.
    Home::HomeController::SetBackToHomeAction(nullptr);
}

void MainMenuBase::OnSceneLoaded(GameScene newScene)
{
    EmptyMenu();
    PopulateMenuForScene(newScene);
}

// Both steps belong together: items holds raw pointers, and a later stamp refresh would call
// destroyed entries if the list were kept.
void MainMenuBase::EmptyMenu()
{
    itemsParent->DestroyChildren();
    items.clear();
}

void MainMenuBase::PopulateMenuForScene(GameScene scene)
{
    const auto& layouts = MainMenuSettings::instance().MainMenuConfig;
    // A scene without a configured layout is valid and leaves the menu empty.
    if (const auto layout = layouts.find(scene); layout != layouts.end()) {
        for (const MainMenuCategoy& category : layout->second.Categories)
            AddMenuCategory(category.Items);
    }
}

int MainMenuBase::AddMenuCategory(const std::vector<ButtonType>& types)
{
    int built = 0;
    // Types that AddMenuItem turns down are skipped without ending the loop: three types with one
    // of them hidden give 2.
    for (const ButtonType type : types)
        built += AddMenuItem(type) ? 1 : 0;
    return built;
}

MainMenuItem* MainMenuBase::AddMenuItem(ButtonType type)
{
    const auto& looks = MainMenuSettings::instance().ItemConfigs;
    // The look is checked here so that the at call below finds its key.
    if (!CanShowItem(type) || !looks.contains(type))
        return nullptr;

    // The check is stored and asked again at a refresh, so the stamp can disappear once the reward
    // has been taken. For other types it gives false without asking the controller.
    MainMenuItem* item = CreateMenuItem(looks.at(type), GetMenuButtonClickCallback(type), [type] {
        return type == ButtonType::DailyRewardCalendar && RewardController::TodayRewardAvailable();
    });
    item->btn->setObjectName("menu-" + ToString(type));
    // Remembered separately so that RefreshRemoveAdsButton can hide it without a search. The Ref
    // turns null when the entry is destroyed with its scene's menu.
    if (type == ButtonType::RemoveAds)
        removeAdsMenuItem = item;
    return items.emplace_back(item);
}

bool MainMenuBase::CanShowItem(ButtonType item)
{
    const auto& game = GameflowController::CurrentGameInfo();
    switch (item) {
    case ButtonType::Home: return Home::HomeController::HomeEnabled();
    // The other platforms' stores restore purchases by themselves.
    case ButtonType::RestorePurchases: return QSysInfo::productType() == "ios";
    case ButtonType::RemoveAds:
        // All three conditions must hold; once ads are removed for good, for example, the entry is
        // no longer built.
        return VorlaneAdapter::GemEnabled() && !Ads::AdController::PermanentRemoveAdsActive() &&
               IAP::IAPController::RemoveAdsProductExist();
    case ButtonType::DailyRewardCalendar: return RewardController::DailyRewardCalendarEnabled();
    // With no current game the entry is offered; a current online game withholds it.
    case ButtonType::NewGame: return !game || game->GameModeType != GameStartedType::Online;
    case ButtonType::VCStore: return VorlaneAdapter::GemEnabled();
    // A type without a rule counts as showable, but AddMenuItem still requires a look for it.
    default: return true;
    }
}

std::function<void()> MainMenuBase::GetMenuButtonClickCallback(ButtonType item)
{
    // Calls through these member pointers are virtual, so a click reaches the override of a
    // subclass although the table names this class. A new entry type needs a row here to react to
    // clicks.
    static const std::map<ButtonType, void (MainMenuBase::*)()> handlers{
        {ButtonType::Home, &MainMenuBase::OnHomeClicked},
        {ButtonType::CrossPromotion, &MainMenuBase::OnMoreGamesClicked},
        {ButtonType::CustomizationStore, &MainMenuBase::OnCustomizationStoreClicked},
        {ButtonType::GameSettings, &MainMenuBase::OnGameSettingsClicked},
        {ButtonType::Rules, &MainMenuBase::OnRulesClicked},
        {ButtonType::GeneralSettings, &MainMenuBase::OnGeneralSettingsClicked},
        {ButtonType::Statistics, &MainMenuBase::OnStatisticsClicked},
        {ButtonType::RestorePurchases, &MainMenuBase::OnRestorePurchasesClicked},
        {ButtonType::Share, &MainMenuBase::OnShareClicked},
        {ButtonType::Help, &MainMenuBase::OnHelpClicked},
        {ButtonType::About, &MainMenuBase::OnAboutUsClicked},
        {ButtonType::RemoveAds, &MainMenuBase::OnRemoveAdsClicked},
        {ButtonType::CustomizationStore_Refresh, &MainMenuBase::OnCustomStoreRefreshClicked},
        {ButtonType::DailyRewardCalendar, &MainMenuBase::OnDailyRewardCalendarClicked},
        {ButtonType::NewGame, &MainMenuBase::OnNewGameClicked},
        {ButtonType::VCStore, &MainMenuBase::OnVCStoreClicked},
        {ButtonType::Settings, &MainMenuBase::OnSettingsClicked},
        {ButtonType::PlayerProfile, &MainMenuBase::OnPlayerProfileClicked},
    };
    // The empty function is a normal result: MainMenuItem::Setup leaves empty actions out.
    if (!handlers.contains(item))
        return nullptr;
    // The callback holds a plain pointer to this menu and must not be called after the menu is
    // destroyed.
    return std::bind_front(handlers.at(item), this);
}

void MainMenuBase::RefreshNotificationStamps()
{
    NotificationChange.Raise(std::ranges::any_of(items, &MainMenuItem::RefreshNotificationStamp));
}

void MainMenuBase::RefreshRemoveAdsButton(bool adsRemoved)
{
    // This works in one direction only: when ads are enabled again the hidden entry stays hidden,
    // until a scene load builds the menu anew.
    if (adsRemoved && removeAdsMenuItem)
        removeAdsMenuItem->node()->SetActive(false);
}

void MainMenuBase::OnHomeClicked()
{
    // At home there is no scene to change to, so the menu just closes.
    if (SceneController::currentScene() == GameScene::Home)
        Hide();
    else
        Home::HomeController::GoBackToHome();
}

void MainMenuBase::OnMoreGamesClicked()
{
    ModalManager::RequestCrossPromotionModal();
}

void MainMenuBase::OnCustomizationStoreClicked()
{
    ModalManager::RequestCustomizationPrompt();
}

void MainMenuBase::OnGameSettingsClicked()
{
    ModalManager::RequestSettingsPrompt();
}

void MainMenuBase::OnRulesClicked()
{
    ModalManager::RequestRulesDialog();
}

void MainMenuBase::OnStatisticsClicked()
{
    ModalManager::RequestStatisticsDialog();
}

void MainMenuBase::OnRestorePurchasesClicked()
{
    IAP::IAPController::RestorePurchases();
}

void MainMenuBase::OnShareClicked()
{
    InviteController::Invite("top_menu");
}

void MainMenuBase::OnHelpClicked()
{
    SendMailCrossPlatform::SendContactUsEmail(
        RemoteConfigController::GetRCValueStr(RCVorlaneInternal::RCVL_CONTACT_EMAIL));
    UserData::userStats().RegisterScreenDisplay(ScreenType::CONTACT_US);
}

void MainMenuBase::OnAboutUsClicked()
{
    ModalManager::RequestAboutUsDialog();
}

void MainMenuBase::OnRemoveAdsClicked()
{
    IAP::IAPController::RequestRemoveAds();
}

void MainMenuBase::OnCustomStoreRefreshClicked()
{
    // The handler returns nothing and cannot await the task, so Forget leaves it to run on its
    // own. The other handlers that call Forget do the same.
    Customization::CustomizationController::RefreshCurrentCustomization().Forget();
}

void MainMenuBase::OnDailyRewardCalendarClicked()
{
    RewardController::ShowDailyRewardCalendar().Forget();
}

void MainMenuBase::OnNewGameClicked()
{
    // The owner is checked first because the action may use it: once the owner is destroyed its
    // Ref is null and the click does nothing.
    if (newGameOwner && OnNewGameClickedAction)
        OnNewGameClickedAction();
}

void MainMenuBase::OnVCStoreClicked()
{
    ModalManager::RequestVCStore().Forget();
}

void MainMenuBase::OnSettingsClicked()
{
    ModalManager::RequestSettingsPrompt();
}

void MainMenuBase::OnPlayerProfileClicked()
{
    ModalManager::RequestPlayerProfileModal().Forget();
}

} // namespace Vorlane::UI

#include "moc_MainMenuBase.cpp"
