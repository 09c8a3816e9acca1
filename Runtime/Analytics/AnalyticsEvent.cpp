/*
 * Decides for each raise whether an event is sent now, waits in the controller's cache or is
 * refused as a repeat. The trigger methods pack name and parameters into one data object;
 * `SendEvent` then counts the raise and calls the plain or the dynamic delegate. The cache holds a
 * pointer to the event object, so the object must stay at its address while a raise waits. The
 * count lies in the preferences, not in the object.
 */
#include "Runtime/Analytics/AnalyticsEvent.h"

#include "Platform/Device/Preferences.h"
#include "Runtime/Analytics/AnalyticsController.h"

namespace Vorlane {

template <class T>
AnalyticsEvent<T>::AnalyticsEvent(T type, bool sendOnce, SendEventDelegate<T> send,
                                  SendDynamicEventDelegate<T> sendDynamic)
    : evtType(type),
      single(sendOnce),
      sendEventDelegate(std::move(send)),
      sendDynamicEventDelegate(std::move(sendDynamic))
{
}

template <class T>
void AnalyticsEvent<T>::Trigger(AnalyticsParameters parameters)
{
    if (RefuseRepeat())
        return;
    SendOrCache({{}, std::move(parameters)}, "AnalyticsController is not initialized. Sent delayed...");
}

template <class T>
void AnalyticsEvent<T>::TriggerDynamic(const QString& suffix, AnalyticsParameters parameters)
{
    // The send-once mark only causes a log line here; the dynamic event goes out all the same.
    if (single)
        AnalyticsController::instance().Log(Format("Dynamic Event {0} cannot be marked as single. Ignoring.", evtType));
    // The underscore keeps the name from being empty, so `isDynamic()` holds for whatever suffix
    // comes in. Suffix "Home" on Screen_View gives "screen_view_home".
    SendOrCache({Format("{0}_{1}", evtType, suffix).toLower(), std::move(parameters)},
                Format("Service is not initialized. [{0}] send delayed...", evtType));
}

template <class T>
void AnalyticsEvent<T>::SendOrCache(AnalyticsEventData data, const QString& delayedNote)
{
    AnalyticsController& analytics = AnalyticsController::instance();
    if (!analytics.caching) {
        SendEvent(data);
        return;
    }
    analytics.Log(delayedNote);
    analytics.CacheEvent(*this, std::move(data));
}

template <class T>
void AnalyticsEvent<T>::TriggerWithSuffix(const QString& suffix, AnalyticsParameters parameters)
{
    // An empty suffix falls back to the plain event, and with it to the send-once rule.
    if (suffixEnabled && !suffix.isEmpty())
        TriggerDynamic(suffix, std::move(parameters));
    else
        Trigger(std::move(parameters));
}

template <class T>
void AnalyticsEvent<T>::SendEvent(const AnalyticsEventData& data)
{
    // A send-once event can be in the cache several times, since waiting there does not count.
    if (!data.isDynamic() && RefuseRepeat())
        return;
    // Counted before the hand-over. If a send-once event was cached twice at count 0, the first
    // send makes it 1 and the second is refused above.
    SetTriggerCount(TriggerCount() + 1);
    if (data.isDynamic() && sendDynamicEventDelegate)
        sendDynamicEventDelegate(data.dynamicEvtName, evtType, data.parameters);
    else if (!data.isDynamic() && sendEventDelegate)
        sendEventDelegate(evtType, data.parameters);
    else
        AnalyticsController::instance().LogWarning(Format("Event {0} not sent. delegate is null.", evtType));
}

template <class T>
int AnalyticsEvent<T>::TriggerCount() const
{
    return Preferences::GetInt(preferenceKeyName());
}

template <class T>
void AnalyticsEvent<T>::SetTriggerCount(int count)
{
    Preferences::SetInt(preferenceKeyName(), count);
}

// The key is built from the member's name, so renaming an enum member starts its count afresh, and
// a send-once event could go out again.
template <class T>
QString AnalyticsEvent<T>::preferenceKeyName() const
{
    return ToString(evtType) + "_TimesSent";
}

template <class T>
bool AnalyticsEvent<T>::RefuseRepeat() const
{
    // The preferences are read only for a send-once event.
    const bool refused = single && AlreadyTriggered();
    if (refused)
        AnalyticsController::instance().Log(Format("Event {0} already sent. Ignoring.", evtType));
    return refused;
}

// The templates are defined in this source file, so an event enum needs its line here; without it,
// uses elsewhere fail to link.
template class AnalyticsEvent<VL_Analytics_Ad_Event>;
template class AnalyticsEvent<VL_Analytics_Custom_Event>;
template class AnalyticsEvent<VL_Analytics_Conversion_UA_Event>;
template class AnalyticsEvent<VL_Analytics_Conversion_Persona_Event>;
template class AnalyticsEvent<VL_Analytics_Conversion_Lifecycle_Event>;
template class AnalyticsEvent<VL_Analytics_Conversion_Retention_Event>;
template class AnalyticsEvent<GM_Analytics_Event>;

} // namespace Vorlane
