#pragma once

#include "Runtime/Misc/SoftSingletonBehaviour.h"
#include "Runtime/UI/MainMenu/MainMenuItem.h"
#include "Runtime/UI/MainMenu/MainMenuSettings.h"
#include "Runtime/UI/VL_AbstractShowable.h"

namespace Vorlane::UI {

/// The logic of the side menu. There is one for the whole run; it builds its entries anew for each scene.
class MainMenuBase : public SoftSingletonBehaviour<MainMenuBase, VL_AbstractShowable> {
    Q_OBJECT

public:
    using ButtonType = VL_MainMenu_MenuButton_Type;

    /// Raised every fixed step, with whether any entry carries a stamp.
    static inline Event<bool> NotificationChange;

    TEMPLATE_REF(Platform::Node, itemsParent)

    /// What the new-game entry runs, for as long as `owner` lives.
    static void SetNewGameButtonAction(const QObject* owner, std::function<void()> newGameAction);

    static bool CanShowItem(ButtonType item);
    /// Empty for a number that is no entry.
    std::function<void()> GetMenuButtonClickCallback(ButtonType item);
    void RefreshNotificationStamps();
    void EmptyMenu();
    void RefreshRemoveAdsButton(bool adsRemoved);

protected:
    virtual void OnSceneChangeRequest(GameScene scene);
    virtual void OnSceneLoaded(GameScene newScene);
    virtual void PopulateMenuForScene(GameScene scene);
    /// The number of entries that were built.
    virtual int AddMenuCategory(const std::vector<ButtonType>& types);
    /// Null for an entry that cannot be shown or has no look.
    virtual MainMenuItem* AddMenuItem(ButtonType type);
    virtual MainMenuItem* CreateMenuItem(const MainMenuItemConfig& config, std::function<void()> onClick,
                                         MainMenuItem::CheckDisplayNotificationStamp notificationCheck) = 0;

    virtual void OnHomeClicked();
    virtual void OnMoreGamesClicked();
    virtual void OnCustomizationStoreClicked();
    virtual void OnGameSettingsClicked();
    virtual void OnRulesClicked();
    virtual void OnGeneralSettingsClicked() {}
    virtual void OnStatisticsClicked();
    virtual void OnRestorePurchasesClicked();
    virtual void OnShareClicked();
    virtual void OnHelpClicked();
    virtual void OnAboutUsClicked();
    virtual void OnRemoveAdsClicked();
    virtual void OnCustomStoreRefreshClicked();
    virtual void OnDailyRewardCalendarClicked();
    virtual void OnNewGameClicked();
    virtual void OnVCStoreClicked();
    virtual void OnSettingsClicked();
    virtual void OnPlayerProfileClicked();
    virtual void OnAdsEnabledChange(bool adsEnabled) { RefreshRemoveAdsButton(!adsEnabled); }
    virtual void OnVIPStatusChange() {}

    void OnCreated() override;
    void OnEnabled() override;
    void OnFixedUpdate() override { RefreshNotificationStamps(); }
    void OnDisabled() override;
    void OnDestroyed() override;

    std::vector<MainMenuItem*> items;

private:
    Ref<MainMenuItem> removeAdsMenuItem;
    Ref<const QObject> newGameOwner;
    std::function<void()> OnNewGameClickedAction;
};

} // namespace Vorlane::UI
