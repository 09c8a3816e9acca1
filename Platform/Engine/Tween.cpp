/*
 * Keeps a list of tweens and moves each running one on once per tween stage. The factories go
 * through `Start`, which ties a shared state to its owner and lists it; the chain methods then
 * write their settings into that state, which all copies of the handle share. `AdvanceAll` feeds
 * time to `Advance`, which turns it into an eased progress for `Show`, or hands over to `Complete`
 * at the end. Ended tweens leave the list after the whole round.
 */
#include "Platform/Engine/Tween.h"

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Node.h"
#include "Platform/Engine/PerRun.h"

#include <QColor>
#include <QEasingCurve>

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform {
namespace {

// Frame times add up with rounding errors; without this slack a tween could last one frame longer
// than meant.
constexpr double timeTolerance = 1e-6;

struct Running {
    std::vector<Tween> tweens;
};

// The enumerator is the index, so the table has to keep the order of `Ease`: the Quad row starts
// with its Out curve, the rows below it with In. A value past the end makes `at` throw.
QEasingCurve CurveOf(Ease ease)
{
    using enum QEasingCurve::Type;
    // clang-format off
    static constexpr std::array types{
        Linear,    Linear,
        OutQuad,   InQuad,     InOutQuad,
        InCubic,   OutCubic,   InOutCubic,
        InQuart,   OutQuart,   InOutQuart,
        InQuint,   OutQuint,   InOutQuint,
        InSine,    OutSine,    InOutSine,
        InExpo,    OutExpo,    InOutExpo,
        InCirc,    OutCirc,    InOutCirc,
        InBounce,  OutBounce,  InOutBounce,
        InBack,    OutBack,    InOutBack,
        InElastic, OutElastic, InOutElastic,
    };
    // clang-format on
    return types.at(static_cast<std::size_t>(ease));
}

QColor Mix(const QColor& from, const QColor& to, double progress)
{
    const auto channel = [&](float (QColor::*read)() const) {
        return std::clamp(std::lerp((from.*read)(), (to.*read)(), static_cast<float>(progress)), 0.0F, 1.0F);
    };
    return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                            channel(&QColor::alphaF));
}

} // namespace

class Tween::State : public Detail::ResultState<void> {
public:
    void Advance(double deltaTime)
    {
        elapsed += deltaTime;
        const double played = elapsed - delay;
        if (played + timeTolerance < 0)
            return;
        // Counted in one-way trips: 0.15 seconds with `PingPong(1)` make 2 legs and end at 0.3.
        // For an endless tween the number is meaningless, and the test below leaves it out.
        const int legs = pingPong ? 2 * repeats : repeats;
        // A duration of 0 completes even an endless tween, which also keeps the division below
        // from dividing by zero.
        if (duration <= 0 || (repeats != endless && played + timeTolerance >= duration * legs)) {
            Complete();
            return;
        }
        // With a duration of 0.2, 0.3 seconds played give 1.5. A ping-pong tween is then on its
        // way back and shows 2 - 1.5 = 0.5; a looping one has wrapped round to 0.5 of its second
        // run.
        const double position = std::fmod(std::max(played, 0.0) / duration, pingPong ? 2 : 1);
        Guarded([&] { Show(curve.valueForProgress(position > 1 ? 2 - position : position)); });
    }

    void Complete()
    {
        // From here on a cancel is too late: completion calls often restart the very animation that they end.
        if (!IsRunning() || std::exchange(completing, true))
            return;
        Guarded([&] {
            // There and back ends where it began. A tween completed during its delay gets here
            // too, and `Show` then reads its start value first.
            Show(curve.valueForProgress(pingPong ? 0 : 1));
            // The list is taken out first, so a listener added by one of these calls is not
            // called. The check stops the rest when a listener has ended the tween, for instance
            // by destroying its owner.
            for (const auto& listener : std::exchange(onComplete, {})) {
                if (IsRunning())
                    listener();
            }
        });
        Succeed();
    }

