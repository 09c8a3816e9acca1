/*
 * Provides awaitable waits and ends them at fixed stages of a frame. Most are built by `Polled`,
 * which queues a check that `ResumeWaits` runs once per frame until it ends its state; the
 * end-of-frame waits have no check and simply succeed at their stage or, if they asked for it, at
 * a pause. The returned task owns the wait, while the queues hold weak references.
 */
#include "Platform/Engine/Waits.h"

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/PerRun.h"

#include <algorithm>

namespace Platform {
namespace {

using Detail::ResultState;
using Detail::TaskState;

// Frames add up to 0.19999999999999998 where 0.2 is meant.
constexpr double timeTolerance = 1e-6;

class Wait {
public:
    virtual ~Wait() = default;
    /// Ends the wait if it is over. True while it goes on.
    virtual bool Poll() = 0;

    // A wait begun in frame 10 is first checked in frame 11, even if frame 10 has yet to reach
    // `ResumeWaits`. `NextFrame` relies on this, as its condition is true from the start.
    const std::int64_t firstFrame = Clock::FrameCount() + 1;
};

struct EndOfFrameWait {
    std::weak_ptr<TaskState> state;
    bool endsAtPause;
};

struct Queues {
    // Weak, so that a wait whose task has been dropped expires, and its condition is not called
    // with dangling references.
    std::vector<std::weak_ptr<Wait>> update;
    std::vector<EndOfFrameWait> endOfFrame;
};

Task<> EndOfFrameWaiting(bool endsAtPause)
{
    auto wait = std::make_shared<ResultState<void>>();
    PerRun<Queues>().endOfFrame.push_back({wait, endsAtPause});
    return Task<>(std::move(wait));
}

/// `check` ends the state that it is given once the wait is over.
template <class T, class Check>
Task<T> Polled(Check check)
{
    struct PolledWait : ResultState<T>, Wait {
        explicit PolledWait(Check waitCheck) : check(std::move(waitCheck)) {}

        bool Poll() override
        {
            try {
                if (this->IsRunning())
                    check(*this);
            } catch (...) {
                this->Fail(std::current_exception());
            }
            // Also false for a wait cancelled since its last check, which then leaves the queue
            // unasked.
            return this->IsRunning();
        }

        Check check;
    };
    auto wait = std::make_shared<PolledWait>(std::move(check));
    PerRun<Queues>().update.push_back(wait);
    return Task<T>(std::move(wait));
}

template <class T>
void Answer(ResultState<T>& wait, T result)
{
    // Stored first, since `Succeed` may resume the awaiter, which reads it.
    wait.result = result;
    wait.Succeed();
}

bool IsRunning(const std::shared_ptr<TaskState>& task)
{
    // A missing state counts as ended, and below as not cancelled.
    return task && task->IsRunning();
}

bool IsCancelled(const std::shared_ptr<TaskState>& task)
{
    return task && task->GetStatus() == TaskState::Status::Cancelled;
}

/// A failure ends `wait` at once: by its next check, the failure would have been logged as one that nobody asked for.
template <class T>
Task<T> FailingWith(const Detail::TaskStates& tasks, Task<T> wait)
{
    for (const auto& task : tasks) {
        if (!task)
            continue;
        // The wait is held weakly, so that a long task does not keep it alive after its awaiter
        // has gone. Once it has ended, later failures no longer touch it.
        task->OnEnd([ended = task.get(), weakWait = std::weak_ptr(wait.SharedState())] {
            const auto waiting = weakWait.lock();
            try {
                if (IsRunning(waiting))
                    ended->RethrowFailure();
            } catch (...) {
                waiting->Fail(std::current_exception());
            }
        });
    }
    return wait;
}

} // namespace

Task<> NextFrame()
{
    return WaitUntil([] { return true; });
}

Task<> EndOfFrame()
{
    return EndOfFrameWaiting(/*endsAtPause=*/false);
}

Task<> EndOfFrameOrPause()
{
    return EndOfFrameWaiting(/*endsAtPause=*/true);
}

Task<> WaitSeconds(double seconds)
{
    // The end is fixed when this is called, not when it is awaited: 0.5 seconds asked for at 4.0
    // end in the first frame at 4.5. Zero or less ends in the next frame.
    return WaitUntil([end = Clock::Time() + seconds] { return Clock::Time() + timeTolerance >= end; });
}

Task<> WaitRealSeconds(double seconds)
{
    return WaitUntil([end = Clock::RealTime() + seconds] { return Clock::RealTime() + timeTolerance >= end; });
}

Task<> WaitUntil(std::function<bool()> condition)
{
    return Polled<void>([condition = std::move(condition)](TaskState& wait) {
        if (condition())
            wait.Succeed();
    });
}

Task<> WaitWhile(std::function<bool()> condition)
{
    return WaitUntil(std::not_fn(std::move(condition)));
}

namespace Detail {

Task<> WhenAll(TaskStates tasks)
{
    const auto check = [tasks](TaskState& wait) {
        // An empty list succeeds at the first check: none is running and none was cancelled.
        if (std::ranges::none_of(tasks, IsRunning))
            std::ranges::any_of(tasks, IsCancelled) ? wait.Cancel() : wait.Succeed();
    };
    return FailingWith(tasks, Polled<void>(check));
}

Task<int> WhenAny(TaskStates tasks)
{
    return Polled<int>([tasks = std::move(tasks)](ResultState<int>& wait) {
        // Of several tasks that ended since the last check, the first in the list is reported, not
        // the earliest. An empty list gives no answer.
        if (const auto ended = std::ranges::find_if_not(tasks, IsRunning); ended != tasks.end())
            Answer(wait, static_cast<int>(ended - tasks.begin()));
    });
}

Task<bool> WithTimeout(std::shared_ptr<TaskState> task, double realSeconds)
{
    const auto check = [task, end = Clock::RealTime() + realSeconds](ResultState<bool>& wait) {
        // Comes before the test for the end, so that a task cancelled here can be answered with
        // false in the same check. With an infinite timeout it never applies.
        if (IsRunning(task) && Clock::RealTime() + timeTolerance >= end)
            task->Cancel();
        if (!IsRunning(task))
            Answer(wait, !IsCancelled(task));
    };
    return FailingWith({task}, Polled<bool>(check));
}

void ResumeWaits()
{
    // The count is taken up front, which leaves waits added in this round for the next. Ended ones
    // are only reset in the loop, as erasing them there would shift the indices.
    auto& waits = PerRun<Queues>().update;
    // By index, since a task that resumes appends its next wait.
    for (std::size_t index = 0, count = waits.size(); index < count; ++index) { // NOLINT(modernize-loop-convert)
        const auto wait = waits[index].lock();
        if (wait && Clock::FrameCount() >= wait->firstFrame && !wait->Poll())
            waits[index].reset();
    }
    std::erase_if(waits, [](const auto& wait) { return wait.expired(); });
}

void ResumeEndOfFrameWaits()
{
    // Taken out first: a task that loops on `EndOfFrame` queues up again while resuming, and that
    // wait belongs to the next frame.
    for (const auto& wait : std::exchange(PerRun<Queues>().endOfFrame, {})) {
        if (const auto state = wait.state.lock())
            state->Succeed();
    }
}

void ResumeWaitsForPause()
{
    auto& queue = PerRun<Queues>().endOfFrame;
    std::vector<EndOfFrameWait> kept;
    for (const auto& wait : std::exchange(queue, {})) {
        if (!wait.endsAtPause)
            kept.push_back(wait);
        else if (const auto state = wait.state.lock())
            state->Succeed();
    }
    // What began to wait meanwhile comes after what was there before.
    kept.insert(kept.end(), queue.begin(), queue.end());
    queue = std::move(kept);
}

} // namespace Detail
} // namespace Platform
