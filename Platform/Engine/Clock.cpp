/*
 * Keeps two times for each run: game time, which a frame moves by a capped and scaled step, and
 * stepped time, which takes the full elapsed seconds from both `Advance` and `Skip`. `RealTime`
 * and `UtcNow` read the machine's clocks until `StepByHandFrom` sets an origin, and from then on
 * they follow stepped time.
 */
#include "Platform/Engine/Clock.h"

#include "Platform/Engine/PerRun.h"

#include <algorithm>
#include <optional>

namespace Platform::Clock {
namespace {

using Seconds = std::chrono::duration<double>;

// After a stall, animations go on from where they were instead of jumping to their end.
constexpr double longestDeltaTime = 1.0 / 3;

struct State {
    double time = 0;
    double deltaTime = 0;
    double timeScale = 1;
    double steppedTime = 0;
    std::int64_t frameCount = 0;
    std::optional<TimePoint> steppedOrigin;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

TimePoint::duration SteppedDuration()
{
    return std::chrono::round<TimePoint::duration>(Seconds(PerRun<State>().steppedTime));
}

} // namespace

double Time()
{
    return PerRun<State>().time;
}

double DeltaTime()
{
    return PerRun<State>().deltaTime;
}

double RealTime()
{
    const auto& state = PerRun<State>();
    return state.steppedOrigin ? state.steppedTime : Seconds(std::chrono::steady_clock::now() - state.start).count();
}

std::int64_t FrameCount()
{
    return PerRun<State>().frameCount;
}

TimePoint UtcNow()
{
    const auto& origin = PerRun<State>().steppedOrigin;
    return origin ? *origin + SteppedDuration() : std::chrono::system_clock::now();
}

void SetTimeScale(double scale)
{
    PerRun<State>().timeScale = std::max(scale, 0.0);
}

void StepByHandFrom(TimePoint now)
{
    // Stepped time may be above zero already, so it is taken off: with 5 s stepped, the origin
    // lies 5 s before `now`, and `UtcNow` returns `now`.
    PerRun<State>().steppedOrigin = now - SteppedDuration();
}

bool IsSteppedByHand()
{
    return PerRun<State>().steppedOrigin.has_value();
}

void Advance(double elapsed)
{
    auto& state = PerRun<State>();
    // The cap comes before the scale: a 2 s stall at scale 2 moves game time by 2/3 s, while
    // stepped time takes the whole 2 s.
    state.deltaTime = std::min(elapsed, longestDeltaTime) * state.timeScale;
    state.time += state.deltaTime;
    state.steppedTime += elapsed;
    ++state.frameCount;
}

void Skip(double elapsed)
{
    PerRun<State>().steppedTime += elapsed;
}

} // namespace Platform::Clock
