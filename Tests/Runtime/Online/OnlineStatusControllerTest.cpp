/*
 * Drives the connection monitor through failing probes and a lost network and compares the events
 * a listener hears, with their order and times. A local handler answers the probes with a status
 * that the tests switch while the monitor runs.
 */
#include "Runtime/Online/OnlineStatusController.h"

#include "Platform/Device/Http.h"
#include "Tests/Support/ServiceTest.h"

namespace Vorlane {
namespace {

using Monitor = OnlineStatusController;
using testing::ElementsAre;

// Keeps the events in order and the clock time of each; an event heard twice keeps its later time.
struct Recorder : QObject, IOnlineStatusListener {
    void OnConnectionLost() override { Note("lost"); }
    void OnConnectionRestored() override { Note("restored"); }
    void OnDisconnected() override { Note("disconnected"); }
    void OnReconnected() override { Note("reconnected"); }

    void Note(const QString& event)
    {
        events.append(event);
        times[event] = Clock::Time();
    }

    QStringList events;
    std::map<QString, double> times;
};

class OnlineStatusControllerTest : public Testing::ServiceTest {
protected:
    // The listener registers before the services start, so it would also hear an event announced
    // during the start. The handler reads probeStatus at each request, so a change takes effect
    // with the next probe.
    void Start()
    {
        Monitor::RegisterListener(&heard);
        StartServices<Monitor>();
        Http::ServeLocal("probe", [this](const HttpRequest&) {
            ++probes;
            return HttpResponse{.status = probeStatus};
        });
    }

    // Looks through everything heard so far and returns at once for an event that has already
    // happened.
    void WaitToHear(const QString& event)
    {
        WaitFor([&] { return heard.events.contains(event); }, event);
    }

    Recorder heard;
    int probeStatus = 200;
    int probes = 0;
};

TEST_F(OnlineStatusControllerTest, TheStableStateFollowsALossAfterThreeSecondsAndAReturnAfterOne)
{
    Start();
    probeStatus = 503;
    WaitToHear("disconnected");
    probeStatus = 200;
    WaitToHear("reconnected");

    EXPECT_THAT(heard.events, ElementsAre("lost", "disconnected", "restored", "reconnected"));
    EXPECT_NEAR(heard.times["disconnected"] - heard.times["lost"], 3, 0.05);
    EXPECT_NEAR(heard.times["reconnected"] - heard.times["restored"], 1, 0.05);
}

TEST_F(OnlineStatusControllerTest, OneFailedProbeIsNoDisconnection)
{
    Start();
    probeStatus = 503;
    WaitToHear("lost");
    probeStatus = 200;
    // The good answer comes within the three seconds that a loss needs to become a disconnection,
    // so the pending change is dropped.
    Wait(5);

    EXPECT_THAT(heard.events, ElementsAre("lost", "restored"));
    EXPECT_EQ(Logged("Reconnection Cancelled"), 1);
}

TEST_F(OnlineStatusControllerTest, LosingTheNetworkDisconnectsAtOnceAndStopsTheProbes)
{
    Start();
    Device::SetOnline(false);
    Frames(2);
    // Without a network there is no delay, and the stable state falls first, the reverse of the
    // order after a failed probe.
    EXPECT_THAT(heard.events, ElementsAre("disconnected", "lost"));
    EXPECT_FALSE(Monitor::NetworkReachable());

    Monitor::UnregisterListener(&heard);
    Wait(3);
    EXPECT_EQ(probes, 0);
    Device::SetOnline(true);
    Wait(1.1);
    EXPECT_TRUE(Monitor::StableConnected());
    // The connection has returned, but the unregistered listener still has just its first two
    // events.
    EXPECT_EQ(heard.events.size(), 2);
}

TEST_F(OnlineStatusControllerTest, StartingOfflineAnnouncesNothing)
{
    AllowOfflineLog();
    Device::SetOnline(false);
    Start();
    Wait(5);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FALSE(Monitor::StableConnected());
}

TEST_F(OnlineStatusControllerTest, TheRefreshTimerHoldsOnlyWhileConnected)
{
    RemoteConfigController::OverrideDefault("RCVL_ONLINE_CONFIG", R"({"ConnectionRefreshTimer": 10})");
    Start();
    Wait(25);
    // One probe every ten seconds: at 10 and 20 s.
    EXPECT_EQ(probes, 2);

    probeStatus = 503;
    WaitToHear("lost");
    Wait(4.5);
    // The third probe fails and reports the loss; from then on they come every second, four within
    // 4.5 s.
    EXPECT_EQ(probes, 3 + 4);
}

} // namespace
} // namespace Vorlane
