/*
 * Checks when coroutine tasks resume, fail and are cancelled, and what becomes of tasks that wait
 * for each other. Worker's coroutines belong to the node they run on and write to a shared trace,
 * where a word means that the code after a wait ran and "~" with the word that the coroutine was
 * unwound. The other tests cover the sources a task can wait for: frames, timers, promises, tweens
 * and events whose listeners change while they are raised.
 */
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Tests/Support/EngineTest.h"

#include <QScopeGuard>

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Worker : public Behaviour {
public:
    // The word is written only if the wait succeeds, "~word" however the coroutine ends, so
    // "~word" alone shows a cancellation. Both parameters are taken by value because the coroutine
    // outlives the call that started it.
    Task<> Note(Task<> awaited, QString word)
    {
        const auto unwound = qScopeGuard([this, word] { trace->append("~" + word); });
        co_await awaited;
        trace->append(word);
    }

    Task<> StopSelf()
    {
        // Waiting first gives the caller time to store the task in routine, which the next line
        // cancels.
        co_await NextFrame();
        routine.Cancel();
        trace->append("still executing");
        // Cancelling does not interrupt code that is running: it goes on to the next co_await and
        // is not resumed there, even though this task is already complete.
        co_await Completed();
        trace->append("resumed");
    }

    Task<> DestroySelf()
    {
        co_await NextFrame();
        Destroy(node());
        trace->append("doomed");
        co_await NextFrame();
        trace->append("resumed");
    }

    Task<> routine;
    QStringList* trace = nullptr;
};

// Turns a failure into a value that can be awaited: true if the task threw a runtime_error, false
// if it ended well. Other exceptions pass through.
template <class T>
Task<bool> Throws(Task<T> task)
{
    try {
        co_await task;
    } catch (const std::runtime_error&) {
        co_return true;
    }
    co_return false;
}

Task<int> FailAfter(Task<> awaited)
{
    co_await awaited;
    throw std::runtime_error("broken");
}

class TaskTest : public Testing::EngineTest {
protected:
    // Each worker gets a node of its own, so destroying one ends only that worker's tasks.
    Worker* NewWorker()
    {
        auto* worker = Node::Create("worker")->AddComponent<Worker>();
        worker->trace = &trace;
        return worker;
    }

    QStringList trace;
};

TEST_F(TaskTest, ResumeInTheOrderInWhichTheyBeganToWait)
{
    Worker* worker = NewWorker();
    worker->Note(EndOfFrame(), "last").Forget();
    worker->Note(WaitUntil([] { return true; }), "first").Forget();
    worker->Note(WaitSeconds(0), "second").Forget();
    // Nothing resumes within the call, not even a wait whose condition already holds or one of
    // zero seconds.
    EXPECT_THAT(trace, IsEmpty());
    Frames(1);
    // The two waits resume in the order they began, each running to its end before the next.
    // EndOfFrame began first but comes after them.
    EXPECT_THAT(trace, ElementsAre("first", "~first", "second", "~second", "last", "~last"));
}

TEST_F(TaskTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot)
{
    Clock::SetTimeScale(0.5);
    const auto game = WaitSeconds(0.2);
    const auto real = WaitRealSeconds(0.2);
    // Twelve frames make 0.2 real seconds. At half speed the same game time takes 24, so it still
    // runs after 12 + 11 and ends with the next.
    Frames(12);
    EXPECT_TRUE(real.HasSucceeded());
    Frames(11);
    EXPECT_TRUE(game.IsRunning());
    Frames(1);
    EXPECT_TRUE(game.HasSucceeded());
}

TEST_F(TaskTest, EndsWithItsOwnerAndTakesItsAwaiterAlong)
{
    Worker* doomed = NewWorker();
    // The trace gets only two entries here, so this condition stays false and the task can end
    // only by cancellation.
    const auto inner = doomed->Note(WaitUntil([doomed] { return doomed->trace->size() > 9; }), "inner");
    const auto outer = NewWorker()->Note(inner, "outer");
    // Settled waits for the end of a task without sharing its fate: it ends normally and yields
    // false for a cancelled one, where outer is cancelled along with it.
    const auto survivor = Settled(inner);
    Destroy(doomed->node());
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("~inner", "~outer"));
    EXPECT_TRUE(outer.IsCancelled());
    EXPECT_FALSE(survivor.Result());
    EXPECT_EQ(RunningTaskCount(), 0);
}

TEST_F(TaskTest, StoppingARoutineStopsItsNestedRoutineButNotAnotherOwnersWork)
{
    Worker* worker = NewWorker();
    // The nested routine has the same owner as its caller, so it is stopped too, and unwound
    // first. In the next line the awaited work belongs to another worker and runs to its end.
    worker->Note(worker->Note(NextFrame(), "nested"), "caller").Cancel();
    worker->Note(NewWorker()->Note(NextFrame(), "service"), "screen").Cancel();
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("~nested", "~caller", "~screen", "service", "~service"));
}

