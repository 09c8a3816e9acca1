#pragma once

#include "Platform/Engine/Ease.h"
#include "Platform/Engine/Task.h"

#include <QPointF>
#include <QSizeF>

#include <functional>

class QColor;
class QEasingCurve;
class QQuickItem;

namespace Platform {

class Node;

/// A copyable handle of one animated change, set up in a chain:
///
///     co_await Tween::Scale(die, 1.2, 0.15).Ease(Ease::OutBack).PingPong(1);
///
/// A tween runs on game time from the next tween stage on, is linear unless told otherwise, and ends with its owner,
/// the first argument. It reads its start value when its delay is over. Cancelling it cancels whoever awaits it.
class Tween {
public:
    static constexpr int endless = -1;

    /// No tween: cancelling it does nothing.
    Tween() = default;

    /// Moves nothing itself: `OnUpdate` receives the value.
    static Tween Value(const QObject* owner, double from, double to, double seconds);
    static Tween Color(const QObject* owner, QColor from, QColor to, double seconds, std::function<void(QColor)> apply);
    static Tween DelayedCall(const QObject* owner, double seconds, std::function<void()> call);

    static Tween Alpha(QQuickItem* item, double to, double seconds);
    static Tween Scale(QQuickItem* item, double to, double seconds);
    /// To an angle, in clockwise degrees.
    static Tween Rotate(QQuickItem* item, double to, double seconds);
    static Tween RotateBy(QQuickItem* item, double degrees, double seconds);
    static Tween Size(Node* node, QSizeF to, double seconds);
    /// These three move the anchored position (y up); `Node::AnchoredPositionOver` aims at another item.
    static Tween Move(Node* node, QPointF to, double seconds);
    static Tween MoveX(Node* node, double to, double seconds);
    static Tween MoveY(Node* node, double to, double seconds);

    /// Cancels the tweens of exactly this owner.
    static void CancelAll(const QObject* owner);
    /// Completes them instead.
    static void CompleteAll(const QObject* owner);

    Tween Ease(Platform::Ease ease) const;
    Tween Ease(const QEasingCurve& curve) const;
    Tween Delay(double seconds) const;
    /// Plays from the start `count` times.
    Tween Loop(int count = endless) const;
    /// Plays there and back `count` times.
    Tween PingPong(int count = endless) const;
    /// Goes on when the time scale is 0.
    Tween InRealTime() const;
    /// Receives the value of a `Value` tween, and of any other the eased progress from 0 to 1.
    Tween OnUpdate(std::function<void(double)> listener) const;
    /// Adds to the earlier completion calls. A cancelled tween makes none of them.
    Tween OnComplete(std::function<void()> listener) const;

    bool IsRunning() const;
    /// Stops where it is.
    void Cancel() const;
    /// Jumps to the end and makes the completion calls.
    void Complete() const;

    Task<> AsTask() const;
    Task<> operator co_await() const { return AsTask(); }

    /// The tween stage of a frame.
    static void AdvanceAll(double realDeltaTime);

private:
    class State;
    using Apply = std::function<void(double progress)>;

    /// `begin` runs when the delay is over.
    static Tween Start(const QObject* owner, double seconds, std::function<Apply()> begin);
    template <class Read, class Write, class T>
    static Tween Towards(const QObject* owner, Read read, Write write, T to, double seconds);
    static std::vector<Tween> AllOf(const QObject* owner);

    std::shared_ptr<State> state;
};

} // namespace Platform
