#pragma once

#include "Runtime/Analytics/AnalyticsVocabulary.h"

#include <initializer_list>

namespace Vorlane {

enum class KTR_Engagement;
enum class KTR_Lifecycle;

/// The events that analytics raises by itself as the player's statistics move: install and retention, lifecycle and
/// persona conversions, and the acquisition conversions.
class DerivedEvents {
public:
    static void HandleRetention(int daysSinceInstall, bool dailyFirstOpen);
    static void OnKTRLifecycleChanged(KTR_Lifecycle lifecycle);
    static void OnKTREngagementChanged(KTR_Engagement engagement);
    static void OnPersonnaConversion(VL_Analytics_Persona persona);

    /// Has the statistics work out the personas, which report those that are new.
    static void CheckPersonas();
    /// Raises each acquisition conversion whose milestones are all reached. An event that is still cached is none yet.
    static void CheckCriticalEvents();
    /// Raises the event when none of the conditions is false; no conditions at all leave only the gate above.
    static void TriggerCriticalEvent(VL_Analytics_Conversion_UA_Event evt, std::initializer_list<bool> conditions);

    static std::optional<VL_Analytics_Conversion_Lifecycle_Event> ConvertLifecycleToEvent(KTR_Lifecycle lifecycle);
};

} // namespace Vorlane
