/*
 * Decides whether a rule about the player holds. The rule's texts are parsed into an enum member
 * and, for events and statistics, a threshold, then compared with what analytics and the user
 * statistics report at that moment. No result is kept, so each check parses again, and logs again
 * for an unknown name.
 */
#include "Runtime/Game/Condition.h"

#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/RemoteConfig/InvariantText.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane {
namespace {

template <NamedEnum E>
std::optional<E> ParseParam(const QString& param, const char* kind)
{
    const auto member = ParseEnum<E>(param);
    if (!member) {
        Debug::LogErrorFormat("The {0} condition \"{1}\" is not part of {2} enum. Condition invalid.", kind, param,
                              EnumInfoOf<E>().Name());
    }
    return member;
}

int TimesSent(VL_Analytics_Custom_Event type)
{
    const auto* event = AnalyticsController::GetCustomEvent(type);
    return event ? event->TriggerCount() : 0;
}

} // namespace

int Condition::ValueInt() const
{
    // Text that is no integer gives 0, a threshold that even an event never sent reaches, since 0
    // >= 0.
    return ParseDecimalInt(ValueStr).value_or(0);
}

bool Condition::ValueBool() const
{
    return ParseBool(ValueStr).value_or(false);
}

bool Condition::IsValid() const
{
    switch (Type) {
    case ConditionType::NONE: return true;
    case ConditionType::EVENT: {
        const auto event = ParseParam<VL_Analytics_Custom_Event>(Param, "event");
        // The test of `event` comes first because an empty optional must not be dereferenced.
        return event && TimesSent(*event) >= ValueInt();
    }
    case ConditionType::GAMESTAT: {
        const auto statistic = ParseParam<UserGameStatisticType>(Param, "statistic");
        return statistic && UserData::userStats().GetStatValue(*statistic, 0) >= ValueInt();
    }
    // `ValueStr` plays no part in this case or the next: the match is exact, not "at least".
    case ConditionType::ENGAGEMENT:
        return ParseParam<KTR_Engagement>(Param, "engagement") == UserData::userStats().playerEngagement();
    case ConditionType::SEGMENT:
        return ParseParam<KTR_Lifecycle>(Param, "segment") == UserData::userStats().playerLifecycle();
    }
    return false;
}

} // namespace Vorlane
