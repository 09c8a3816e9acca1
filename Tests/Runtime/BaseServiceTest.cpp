/*
 * Drives two scripted services through the start-up of BaseService and checks status, waits,
 * announcements and log on the way. A test replaces the set-up or the initialization by a step
 * that finishes at once, waits for a promise or throws, and so decides when the service may move
 * on. A service becomes usable after the first step and initialized after the second, and a
 * dependant waits only for the first.
 */
#include "Runtime/BaseService.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;

namespace {

// Passing the derived type gives each service an instance of its own, so Kitchen and Waiter share
// no state.
template <class Self>
class ScriptedService : public BaseService<Self> {
public:
    std::function<Task<>()> setUp = [] { return Completed(); };
    std::function<Task<>()> initialize = [] { return Completed(); };

protected:
    Task<> SetupInternal() override { return setUp(); }
    Task<> InitializeInternal() override { return initialize(); }
};

class Kitchen : public ScriptedService<Kitchen> {};
class Waiter : public ScriptedService<Waiter> {};

// An ordinary function, not a coroutine, so it throws straight into its caller before there is a
// task to hold the failure.
Task<> Break()
{
    throw std::runtime_error("no power");
}

class BaseServiceTest : public Testing::EngineTest {
protected:
    Kitchen& kitchen = Kitchen::instance();
    Waiter& waiter = Waiter::instance();
};

TEST_F(BaseServiceTest, StepsThatDoNotWaitRunInsideTheCallAndOnlyOnce)
{
    // Starts as true, so that the check for false also proves that the event was raised. It is
    // raised before the service counts as usable.
    bool usableWhenAnnounced = true;
    kitchen.OnReadyToUse.Subscribe(&kitchen, [&] { usableWhenAnnounced = kitchen.IsUsable(); });

    EXPECT_TRUE(kitchen.InitializeService({}).HasSucceeded());
    kitchen.InitializeService({}).Forget();

    EXPECT_FALSE(usableWhenAnnounced);
    EXPECT_TRUE(kitchen.IsUsable() && kitchen.IsInitialized());
    QStringList lines;
    for (const auto& line : Phone().PeekLog())
        lines.append(line.text);
    EXPECT_THAT(lines, testing::ElementsAre("Kitchen : Usable (0.000)", "Kitchen : Initializing (0.000)",
                                            "Kitchen : Initialized (0.000)",
                                            "Service Initialized. Initialization request ignored."));

    // Even for a service that is usable already, the wait takes a frame to end.
    const Task<> wait = kitchen.WaitUntilUsable();
    EXPECT_TRUE(wait.IsRunning());
    Frames(1);
    EXPECT_TRUE(wait.HasSucceeded());
}

TEST_F(BaseServiceTest, ADependantIsSetUpOnceItsDependencyIsUsable)
{
    const Promise<> kitchenSetUp;
    const Promise<> kitchenInitialized;
    kitchen.setUp = [&] { return kitchenSetUp.GetTask(); };
    kitchen.initialize = [&] { return kitchenInitialized.GetTask(); };
    // The dependant is started first, while its dependency has not begun.
    waiter.InitializeService({&kitchen}).Forget();
    kitchen.InitializeService({}).Forget();

    // 75.3 seconds are a minute and 15.3 seconds, and the log shows only the 15.
    Wait(75.3);
    EXPECT_EQ(waiter.Status(), ServiceStatus::WaitingForDependencies);
    kitchenSetUp.SetResult();
    Frames(1);

    EXPECT_EQ(waiter.Status(), ServiceStatus::Initialized);
    // The second promise is still open, which did not hold up the dependant.
    EXPECT_EQ(kitchen.Status(), ServiceStatus::Initializing);
    EXPECT_EQ(Logged("Kitchen : Usable (15."), 1) << "Timed lines drop the minutes";
}

TEST_F(BaseServiceTest, AFailedSetUpLeavesTheServiceUnusableUntilItIsStartedAgain)
{
    ExpectLog("no power");
    kitchen.setUp = Break;
    // Taken before the failing start. It outlives the failure and ends with the second start.
    const Task<> wait = kitchen.WaitUntilUsable();
    // The failure is kept in the service and logged, and awaiting the start does not throw it.
    Await(kitchen.InitializeService({}));
    Wait(1);

    EXPECT_EQ(kitchen.Status(), ServiceStatus::Failure);
    EXPECT_TRUE(kitchen.InitializationException());
    EXPECT_FALSE(kitchen.IsUsable() || kitchen.IsInitialized());
    EXPECT_TRUE(wait.IsRunning());

    kitchen.setUp = [] { return Completed(); };
    Await(kitchen.InitializeService({}));
    Await(wait);
    EXPECT_EQ(kitchen.Status(), ServiceStatus::Initialized);
}

TEST_F(BaseServiceTest, AFailedInitialisationStillEndsTheWaitsForIt)
{
    ExpectLog("no power");
    kitchen.initialize = Break;
    // A failed initialization ends the waits but must not raise this event.
    kitchen.OnInitialized.Subscribe(&kitchen, [] { ADD_FAILURE() << "Announced as initialized"; });

    Await(kitchen.InitializeService({}));
    Await(kitchen.WaitUntilInitialized());

    EXPECT_EQ(kitchen.Status(), ServiceStatus::InitializedWithFailure);
    EXPECT_EQ(Await(Kitchen::GetSafeInstance()), &kitchen);
}

} // namespace
