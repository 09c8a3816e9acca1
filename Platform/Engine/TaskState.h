#pragma once

#include <QObject>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Platform {

/// Cancels every task and tween of this owner. Destroying the owner does the same, but only after its members are
/// gone: an owner whose tasks hold scope guards, and which is no node or behaviour, calls this first.
void CancelTasksOf(const QObject* owner);
void CancelAllTasks();
/// How many coroutines and tweens are running.
std::size_t RunningTaskCount();

namespace Detail {

/// What the handles of one task share: how it ended, who waits for it and, for a coroutine, where it stands.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    virtual ~TaskState();

    /// Keeps the task alive without a handle, until it ends or `newOwner` (none: the app) does.
    void RunFor(const QObject* newOwner);
    const QObject* Owner() const { return owner; }

    Status GetStatus() const { return status; }
    bool IsRunning() const { return status == Status::Running; }

    void Succeed();
    void Fail(std::exception_ptr exception);
    void Cancel();

    /// Calls `listener` when the task ends in any way.
    void OnEnd(std::function<void()> listener);
    /// Throws what the task failed with. A failure that nobody asks for is logged.
    void RethrowFailure();
    /// Logs the failures of this frame that nobody has asked for.
    static void LogUnobservedFailures();

    /// Suspends `coroutine`, which this state belongs to, until `child` ends. False when it can go on at once.
    bool Await(std::coroutine_handle<> coroutine, std::shared_ptr<TaskState> child);

private:
    void End(Status outcome);
    void OnAwaitedEnded();
    void Unwind();
    void LogIfUnobserved();

    Status status = Status::Running;
    const QObject* owner = nullptr;
    QMetaObject::Connection ownerDestroyed;
    std::optional<std::uint64_t> runningId;
    std::exception_ptr failure;
    bool failureObserved = false;
    std::vector<std::function<void()>> endListeners;
    /// Empty while the coroutine executes, which is what keeps it from being destroyed under its own feet.
    std::coroutine_handle<> suspended;
    std::shared_ptr<TaskState> awaited;
};

template <class T>
struct ResultState : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

} // namespace Detail
} // namespace Platform