    double duration = 0;
    double delay = 0;
    int repeats = 1;
    bool pingPong = false;
    bool inRealTime = false;
    bool completing = false;
    // Left at 0 and 1, these make `onUpdate` receive the eased progress itself.
    double fromValue = 0;
    double toValue = 1;
    QEasingCurve curve;
    std::function<Apply()> begin;
    std::function<void(double)> onUpdate;
    std::vector<std::function<void()>> onComplete;

private:
    void Show(double progress)
    {
        // Used up by the first call, so the start value is read once and later loops start from
        // that same value.
        if (begin)
            apply = std::exchange(begin, nullptr)();
        if (apply)
            apply(progress);
        if (onUpdate && IsRunning())
            onUpdate(std::lerp(fromValue, toValue, progress));
    }

    // Turns an exception from a callback into the failure of this tween, so that the others in the
    // round still advance.
    template <class Step>
    void Guarded(Step step)
    {
        try {
            step();
        } catch (...) {
            Fail(std::current_exception());
        }
    }

    double elapsed = 0;
    Apply apply;
};

Tween Tween::Start(const QObject* owner, double seconds, std::function<Apply()> begin)
{
    Tween tween;
    tween.state = std::make_shared<State>();
    tween.state->duration = seconds;
    tween.state->begin = std::move(begin);
    if (!owner) { // The target is gone already, as if it had gone a moment later.
        // The handle still has a state, so the chain methods work on it. `begin` may have captured
        // the null target, but it never runs, because `Advance` and `Complete` are reached with a
        // running tween only.
        tween.state->Cancel();
        return tween;
    }
    tween.state->RunFor(owner);
    PerRun<Running>().tweens.push_back(tween);
    return tween;
}

template <class Read, class Write, class T>
Tween Tween::Towards(const QObject* owner, Read read, Write write, T to, double seconds)
{
    // `read` runs when `begin` is called, not here. The blend is written out because `std::lerp`
    // takes no points or sizes; from 1 to 0 at progress 0.25 it writes 0.75.
    return Start(owner, seconds, [=]() -> Apply {
        return [write, to, from = read()](double progress) { write(from * (1 - progress) + to * progress); };
    });
}

Tween Tween::Value(const QObject* owner, double from, double to, double seconds)
{
    auto tween = Start(owner, seconds, nullptr);
    tween.state->fromValue = from;
    tween.state->toValue = to;
    return tween;
}

Tween Tween::Color(const QObject* owner, QColor from, QColor to, double seconds, std::function<void(QColor)> apply)
{
    return Start(owner, seconds, [from, to, apply = std::move(apply)]() -> Apply {
        return [=](double progress) { apply(Mix(from, to, progress)); };
    });
}

Tween Tween::DelayedCall(const QObject* owner, double seconds, std::function<void()> call)
{
    return Start(owner, seconds, nullptr).OnComplete(std::move(call));
}

Tween Tween::Alpha(QQuickItem* item, double to, double seconds)
{
    return Towards(item, [=] { return item->opacity(); }, [=](double alpha) { item->setOpacity(alpha); }, to, seconds);
}

Tween Tween::Scale(QQuickItem* item, double to, double seconds)
{
    return Towards(item, [=] { return item->scale(); }, [=](double scale) { item->setScale(scale); }, to, seconds);
}

Tween Tween::Rotate(QQuickItem* item, double to, double seconds)
{
    return Towards(
        item, [=] { return item->rotation(); }, [=](double angle) { item->setRotation(angle); }, to, seconds);
}

Tween Tween::RotateBy(QQuickItem* item, double degrees, double seconds)
{
    return Start(item, seconds, [=]() -> Apply {
        // Relative to the rotation found when the delay is over: from 30, turning by 90 ends at
        // 120.
        return [=, from = item->rotation()](double progress) { item->setRotation(from + degrees * progress); };
    });
}

Tween Tween::Size(Node* node, QSizeF to, double seconds)
{
    return Towards(node, [=] { return node->size(); }, [=](QSizeF size) { node->Resize(size); }, to, seconds);
}

