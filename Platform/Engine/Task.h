#pragma once

#include "Platform/Engine/TaskState.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Platform {

/// A copyable handle of work that may take several frames: a coroutine, a wait, a tween or a promise.
///
/// A coroutine starts at once and runs on without its handle. Its owner is `this`, or a first parameter that points
/// to a `QObject`, or else the app. It is cancelled when its owner is destroyed, when what it awaits is cancelled, and
/// when a task of the same owner that awaits it is cancelled. A cancelled coroutine never resumes: its locals are
/// destroyed, so clean-up belongs in a scope guard. One that is cancelled while it executes stops at its next
/// `co_await`. An exception reaches whoever awaits the task, or else the log.
template <class T = void>
class [[nodiscard]] Task {
public:
    using State = Detail::ResultState<T>;

    /// No task: not running, and finished for whoever awaits it.
    Task() = default;
    explicit Task(std::shared_ptr<State> sharedState) : state(std::move(sharedState)) {}

    bool IsRunning() const { return state && state->IsRunning(); }
    bool IsCancelled() const { return Is(State::Status::Cancelled); }
    bool HasSucceeded() const { return Is(State::Status::Succeeded); }

    void Cancel() const
    {
        if (state)
            state->Cancel();
    }

    /// Says that nobody is going to wait for this task.
    void Forget() const {}

    /// The result of a task that has ended; throws what it failed with.
    T Result() const
    {
        if (state)
            state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if (!state || !state->result)
                throw std::logic_error("The task has no result");
            if constexpr (std::is_copy_constructible_v<T>)
                return *state->result;
            else
                return std::move(*state->result);
        }
    }

    const std::shared_ptr<State>& SharedState() const { return state; }

    bool await_ready() const noexcept { return false; }
    template <class CoroutinePromise>
    bool await_suspend(std::coroutine_handle<CoroutinePromise> caller) const
    {
        return caller.promise().state->Await(caller, state);
    }
    T await_resume() const { return Result(); }

private:
    bool Is(Detail::TaskState::Status status) const { return state && state->GetStatus() == status; }

    std::shared_ptr<State> state;
};

/// Completes a task by hand, such as from a callback. The first answer counts. When the last copy of a promise goes
/// without an answer, its task is cancelled.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(shared->state); }
    bool IsPending() const { return shared->state->IsRunning(); }

    /// Whoever awaits the task resumes inside this call.
    template <class... Value>
    void SetResult(Value&&... value) const
    {
        if (!IsPending())
            return;
        shared->state->result.emplace(std::forward<Value>(value)...);
        shared->state->Succeed();
    }

    /// Calls `listener` if the task is cancelled, so that the work behind it can stop.
    void OnCancelled(std::function<void()> listener) const
    {
        shared->state->OnEnd([state = shared->state.get(), listener = std::move(listener)] {
            if (state->GetStatus() == Detail::TaskState::Status::Cancelled)
                listener();
        });
    }

private:
    struct Shared {
        std::shared_ptr<Detail::ResultState<T>> state = std::make_shared<Detail::ResultState<T>>();
        ~Shared() { state->Cancel(); }
    };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

inline Task<> Completed()
{
    const Promise<> promise;
    promise.SetResult();
    return promise.GetTask();
}

template <class T>
Task<T> Completed(T value)
{
    const Promise<T> promise;
    promise.SetResult(std::move(value));
    return promise.GetTask();
}

namespace Detail {

inline const QObject* OwnerAmong()
{
    return nullptr;
}

template <class First, class... Rest>
const QObject* OwnerAmong(const First& first, const Rest&...)
{
    if constexpr (std::is_convertible_v<const First*, const QObject*>)
        return &first;
    else if constexpr (std::is_convertible_v<const First&, const QObject*>)
        return first;
    else
        return nullptr;
}

template <class T>
struct CoroutineBase {
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_resume() const noexcept {}

        // The locals go first, so that whoever resumes sees the effects of their destructors.
        template <class CoroutinePromise>
        void await_suspend(std::coroutine_handle<CoroutinePromise> coroutine) const noexcept
        {
            const auto ended = std::move(coroutine.promise().state);
            const auto exception = std::move(coroutine.promise().failure);
            coroutine.destroy();
            exception ? ended->Fail(exception) : ended->Succeed();
        }
    };

    template <class... Parameters>
    explicit CoroutineBase(const Parameters&... parameters)
    {
        state->RunFor(OwnerAmong(parameters...));
    }

    Task<T> get_return_object() const { return Task<T>(state); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();
    std::exception_ptr failure;
};

template <class T>
struct Coroutine : CoroutineBase<T> {
    using CoroutineBase<T>::CoroutineBase;
    void return_value(T value) { this->state->result.emplace(std::move(value)); }
};

template <>
struct Coroutine<void> : CoroutineBase<void> {
    using CoroutineBase::CoroutineBase;
    void return_void() const {}
};

template <class... Parameters>
inline constexpr bool outlivesSuspension = true;

template <class First, class... Rest>
inline constexpr bool outlivesSuspension<First, Rest...> =
    (!std::is_reference_v<Rest> && ...) &&
    (!std::is_reference_v<First> || std::is_base_of_v<QObject, std::remove_cvref_t<First>> ||
     std::is_empty_v<std::remove_cvref_t<First>>);

} // namespace Detail
} // namespace Platform

template <class T, class... Parameters>
struct std::coroutine_traits<Platform::Task<T>, Parameters...> {
    static_assert(Platform::Detail::outlivesSuspension<Parameters...>,
                  "A coroutine takes its arguments by value, captures nothing, and is a member only of a QObject");
    using promise_type = Platform::Detail::Coroutine<T>;
};
