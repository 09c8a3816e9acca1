#pragma once

#include "Runtime/Game/GameOptionGeneric.h"
#include "Runtime/Notifications/NotificationsOption.h"
#include "Runtime/UI/Settings/VL_BottomSheetGameOptions.h"

namespace Vorlane::UI {

/// The settings sheet: the game's options, the app's options with notifications and language, and the privacy policy.
class VL_BottomSheetGameSettings : public VL_BottomSheetGameOptions {
    Q_OBJECT

public:
    VL_BottomSheetGameOptions& Prompt(const LocalizationKeyGroup& titleKey, ScreenType screenType, Options options,
                                      std::function<void(QString)> onGameOptionChanged) override;

private:
    void OnPrivacyOptionClicked();

    NotificationsOption notificationsOption;
    GameOptionGeneric<bool> privacyOption{false, false, "privacy"};
};

} // namespace Vorlane::UI
