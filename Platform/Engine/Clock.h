#pragma once

#include <chrono>
#include <cstdint>

/// The app's one source of time. Durations are in seconds.
namespace Platform::Clock {

using TimePoint = std::chrono::system_clock::time_point;

inline constexpr double fixedDeltaTime = 0.02;

/// Game time at the start of this frame. It follows the time scale and stands still while the app is paused.
double Time();
/// Game time between the previous frame and this one.
double DeltaTime();
/// Time since the run began, whatever the time scale.
double RealTime();
std::int64_t FrameCount();
TimePoint UtcNow();

void SetTimeScale(double scale);

/// Detaches the clock from the machine's: it reads `now`, and from here on only frames move it.
/// Calling it again makes the date jump.
void StepByHandFrom(TimePoint now);
bool IsSteppedByHand();

/// Begins a frame `elapsed` real seconds after the previous one. For the frame loop.
void Advance(double elapsed);
/// Lets real time pass without a frame, as it does while the app is paused.
void Skip(double elapsed);

} // namespace Platform::Clock
