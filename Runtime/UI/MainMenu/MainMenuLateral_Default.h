/*
 * Adds to the base menu what a scrolling side panel needs: separators between groups of entries,
 * shadows that follow the scroll position, and a tint that can be faded. The overrides supply the
 * filling of the menu for a scene, the making of single items, and the steps around showing and
 * hiding. The parts come from the template through the TEMPLATE_REF members, and separators go
 * under the same itemsParent of the base class.
 */
#pragma once

#include "Platform/Engine/Templates.h"
#include "Platform/Widgets/ScrollView.h"
#include "Runtime/Misc/UI/TextSizeUniformizer.h"
#include "Runtime/UI/MainMenu/MainMenuBase.h"

namespace Vorlane::UI {

/// The menu as a panel at the side of the screen.
class MainMenuLateral_Default : public MainMenuBase {
    Q_OBJECT

public:
    TEMPLATE_REF(QQmlComponent, itemTemplate)
    TEMPLATE_REF(QQmlComponent, separatorTemplate)
    TEMPLATE_REF(Vorlane::TextSizeUniformizer, itemSizeUniformizer)
    TEMPLATE_REF(Platform::ScrollView, scrollView)
    /// Shown while there are entries above or below those in view.
    TEMPLATE_REF(Platform::Node, shadowTop)
    TEMPLATE_REF(Platform::Node, shadowBottom)
    TEMPLATE_REF(Platform::Graphic, tint)
    TEMPLATE_REF(Platform::Button, btnClose)

    void AddSeparator() { Instantiate(separatorTemplate, itemsParent); }
    void OnBlockerClicked();
    void OnScrollValueChanged(QPointF position);

protected:
    void PopulateMenuForScene(GameScene scene) override;
    int AddMenuCategory(const std::vector<ButtonType>& types) override;
    MainMenuItem* CreateMenuItem(const MainMenuItemConfig& config, std::function<void()> onClick,
                                 MainMenuItem::CheckDisplayNotificationStamp notificationCheck) override;

    void Setup() override;
    void OnBeforeShow() override;
    void OnShown() override;
    void OnBeforeHide() override;
    void OnHidden() override;

private:
    // The tween goes back to the caller, which can therefore tie further steps to the fade.
    Tween FadeTint(double alpha, double seconds);
};

} // namespace Vorlane::UI
