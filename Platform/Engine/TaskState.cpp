/*
 * Runs the life of a task from start to its single end. RunFor() enters it in a registry that
 * keeps it alive, Await() parks its coroutine until a child ends, and OnAwaitedEnded() resumes or
 * cancels it. Success, failure and cancellation all pass through End(), which releases the
 * coroutine before it tells the listeners.
 */
#include "Platform/Engine/TaskState.h"

#include "Platform/Engine/FramePhases.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"

#include <map>
#include <utility>

namespace Platform {
namespace {

using Detail::TaskState;

struct Registry {
    std::map<std::uint64_t, std::shared_ptr<TaskState>> running;
    std::vector<std::weak_ptr<TaskState>> failed;
    std::uint64_t nextId = 0;
};

// Outlives the runs, because tasks end while the values of a run are being destroyed, and the process itself, which
// may exit while tasks still run.
Registry& Tasks()
{
    static auto* registry = new Registry;
    return *registry;
}

// Created with the first task of a run. As clean-ups run in reverse, tasks are cancelled before
// the values created earlier are destroyed.
struct CancelAtEndOfRun {
    ~CancelAtEndOfRun() { CancelAllTasks(); }
};

} // namespace

void CancelTasksOf(const QObject* owner)
{
    // Collected first, because Cancel() erases from the map and may run code that starts or ends
    // other tasks.
    std::vector<std::shared_ptr<TaskState>> owned;
    for (const auto& [id, task] : Tasks().running) {
        if (task->Owner() == owner)
            owned.push_back(task);
    }
    for (const auto& task : owned)
        task->Cancel();
}

void CancelAllTasks()
{
    // Starts again from the front each time, since destructors may add or remove tasks.
    while (!Tasks().running.empty())
        Tasks().running.begin()->second->Cancel();
}

std::size_t RunningTaskCount()
{
    return Tasks().running.size();
}

namespace Detail {

TaskState::~TaskState()
{
    LogIfUnobserved();
}

void TaskState::RunFor(const QObject* newOwner)
{
    PerRun<CancelAtEndOfRun>();
    owner = newOwner;
    runningId = Tasks().nextId++;
    Tasks().running.emplace(*runningId, shared_from_this());
    if (owner)
        ownerDestroyed = QObject::connect(owner, &QObject::destroyed, [this] { Cancel(); });
}

void TaskState::Succeed()
{
    End(Status::Succeeded);
}

void TaskState::Fail(std::exception_ptr exception)
{
    // A coroutine cancelled while it executes can still throw later. Its waiters have already been
    // told, so the exception goes straight to the log.
    if (!IsRunning()) {
        Log::Exception(exception);
        return;
    }
    failure = std::move(exception);
    Tasks().failed.push_back(weak_from_this());
    End(Status::Failed);
}

void TaskState::Cancel()
{
    End(Status::Cancelled);
}

void TaskState::End(Status outcome)
{
    if (!IsRunning())
        return;
    // The registry may hold the last reference, which the erasure below drops.
    const auto keepAlive = shared_from_this();
    // Set before any outside code runs, so that a nested call to End() returns at once.
    status = outcome;
    QObject::disconnect(ownerDestroyed);
    if (runningId)
        Tasks().running.erase(*runningId);
    Unwind();
    for (const auto& listener : std::exchange(endListeners, {}))
        listener();
}

void TaskState::Unwind()
{
    // A nested task stops with its caller, unless it works for another owner or somebody else waits for it too.
    const auto child = std::exchange(awaited, nullptr);
    // One listener is this task's own, added in Await(); a second means that somebody else waits.
    // Without a `runningId`, as with a promise's task, the child is left alone.
    if (child && child->runningId && child->owner == owner && child->endListeners.size() <= 1)
        child->Cancel();
    if (suspended)
        std::exchange(suspended, nullptr).destroy();
}

void TaskState::OnEnd(std::function<void()> listener)
{
    if (IsRunning())
        endListeners.push_back(std::move(listener));
    else
        listener();
}

bool TaskState::Await(std::coroutine_handle<> coroutine, std::shared_ptr<TaskState> child)
{
    const bool childCancelled = child && child->status == Status::Cancelled;
    // No child, or one that has succeeded or failed, lets a running coroutine go straight on to
    // the result.
    if (IsRunning() && !childCancelled && !(child && child->IsRunning()))
        return false;

    // After a cancellation the coroutine's frame may hold the last reference, and Unwind()
    // destroys that frame.
    const auto keepAlive = shared_from_this();
    suspended = coroutine;
    awaited = std::move(child);
    if (!IsRunning()) {
        Unwind();
        // The coroutine is gone by now; false would resume it.
        return true;
    }
    // Both members are set before this, because a child already cancelled calls the listener
    // immediately. The weak reference avoids a cycle, as this state owns `awaited`.
    awaited->OnEnd([weakSelf = weak_from_this()] {
        if (const auto self = weakSelf.lock())
            self->OnAwaitedEnded();
    });
    return true;
}

void TaskState::OnAwaitedEnded()
{
    if (!IsRunning())
        return;
    if (std::exchange(awaited, nullptr)->status == Status::Cancelled)
        Cancel();
    else {
        const FramePhases::Measured measured(owner);
        // Cleared before resuming, so that a cancellation from inside the coroutine does not
        // destroy the executing frame.
        std::exchange(suspended, nullptr).resume();
    }
}

void TaskState::RethrowFailure()
{
    failureObserved = true;
    if (failure)
        std::rethrow_exception(failure);
}

void TaskState::LogIfUnobserved()
{
    // The frame's pass and the destructor both come here; the exchange lets only the first one
    // log.
    if (failure && !std::exchange(failureObserved, true))
        Log::Exception(failure);
}

void TaskState::LogUnobservedFailures()
{
    for (const auto& weakTask : std::exchange(Tasks().failed, {})) {
        if (const auto task = weakTask.lock())
            task->LogIfUnobserved();
    }
}

} // namespace Detail
} // namespace Platform
