#pragma once

#include "Runtime/Game/GameOptionGeneric.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"

namespace Vorlane {

/// The player's consent to notifications, as a switch for the settings sheet.
class NotificationsOption : public GameOptionGeneric<bool> {
public:
    NotificationsOption() : GameOptionGeneric(true, true, "notifEnabled") {}

    bool LoadValue() override
    {
        return UserData::preferences().notificationSettings.pushNotificationsConsent.value_or(GetDefaultValue());
    }

    void SaveValue(const bool& value) override
    {
        if (value != LoadValue())
            VorlaneAdapter::ToggleNotificationsOptIn(value);
        GameOptionGeneric::SaveValue(value);
    }
};

} // namespace Vorlane
