#include "Runtime/Analytics/DerivedEvents.h"

#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Analytics/AnalyticsData.h"
#include "Runtime/Onboarding/OnboardingController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane {

namespace {

using Retention = VL_Analytics_Conversion_Retention_Event;

Retention RetentionAfter(int days)
{
    static constexpr std::pair<int, Retention> firstDays[] = {
        {90, Retention::Retention_D90}, {30, Retention::Retention_D30}, {10, Retention::Retention_D10},
        {7, Retention::Retention_D7},   {3, Retention::Retention_D3},
    };
    const auto* bucket = std::ranges::find_if(firstDays, [days](const auto& each) { return days >= each.first; });
    return bucket != std::end(firstDays) ? bucket->second : Retention::Retention_D1;
}

enum Milestone : unsigned {
    None = 0,
    CameBackOnDay0 = 1 << 0,
    SawStore = 1 << 1,
    UsedPower = 1 << 2,
    AllowsNotifications = 1 << 3,
    HighlyEngagedByDay1 = 1 << 4,
    HighlyEngagedByDay3 = 1 << 5,
};

/// What each acquisition conversion asks for, in the order of the events.
constexpr std::array<unsigned, 18> criticalMilestones{
    None,
    UsedPower,
    SawStore,
    CameBackOnDay0,
    CameBackOnDay0 | UsedPower,
    CameBackOnDay0 | SawStore,
    SawStore | UsedPower,
    CameBackOnDay0 | SawStore | UsedPower,
    AllowsNotifications,
    AllowsNotifications | UsedPower,
    AllowsNotifications | SawStore,
    AllowsNotifications | CameBackOnDay0,
    AllowsNotifications | CameBackOnDay0 | UsedPower,
    AllowsNotifications | CameBackOnDay0 | SawStore,
    AllowsNotifications | UsedPower | SawStore,
    AllowsNotifications | UsedPower | SawStore | CameBackOnDay0,
    HighlyEngagedByDay1,
    HighlyEngagedByDay3,
};

unsigned ReachedMilestones(AnalyticsData& events)
{
    using enum VL_Analytics_Conversion_Persona_Event;
    const auto when = [](bool reached, Milestone milestone) { return reached ? milestone : None; };
    return when(events[Retention::Retention_D0].AlreadyTriggered(), CameBackOnDay0) |
           when(UserData::userStats().GetScreenViewCount(ScreenType::CUSTOMIZATION_STORE) > 0, SawStore) |
           when(events[VL_Analytics_Custom_Event::Power_Used].AlreadyTriggered(), UsedPower) |
           when(UserData::preferences().notificationSettings.pushNotificationsConsent == true, AllowsNotifications) |
           when(events[User_D1_Engaged_High_Conversion].AlreadyTriggered(), HighlyEngagedByDay1) |
           when(events[User_D3_Engaged_High_Conversion].AlreadyTriggered(), HighlyEngagedByDay3);
}

} // namespace

void DerivedEvents::HandleRetention(int daysSinceInstall, bool dailyFirstOpen)
{
    AnalyticsData& events = AnalyticsController::Catalogue();
    if (daysSinceInstall == 0) {
        events[VL_Analytics_Custom_Event::KTR_Install].Trigger();
        if (!dailyFirstOpen) {
            events[Retention::Retention_D0].Trigger();
            CheckCriticalEvents();
        }
    } else if (dailyFirstOpen) {
        events[RetentionAfter(daysSinceInstall)].Trigger();
    }
}

void DerivedEvents::OnKTRLifecycleChanged(KTR_Lifecycle lifecycle)
{
    if (const auto conversion = ConvertLifecycleToEvent(lifecycle)) {
        AnalyticsController::Catalogue()[*conversion].Trigger();
        CheckCriticalEvents();
    }
    AnalyticsController::SetPropertyInternal(VL_Analytics_Property::KTR_Lifecycle_Segment, ToString(lifecycle));
    CheckPersonas();
}

void DerivedEvents::OnKTREngagementChanged(KTR_Engagement engagement)
{
    AnalyticsController::SetPropertyInternal(VL_Analytics_Property::KTR_Engagement_Segment, ToString(engagement));
    CheckPersonas();
}

void DerivedEvents::OnPersonnaConversion(VL_Analytics_Persona persona)
{
    if (const auto conversion = ParseEnum<VL_Analytics_Conversion_Persona_Event>(ToString(persona) + "_Conversion"))
        AnalyticsController::Catalogue()[*conversion].Trigger();
    CheckCriticalEvents();
}

void DerivedEvents::CheckPersonas()
{
    UserData::userStats().CheckPersonas(OnboardingController::IsOnboardingComplete());
}

void DerivedEvents::CheckCriticalEvents()
{
    AnalyticsData& events = AnalyticsController::Catalogue();
    if (!events[VL_Analytics_Conversion_Lifecycle_Event::User_New_Conversion].AlreadyTriggered())
        return;
    const unsigned reached = ReachedMilestones(events);
    for (auto& [evt, event] : events.Family<VL_Analytics_Conversion_UA_Event>()) {
        if ((criticalMilestones.at(static_cast<std::size_t>(evt)) & ~reached) == None)
            event.Trigger();
    }
}

std::optional<VL_Analytics_Conversion_Lifecycle_Event> DerivedEvents::ConvertLifecycleToEvent(KTR_Lifecycle lifecycle)
{
    using enum VL_Analytics_Conversion_Lifecycle_Event;
    switch (lifecycle) {
    case KTR_Lifecycle::New_User: return New_User_Conversion;
    case KTR_Lifecycle::User_New: return User_New_Conversion;
    case KTR_Lifecycle::User_M1: return User_M1_Conversion;
    case KTR_Lifecycle::User_Retained: return User_Retained_Conversion;
    case KTR_Lifecycle::User_Resurrected: return User_Resurected_Conversion;
    default: return std::nullopt;
    }
}

} // namespace Vorlane
