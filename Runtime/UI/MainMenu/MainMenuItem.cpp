/*
 * Fills one menu entry from its config and keeps its notification icon up to date. Setup ends with
 * a first refresh; later calls of RefreshNotificationStamp ask the stored check again.
 */
#include "Runtime/UI/MainMenu/MainMenuItem.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/UI/MainMenu/MainMenuSettings.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(MainMenuItem);

void MainMenuItem::Setup(const MainMenuItemConfig& config, CheckDisplayNotificationStamp haveNotification,
                         const std::vector<std::function<void()>>& onClickActions)
{
    icon->SetActive(!config.IconABPath.IsInvalid());
    if (icon->IsActive()) {
        icon->Set(config.IconABPath);
        icon->SetColor(config.IconColor.GetColor());
    }
    txt->Set(config.TitleKey.key);
    btn->SetStateColors({.normal = VL_CustomColor::FromText(normalColor).GetColor(),
                         .pressed = VL_CustomColor::FromText(pressedColor).GetColor()});

    // Removes every earlier subscriber, so a repeated Setup does not leave old actions on the
    // button.
    btn->Clicked.Clear();
    for (const auto& action : onClickActions) {
        if (action)
            btn->Clicked.Subscribe(this, action);
    }
    // An empty check leaves the current one in place, at first the default that returns false, so
    // the refresh below has something to call.
    if (haveNotification)
        HaveNotification = std::move(haveNotification);
    RefreshNotificationStamp();
}

bool MainMenuItem::RefreshNotificationStamp()
{
    notificationIcon->SetActive(HaveNotification());
    return notificationIcon->IsActive();
}

} // namespace Vorlane::UI

#include "moc_MainMenuItem.cpp"
