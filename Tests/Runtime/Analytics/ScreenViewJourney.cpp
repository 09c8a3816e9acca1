/*
 * Drives the app through its screens and checks the analytics events that come out. An opened
 * window must report a load duration, while a screen named in the Firestore blacklist must report
 * nothing, yet still be counted in the local statistics. Both tests start at home and look events
 * up by name, "screen_view_" plus the screen.
 */
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Support/Journey.h"
#include "Tests/Support/ReportedEvents.h"

#include <QRegularExpression>

using namespace Vorlane;
using testing::IsEmpty;
using testing::SizeIs;

namespace Testing {
namespace {

using ScreenViewJourney = Journey;

TEST_F(ScreenViewJourney, AWindowMadeToBeShownReportsHowLongItTookToLoad)
{
    StartAtHome();
    Tap("home-GameSettings");
    Wait(1);
    const auto views = ReportedEvents("screen_view_settings");
    ASSERT_THAT(views, SizeIs(1));
    // One or two digits, a dot and exactly three decimals: "0.250" matches, "0.25" and "100.000"
    // do not.
    EXPECT_TRUE(
        QRegularExpression(R"(^\d{1,2}\.\d{3}$)").match(QString::fromStdString(views[0]["duration"])).hasMatch())
        << views[0].dump();

    Tap("btnClose");
    Wait(1);
    EXPECT_FALSE(ReportedEvents("screen_view_home").back().contains("duration")) << "a scene is no window";
}

TEST_F(ScreenViewJourney, TheShippedBlacklistStopsTheScreensItNames)
{
    StartAtHome();
    const auto read =
        FirebaseManager::ProjectFirestore().Collection("analytics").Document("screenview_blacklist").Get();
    WaitFor([&] { return !read.IsRunning(); });
    const QStringList blacklist = read.Result().TextList("screenviews").value();
    // An empty list would let the loop below pass without checking a single screen.
    ASSERT_THAT(blacklist, testing::Not(IsEmpty()));

    for (const QString& screen : blacklist) {
        EXPECT_THAT(ReportedEvents("screen_view_" + screen), IsEmpty())
            << screen.toStdString() << " is reported before the list is read";
        UserData::userStats().RegisterScreenDisplay(screen);
        EXPECT_THAT(ReportedEvents("screen_view_" + screen), IsEmpty()) << screen.toStdString();
        // The local count rises although no event is sent, which shows that the call was carried
        // out.
        EXPECT_GE(UserData::userStats().GetScreenViewCount(screen), 1) << screen.toStdString();
    }
}

} // namespace
} // namespace Testing
