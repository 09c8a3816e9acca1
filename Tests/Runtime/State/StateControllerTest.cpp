/*
 * Moves between small states and services made up for the tests, and reads the outcome from the
 * transition's result and the enter and exit lines in the log. A state is current as soon as it is
 * set, but it is entered once the services it names are usable. The tests hold back, start or
 * break those services, or set another state meanwhile, to see whether the entry still takes
 * place.
 */
#include "Platform/Engine/Engine.h"
#include "Runtime/State/BaseState.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;

namespace {

class Water : public BaseService<Water> {
public:
    bool dry = false;

protected:
    // This is no coroutine, so the exception leaves the call itself and is not kept in a returned
    // task. Whoever calls it must catch it there.
    Task<> SetupInternal() override { return dry ? throw std::runtime_error("the well is dry") : Completed(); }
};

class Kettle : public BaseService<Kettle> {};

class Resting : public BaseState {};

class Brewing : public BaseState {
protected:
    // Ties the entry to Kettle, which gives a test control over the moment of entry.
    std::vector<IService*> RequiredServices() const override { return {&Kettle::instance()}; }
};

/// Leaves from inside its own entry.
class Passing : public BaseState {
public:
    void OnEnter() override
    {
        BaseState::OnEnter();
        MoveTo<Resting>();
        // The state has already been replaced here but its entry is still running, so the object
        // must live on until OnEnter returns.
        Debug::Log("still alive", this);
    }
};

using StateControllerTest = Testing::EngineTest;

TEST_F(StateControllerTest, TheCurrentStateIsEnteredAgainOnlyByForce)
{
    EXPECT_TRUE(StateController::SetState<Passing>().Result());
    EXPECT_EQ(Logged("Passing : still alive"), 1);
    const Ref<BaseState> first = StateController::CurrentState();

    // Passing has already moved on to Resting, so this asks for the current state: it answers
    // false, and nothing is left or entered.
    EXPECT_FALSE(StateController::SetState<Resting>().Result());
    EXPECT_EQ(Logged("Resting : Exit"), 0);

    EXPECT_TRUE(StateController::SetState<Resting>(true).Result());
    Frames(1);
    EXPECT_EQ(Logged("Resting : Exit"), 1);
    EXPECT_EQ(Logged("Resting : Enter State"), 2);
    // The forced change made a new Resting. The old one is gone a frame later, and a reference to
    // it then reads as empty.
    EXPECT_FALSE(first);
}

TEST_F(StateControllerTest, AStateIsCurrentAtOnceButEnteredWhenItsServicesAreUsable)
{
    const Task<bool> transition = StateController::SetState<Brewing>();
    Wait(1);
    EXPECT_TRUE(StateController::IsIn<Brewing>());
    EXPECT_EQ(Logged("Enter State"), 0);

    Kettle::instance().InitializeService({}).Forget();
    EXPECT_TRUE(Await(transition));
    EXPECT_EQ(Logged("Brewing : Enter State"), 1);
}

TEST_F(StateControllerTest, AnOvertakenTransitionEntersNothing)
{
    const Task<bool> overtaken = StateController::SetState<Brewing>();
    // Resting takes over while Brewing still waits for Kettle. Starting Kettle afterwards must not
    // bring Brewing back, so the one entry in the log is that of Resting.
    StateController::SetState<Resting>().Forget();
    Kettle::instance().InitializeService({}).Forget();
    Frames(3);

    EXPECT_FALSE(overtaken.Result());
    EXPECT_EQ(Logged("Enter State"), 1);
}

TEST_F(StateControllerTest, AStateThatCanNeverBeEnteredNamesTheServiceAtFault)
{
    ExpectLog("the well is dry");
    ExpectLog("The service Water could not be started.");
    bool quit = false;
    Engine::Current().QuitRequested.Subscribe(AppOwner(), [&] { quit = true; });
    Water::instance().dry = true;
    // Kettle is made to depend on Water, whose start then fails, so Kettle waits for good and
    // Brewing can never be entered. The message must name Water, the cause, and not Kettle, which
    // the state asked for.
    Kettle::instance().InitializeService({&Water::instance()}).Forget();
    Water::instance().InitializeService({}).Forget();

    EXPECT_FALSE(Await(StateController::SetState<Brewing>()));

    EXPECT_EQ(Kettle::instance().Status(), ServiceStatus::WaitingForDependencies);
    EXPECT_TRUE(Reads("The service Water could not be started."));
    Shot("service-unavailable");
    Tap("system-0");
    EXPECT_TRUE(quit);
}

} // namespace