TEST_F(TaskTest, MayStopOrDestroyItselfFromInside)
{
    Worker* worker = NewWorker();
    worker->routine = worker->StopSelf();
    NewWorker()->DestroySelf().Forget();
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("still executing", "doomed"));
    EXPECT_EQ(RunningTaskCount(), 0);
}

TEST_F(TaskTest, AFailureReachesTheAwaiterOrElseTheLog)
{
    EXPECT_THROW(Await(WhenAll(NextFrame(), FailAfter(NextFrame()))), std::runtime_error);
    ExpectLog("broken");
    const int before = Logged("broken");
    // Holding the handle is not awaiting: nobody takes this failure, so it must be logged, once.
    // The count is compared with the one before because other lines may already match.
    const auto keptHandle = FailAfter(Completed());
    Frames(2);
    EXPECT_EQ(Logged("broken"), before + 1);
}

TEST_F(TaskTest, AFailureEndsTheWaitsAroundItAtOnceAndIsNotLoggedAsWell)
{
    // Held but not fulfilled, so WhenAll below can end only through the failure of its other task.
    const Promise<> never;

    // The end of a frame comes after that frame's checks of the waits.
    EXPECT_TRUE(Await(Throws(WhenAll(never.GetTask(), FailAfter(EndOfFrame())))));
    EXPECT_TRUE(Await(Throws(Settled(FailAfter(EndOfFrame())))));
    EXPECT_EQ(Logged("broken"), 0);
}

TEST_F(TaskTest, WhatAnEndedListenerOrTweenHeldMayUseTheEngineAsItGoes)
{
    Event<> event;
    int calls = 0;
    // The pointer is null, yet its deleter still runs when the last copy goes. Captured by a
    // listener or a tween, it calls back into the engine at the moment that listener or tween is
    // discarded.
    const auto subscribesAndTweensAsItGoes = [&] {
        return std::shared_ptr<void>(nullptr, [&](void*) {
            event.Subscribe(AppOwner(), [&] { ++calls; });
            Tween::DelayedCall(AppOwner(), 0, [&] { ++calls; });
        });
    };
    const QObject owner;
    for (int count = 0; count < 2; ++count) {
        event.Subscribe(&owner, [held = subscribesAndTweensAsItGoes()] {});
        Tween::DelayedCall(&owner, 1, [held = subscribesAndTweensAsItGoes()] {});
    }

    // Destroying the listeners runs their deleters, which subscribe to the very event being
    // cleared; CancelAll does the same with the tweens.
    event.Unsubscribe(&owner);
    Tween::CancelAll(&owner);
    Frames(2);
    event.Raise();

    // Two rounds of a listener and a tween make four deleters. Each adds one listener, called by
    // Raise, and one delayed call, run in the frames before: 4 + 4.
    EXPECT_EQ(calls, 8);
}

TEST_F(TaskTest, WhenAnyNamesTheFirstAndATimeOutCancels)
{
    // The result is the position of the task that ended first, counted from 0: the one-second wait
    // is at 1.
    EXPECT_EQ(Await(WhenAny(WaitSeconds(2), WaitSeconds(1))), 1);
    EXPECT_TRUE(Await(WithTimeout(WaitSeconds(1), 2)));

    const Promise<int> late;
    bool told = false;
    late.OnCancelled([&] { told = true; });
    // Running out of time yields false and also cancels the task, which the holder of the promise
    // learns through OnCancelled.
    EXPECT_FALSE(Await(WithTimeout(late.GetTask(), 1)));
    EXPECT_TRUE(told);
}

TEST_F(TaskTest, AnAbandonedPromiseOrACancelledTweenCancelsItsAwaiter)
{
    Worker* worker = NewWorker();
    // The promise is a temporary, gone at the end of this statement without a result, which
    // cancels the task taken from it.
    const auto abandoned = Promise<>().GetTask();
    worker->Note(abandoned, "promise").Forget();
    worker->Note(Tween::Alpha(worker->node(), 0, 1).AsTask(), "tween").Forget();
    Frames(2);
    Tween::CancelAll(worker->node());
    EXPECT_THAT(trace, ElementsAre("~promise", "~tween"));
}

TEST_F(TaskTest, EventListenersMayLeaveJoinAndDieWhileItIsRaised)
{
    auto event = std::make_unique<Event<int>>();
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    const QObject third;
    // On the first raise this listener destroys its own owner and the next listener's, then still
    // uses what it captured. "dead" is therefore not written, and the listener that joins is
    // called only from the second raise on.
    event->Subscribe(first.get(), [&] {
        first.reset();
        second.reset();
        event->Subscribe(&third, [&] { trace.append("joined"); });
    });
    event->Subscribe(second.get(), [&] { trace.append("dead"); });
    event->Subscribe(&third, [&](int value) {
        trace.append(QString::number(value));
        if (value == 3)
            event.reset();
    });
    for (const int value : {1, 2, 3})
        event->Raise(value);
    EXPECT_THAT(trace, ElementsAre("1", "2", "joined", "3"));
}

} // namespace
