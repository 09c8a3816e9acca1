/*
 * Turns changes in the player's days, lifecycle, engagement and personas into analytics events and
 * user properties. Handlers look events up in the shared catalogue of AnalyticsController and
 * trigger them; this class keeps no state of its own, and progress is read back through
 * AlreadyTriggered. Three of the handlers end in CheckCriticalEvents or reach it on one branch,
 * because they may just have raised an event that its conditions read. For the same reason a
 * handler triggers its own event before it runs that check.
 */
#include "Runtime/Analytics/DerivedEvents.h"

#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Analytics/AnalyticsData.h"
#include "Runtime/Onboarding/OnboardingController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

#include <algorithm>
#include <functional>

namespace Vorlane {

namespace {

using Retention = VL_Analytics_Conversion_Retention_Event;

// Gives the highest retention step that the player has reached, so days between two steps count
// for the lower one: 45 gives Retention_D30, 8 gives Retention_D7, and 2 falls through to
// Retention_D1.
Retention RetentionAfter(int days)
{
    // Must stay in descending order, because the search takes the first entry that days reaches.
    // With 3 at the front, day 90 would be reported as Retention_D3.
    static constexpr std::pair<int, Retention> firstDays[] = {
        {90, Retention::Retention_D90}, {30, Retention::Retention_D30}, {10, Retention::Retention_D10},
        {7, Retention::Retention_D7},   {3, Retention::Retention_D3},
    };
    const auto* bucket = std::ranges::find_if(firstDays, [days](const auto& each) { return days >= each.first; });
    return bucket != std::end(firstDays) ? bucket->second : Retention::Retention_D1;
}

} // namespace

// On the day of installation the install event is triggered at any open, but Retention_D0 only at
// an open that is not the first of the day, that is, when the player has come back. From the next
// day on it is the other way round: only the first open of a day counts.
void DerivedEvents::HandleRetention(int daysSinceInstall, bool dailyFirstOpen)
{
    AnalyticsData& events = AnalyticsController::Catalogue();
    if (daysSinceInstall == 0) {
        events[VL_Analytics_Custom_Event::KTR_Install].Trigger();
        if (!dailyFirstOpen) {
            events[Retention::Retention_D0].Trigger();
            // Retention_D0 is one of the conditions of the critical events, so they are checked
            // again here. The later retention events are not among them, which is why the other
            // branch has no such check.
            CheckCriticalEvents();
        }
    } else if (dailyFirstOpen) {
        // Days 4 and 5 both arrive here as Retention_D3, as the step is worked out afresh from the
        // day count.
        events[RetentionAfter(daysSinceInstall)].Trigger();
    }
}

// A lifecycle without a conversion event still updates the segment property and has the personas
// checked.
void DerivedEvents::OnKTRLifecycleChanged(KTR_Lifecycle lifecycle)
{
    if (const auto conversion = ConvertLifecycleToEvent(lifecycle)) {
        AnalyticsController::Catalogue()[*conversion].Trigger();
        // Has to follow the trigger above: User_New_Conversion, which may be the event just
        // raised, is what opens the gate in CheckCriticalEvents.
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
    // The event is found by name: a persona whose text is User_D1_Engaged_High leads to
    // User_D1_Engaged_High_Conversion. Renaming a value in only one of the two enums therefore
    // breaks the link without a compile error. A persona with no matching event triggers nothing,
    // yet the critical events are still checked.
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
    const bool D0 = events[Retention::Retention_D0].AlreadyTriggered();
    // Store visits and the notification consent are read as they stand now, while the other
    // conditions ask whether an event has been triggered.
    const bool store = UserData::userStats().GetScreenViewCount(ScreenType::CUSTOMIZATION_STORE) > 0;
    const bool power = events[VL_Analytics_Custom_Event::Power_Used].AlreadyTriggered();
    const bool notif = UserData::preferences().notificationSettings.pushNotificationsConsent == true;
    const bool d1high =
        events[VL_Analytics_Conversion_Persona_Event::User_D1_Engaged_High_Conversion].AlreadyTriggered();
    const bool d3high =
        events[VL_Analytics_Conversion_Persona_Event::User_D3_Engaged_High_Conversion].AlreadyTriggered();

    using enum VL_Analytics_Conversion_UA_Event;
    // Several events may be raised by one call. With D0 and power true and the rest false, these
    // are events 1, 2, 4 and 5. Nothing here records what was raised, so a later call triggers the
    // same ones again.
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_1, {});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_2, {power});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_3, {store});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_4, {D0});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_5, {D0, power});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_6, {D0, store});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_7, {store, power});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_8, {D0, store, power});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_9, {notif});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_10, {notif, power});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_11, {notif, store});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_12, {notif, D0});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_13, {notif, D0, power});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_14, {notif, D0, store});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_15, {notif, power, store});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_16, {notif, power, store, D0});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_17, {d1high});
    TriggerCriticalEvent(Ktr_Conversion_Critical_Event_18, {d3high});
}

void DerivedEvents::TriggerCriticalEvent(VL_Analytics_Conversion_UA_Event evt, std::initializer_list<bool> conditions)
{
    // Written as a double negation: it passes when no condition is false. An empty list has no
    // false entry, so event 1 passes as soon as the gate is open.
    if (std::ranges::none_of(conditions, std::logical_not<>()))
        AnalyticsController::Catalogue()[evt].Trigger();
}

std::optional<VL_Analytics_Conversion_Lifecycle_Event> DerivedEvents::ConvertLifecycleToEvent(KTR_Lifecycle lifecycle)
{
    using enum VL_Analytics_Conversion_Lifecycle_Event;
    switch (lifecycle) {
    case KTR_Lifecycle::New_User: return New_User_Conversion;
    // Not to be confused with New_User above: this is the state whose event CheckCriticalEvents
    // waits for.
    case KTR_Lifecycle::User_New: return User_New_Conversion;
    case KTR_Lifecycle::User_M1: return User_M1_Conversion;
    case KTR_Lifecycle::User_Retained: return User_Retained_Conversion;
    case KTR_Lifecycle::User_Resurrected: return User_Resurected_Conversion;
    default: return std::nullopt;
    }
}

} // namespace Vorlane
