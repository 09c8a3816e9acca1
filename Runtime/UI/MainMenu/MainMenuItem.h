#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane::UI {

struct MainMenuItemConfig;

/// One entry of the side menu.
class MainMenuItem : public Behaviour {
    Q_OBJECT

public:
    using CheckDisplayNotificationStamp = std::function<bool()>;

    TEMPLATE_REF(Vorlane::LocalizedText, txt)
    TEMPLATE_REF(Vorlane::ImageAB, icon)
    TEMPLATE_REF(Platform::Button, btn)
    TEMPLATE_REF(Platform::Node, notificationIcon)
    /// Colours of the palette, as `VL_CustomColor::FromText` reads them.
    TEMPLATE_VALUE(QString, normalColor, "ktrWhite")
    TEMPLATE_VALUE(QString, pressedColor, "primary;variant_20")

    /// A click runs the actions in order.
    void Setup(const MainMenuItemConfig& config, CheckDisplayNotificationStamp haveNotification,
               const std::vector<std::function<void()>>& onClickActions);
    /// Whether the stamp is shown.
    bool RefreshNotificationStamp();
    void Disable() { btn->SetInteractable(false); }
    Label* Title() const { return txt; }

private:
    CheckDisplayNotificationStamp HaveNotification = [] { return false; };
};

} // namespace Vorlane::UI
