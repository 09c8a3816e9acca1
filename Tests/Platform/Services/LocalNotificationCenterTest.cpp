/*
 * Checks the notification centre's schedule: replacing a long series quickly, cancelling and
 * replacing single entries, and finding the same schedule after a restart. The tests reach the
 * centre through Center(), time their notifications with Later() and read the result back through
 * Scheduled() or Ids(). Changes are stored by a later frame or as the centre closes, so the tests
 * either let time pass with Wait() or go straight to Restart().
 */
#include "Platform/Services/Notifications/NotificationCenter.h"
#include "Platform/Services/Services.h"
#include "Tests/Support/EngineTest.h"

#include <chrono>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

class LocalNotificationCenterTest : public Testing::EngineTest {
protected:
    static NotificationCenter& Center()
    {
        // Fetched and given its channels again on each call, so a call after Restart() can send at
        // once.
        NotificationCenter& center = Services::Get<NotificationCenter>();
        center.RegisterChannel({.id = "Default"});
        center.RegisterChannel({.id = "Silent", .importance = NotificationImportance::None});
        return center;
    }

    SystemNotification Later(int minutes, const QString& title = {}) const
    {
        return {.title = title, .fireTime = tomorrow.AddMinutes(minutes)};
    }

    static std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (const SentNotification& sent : Center().Scheduled())
            ids.push_back(sent.id);
        return ids;
    }

    // In local time, as the app schedules them, so that the conversions to UTC count too.
    const DateTime tomorrow = DateTime::Now().AddDays(1);
};

TEST_F(LocalNotificationCenterTest, ALongSeriesIsReplacedWithoutDelayAndOutlastsTheRun)
{
    constexpr int count = 30'000;
    const auto replaceSeries = [this] {
        NotificationCenter& center = Center();
        center.CancelAllScheduled();
        // Sent latest first, so the entry sent last, minute 1, has to come out at the front of the
        // schedule.
        for (int minute = count; minute > 0; --minute)
            center.Send(Later(minute), "Default", std::nullopt);
    };

    const auto start = std::chrono::steady_clock::now();
    replaceSeries();
    Wait(0.1);
    replaceSeries();
    Wait(0.1);
    // Each of these passes took seconds while a send looked through the whole schedule and wrote on its own.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    Restart();
    const std::vector<SentNotification> scheduled = Center().Scheduled();
    ASSERT_THAT(scheduled, SizeIs(count));
    EXPECT_EQ(scheduled.front().notification.fireTime, Later(1).fireTime);
    // Cancelling does not start the ids over: the second pass hands out 30,001 to 60,000, and
    // minute 1 is its last send.
    EXPECT_EQ(scheduled.front().id, 2 * count);
}

TEST_F(LocalNotificationCenterTest, WhatIsCancelledOrReplacedInAFrameIsStoredSo)
{
    NotificationCenter& center = Center();
    const int kept = center.Send(Later(1), "Default", std::nullopt);
    const int cancelled = center.Send(Later(2), "Default", std::nullopt);
    const int replaced = center.Send(Later(3, "old"), "Default", std::nullopt);
    center.CancelScheduled(cancelled);
    center.Send(Later(4, "new"), "Default", replaced);
    // Sending to the channel of importance None under a scheduled id takes that entry away, so
    // kept is absent from the ids below.
    center.Send(Later(5), "Silent", kept);
    const int added = center.Send(Later(6), "Default", std::nullopt);
    EXPECT_THAT(Ids(), ElementsAre(replaced, added));

    Restart(); // Within the same frame: the last writes go out as the centre closes.
    EXPECT_THAT(Ids(), ElementsAre(replaced, added));
    EXPECT_EQ(Center().Scheduled().front().notification.title, "new");

    Center().CancelAllScheduled();
    // An id the caller chooses is used as given, though no send has handed it out.
    Center().Send(Later(7), "Default", 50);
    Wait(0.1);
    Restart();
    EXPECT_THAT(Ids(), ElementsAre(50));
}

} // namespace
} // namespace Platform
