#pragma once

#include "Platform/Engine/Task.h"

#include <functional>
#include <limits>
#include <vector>

// A wait is checked once per frame, from the next frame on, in the order in which the waits began. It lasts only as
// long as somebody holds or awaits it, so its condition may refer to the awaiter's locals and members.

namespace Platform {

Task<> NextFrame();
/// Ends after this frame's layout.
Task<> EndOfFrame();
/// The same, or at a pause that comes first. A paused app ends no frame, and a phone may stop it at any moment: what is
/// gathered over a frame to be written waits for this.
Task<> EndOfFrameOrPause();
/// Game time. Waits at least one frame.
Task<> WaitSeconds(double seconds);
Task<> WaitRealSeconds(double seconds);
/// Fails with whatever the condition throws.
Task<> WaitUntil(std::function<bool()> condition);
Task<> WaitWhile(std::function<bool()> condition);

namespace Detail {

using TaskStates = std::vector<std::shared_ptr<TaskState>>;

Task<> WhenAll(TaskStates tasks);
Task<int> WhenAny(TaskStates tasks);
Task<bool> WithTimeout(std::shared_ptr<TaskState> task, double realSeconds);

/// The two stages of a frame at which tasks resume.
void ResumeWaits();
void ResumeEndOfFrameWaits();
/// Ends the waits of `EndOfFrameOrPause` that have begun, in the order in which they began.
void ResumeWaitsForPause();

} // namespace Detail

/// Ends when all have ended, cancelled if one of them was. The first failure ends it at once; the others run on.
template <class... T>
Task<> WhenAll(const Task<T>&... tasks)
{
    return Detail::WhenAll({tasks.SharedState()...});
}

template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks)
{
    Detail::TaskStates states;
    for (const auto& task : tasks)
        states.push_back(task.SharedState());
    return Detail::WhenAll(std::move(states));
}

/// The position of the first task to end, in whatever way. The others run on.
template <class... T>
Task<int> WhenAny(const Task<T>&... tasks)
{
    return Detail::WhenAny({tasks.SharedState()...});
}

/// True when the task ended in time, and then `task.Result()` is there. Otherwise it is cancelled.
template <class T>
Task<bool> WithTimeout(const Task<T>& task, double realSeconds)
{
    return Detail::WithTimeout(task.SharedState(), realSeconds);
}

/// Awaits a task without sharing its cancellation: true when it ran to its end, false when it was cancelled.
template <class T>
Task<bool> Settled(const Task<T>& task)
{
    return Detail::WithTimeout(task.SharedState(), std::numeric_limits<double>::infinity());
}

} // namespace Platform