Tween Tween::Move(Node* node, QPointF to, double seconds)
{
    return Towards(
        node, [=] { return node->AnchoredPosition(); }, [=](QPointF position) { node->SetAnchoredPosition(position); },
        to, seconds);
}

Tween Tween::MoveX(Node* node, double to, double seconds)
{
    // Reads y afresh at each write, so that a `MoveY` on the same node can run alongside.
    return Towards(
        node, [=] { return node->AnchoredPosition().x(); },
        [=](double x) { node->SetAnchoredPosition({x, node->AnchoredPosition().y()}); }, to, seconds);
}

Tween Tween::MoveY(Node* node, double to, double seconds)
{
    return Towards(
        node, [=] { return node->AnchoredPosition().y(); },
        [=](double y) { node->SetAnchoredPosition({node->AnchoredPosition().x(), y}); }, to, seconds);
}

std::vector<Tween> Tween::AllOf(const QObject* owner)
{
    // A copy, since cancelling or completing may run code that starts tweens and so changes the
    // running list.
    std::vector<Tween> owned;
    std::ranges::copy_if(PerRun<Running>().tweens, std::back_inserter(owned),
                         [owner](const Tween& tween) { return tween.IsRunning() && tween.state->Owner() == owner; });
    return owned;
}

void Tween::CancelAll(const QObject* owner)
{
    std::ranges::for_each(AllOf(owner), &Tween::Cancel);
}

void Tween::CompleteAll(const QObject* owner)
{
    std::ranges::for_each(AllOf(owner), &Tween::Complete);
}

Tween Tween::Ease(Platform::Ease ease) const
{
    return Ease(CurveOf(ease));
}

// Like the other chain methods, this needs a tween from one of the factories; a default-built one
// has no state to write to.
Tween Tween::Ease(const QEasingCurve& curve) const
{
    state->curve = curve;
    return *this;
}

Tween Tween::Delay(double seconds) const
{
    state->delay = std::max(seconds, 0.0);
    return *this;
}

Tween Tween::Loop(int count) const
{
    state->repeats = count;
    return *this;
}

Tween Tween::PingPong(int count) const
{
    state->pingPong = true;
    return Loop(count);
}

Tween Tween::InRealTime() const
{
    state->inRealTime = true;
    return *this;
}

Tween Tween::OnUpdate(std::function<void(double)> listener) const
{
    state->onUpdate = std::move(listener);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> listener) const
{
    if (listener)
        state->onComplete.push_back(std::move(listener));
    return *this;
}

bool Tween::IsRunning() const
{
    // A tween making its completion calls already counts as ended here, so `Cancel`, `CancelAll`
    // and `CompleteAll` pass it by.
    return state && state->IsRunning() && !state->completing;
}

void Tween::Cancel() const
{
    if (IsRunning())
        state->Cancel();
}

void Tween::Complete() const
{
    // A completion call may destroy the object that holds this handle, so the state is kept until
    // the calls are done.
    if (const auto keepAlive = state)
        keepAlive->Complete();
}

Task<> Tween::AsTask() const
{
    return Task<>(state);
}

void Tween::AdvanceAll(double realDeltaTime)
{
    auto& tweens = PerRun<Running>().tweens;
    // Callbacks may start tweens, which would invalidate iterators into the live list. Those new
    // ones first move in the next stage. Each is checked again here, as an earlier callback may
    // have cancelled it.
    for (const auto snapshot = tweens; const Tween& tween : snapshot) {
        if (tween.IsRunning())
            tween.state->Advance(tween.state->inRealTime ? realDeltaTime : Clock::DeltaTime());
    }
    // Released only once the list is in order: letting go of a tween's callbacks may start another tween.
    const auto firstEnded = std::ranges::stable_partition(tweens, &Tween::IsRunning).begin();
    const std::vector<Tween> ended(firstEnded, tweens.end());
    tweens.erase(firstEnded, tweens.end());
}

} // namespace Platform
