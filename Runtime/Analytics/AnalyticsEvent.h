#pragma once

#include "Runtime/Analytics/AnalyticsEventParamenter.h"

#include <functional>

namespace Vorlane {

/// What one raise of an event carries.
struct AnalyticsEventData {
    /// Empty for a plain event.
    QString dynamicEvtName;
    AnalyticsParameters parameters;

    bool isDynamic() const { return !dynamicEvtName.isEmpty(); }

    AnalyticsEventData& SetDynamicEvent(QString name)
    {
        dynamicEvtName = std::move(name);
        return *this;
    }
    AnalyticsEventData& SetParameters(AnalyticsParameters newParameters)
    {
        parameters = std::move(newParameters);
        return *this;
    }
};

/// Lets events of different enums wait in one queue.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    virtual void SendEvent(const AnalyticsEventData& data) = 0;
};

template <class T>
using SendEventDelegate = std::function<void(T evt, const AnalyticsParameters&)>;
template <class T>
using SendDynamicEventDelegate = std::function<void(const QString& dynamicEvent, T evt, const AnalyticsParameters&)>;

/// One entry of the event catalogue; `T` is one of the seven event enums. It counts its sends across runs.
template <class T>
class AnalyticsEvent final : public IAnalyticsEvent {
public:
    AnalyticsEvent(T type, bool sendOnce, SendEventDelegate<T> send, SendDynamicEventDelegate<T> sendDynamic);

    /// Sends the event, as soon as the providers are up.
    void Trigger(AnalyticsParameters parameters = {});
    /// Sends it as "name_suffix". That is never subject to send-once.
    void TriggerDynamic(const QString& suffix, AnalyticsParameters parameters = {});
    /// Uses the suffix only when the cloud has enabled suffixes for this event.
    void TriggerWithSuffix(const QString& suffix, AnalyticsParameters parameters = {});
    void SetSuffixEnabled(bool enabled) { suffixEnabled = enabled; }

    void SendEvent(const AnalyticsEventData& data) override;

    /// How often it was sent, plain or dynamic. A raise that still waits in the cache does not count.
    int TriggerCount() const;
    void SetTriggerCount(int count);
    bool AlreadyTriggered() const { return TriggerCount() > 0; }

private:
    QString preferenceKeyName() const;
    bool RefuseRepeat() const;
    /// While the providers are starting, the event waits in the controller's cache, with a note in the log.
    void SendOrCache(AnalyticsEventData data, const QString& delayedNote);

    T evtType;
    bool single;
    SendEventDelegate<T> sendEventDelegate;
    SendDynamicEventDelegate<T> sendDynamicEventDelegate;
    bool suffixEnabled = false;
};

} // namespace Vorlane
