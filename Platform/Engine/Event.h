#pragma once

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

/// A list of listeners, called synchronously in the order in which they subscribed.
///
/// A subscription ends with its owner. Listeners may leave, join or destroy the event while it is raised: one that
/// leaves is not called any more, one that joins is called from the next raise on. An exception of a listener reaches
/// whoever raised the event.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Listeners follow one object: a copy of a record starts without them, and an assignment keeps them.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() { Clear(); }

    /// The listener takes either all of the event's arguments or none.
    template <class Listener>
        requires std::invocable<Listener&, Args...> || std::invocable<Listener&>
    void Subscribe(const QObject* owner, Listener listener)
    {
        if constexpr (std::invocable<Listener&, Args...>)
            Add(owner, std::move(listener));
        else
            Add(owner, [listener](const Args&...) mutable { listener(); });
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method)
    {
        if constexpr (std::invocable<Method, Owner*, Args...>)
            Add(owner, [owner, method](const Args&... args) { static_cast<void>((owner->*method)(args...)); });
        else
            Add(owner, [owner, method](const Args&...) { static_cast<void>((owner->*method)()); });
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const QObject* owner)
    {
        for (const auto& subscription : subscriptions) {
            if (subscription->owner == owner)
                subscription->owner.clear();
        }
        DropEnded();
    }

    void Clear()
    {
        for (const auto& subscription : std::exchange(subscriptions, {}))
            subscription->owner.clear();
    }

    bool HasListeners() const
    {
        return std::ranges::any_of(subscriptions, [](const auto& each) { return !each->owner.isNull(); });
    }

    void Raise(const Args&... args) const
    {
        for (const auto snapshot = subscriptions; const auto& subscription : snapshot) {
            if (subscription->owner)
                subscription->listener(args...);
        }
    }

private:
    struct Subscription {
        QPointer<const QObject> owner;
        std::function<void(const Args&...)> listener;
    };

    void Add(const QObject* owner, std::function<void(const Args&...)> listener)
    {
        DropEnded();
        subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(listener)}));
    }

    void DropEnded()
    {
        const auto hasEnded = [](const auto& each) { return each->owner.isNull(); };
        if (std::ranges::none_of(subscriptions, hasEnded))
            return;
        // Released only once the list is in order: what a listener holds may use this event as it is destroyed.
        const auto keepAlive = subscriptions;
        std::erase_if(subscriptions, hasEnded);
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

/// The owner of tasks, tweens and subscriptions that last as long as the run of the app.
QObject* AppOwner();

} // namespace Platform
