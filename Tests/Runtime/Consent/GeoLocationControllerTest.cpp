/*
 * Drives the controller that finds out in which country the device is and derives from it which
 * privacy law applies. StartIn goes through a simulated geo service that answers from the device
 * profile, while StartWithAnswer serves a fixed body to try answers that name no country. A
 * located answer is kept encrypted in the GeoData file, and later starts restore it instead of
 * asking. That file outlives a Restart, so a test that needs a fresh request has to remove it or
 * leave it unlocated.
 */
#include "Runtime/Consent/GeoLocationController.h"
#include "Platform/Device/Http.h"
#include "Platform/Services/Geo/LocalGeoService.h"
#include "Runtime/Files/JsonObjectLocalFile.h"
#include "Runtime/Files/LocalFileSettings.h"
#include "Runtime/Files/RijndaelManagedEncryption.h"
#include "Tests/Support/EngineTest.h"

#include <QTcpServer>

using namespace Vorlane;

namespace {

using Geo = GeoLocationController;

class GeoLocationControllerTest : public Testing::EngineTest {
protected:
    void StartService() { Await(Geo::instance().InitializeService({})); }

    void StartIn(const QString& country, const QString& region = {})
    {
        setup.profile.country = country;
        setup.profile.region = region;
        Restart();
        LocalGeoService::Serve();
        StartService();
    }

    void StartWithAnswer(const QByteArray& body)
    {
        Restart();
        Http::ServeLocal("geo", [this, body](const HttpRequest& request) {
            requestedUrl = request.url;
            return HttpResponse{.status = 200, .body = body};
        });
        StartService();
    }

    QString requestedUrl;
};

TEST_F(GeoLocationControllerTest, KnowsWhichPrivacyLawApplies)
{
    // Codes are compared as written, so "us" with "ca" is no match. A region counts only together
    // with its country: "CA" makes a Californian in the US but not in ES.
    const std::vector<std::tuple<QString, QString, bool, bool>> cases{
        {"GB", "", true, false},    {"SE", "", true, false},    {"CH", "", false, false},  {"US", "CA", false, true},
        {"US", "NY", false, false}, {"us", "ca", false, false}, {"ES", "CA", true, false},
    };
    for (const auto& [country, region, european, californian] : cases) {
        // Without this the location found for the previous case would be restored, and the new
        // country never asked for.
        Device::Data().Remove("GeoData");
        StartIn(country, region);
        EXPECT_TRUE(Geo::IsLocated());
        EXPECT_EQ(std::pair(Geo::IsEuropean(), Geo::IsCalifornian()), std::pair(european, californian))
            << country.toStdString();
    }
}

TEST_F(GeoLocationControllerTest, AsksAtEachStartUntilItIsLocatedAndThenNeverAgain)
{
    ExpectLog("HTTP status 404");
    StartIn("");
    EXPECT_FALSE(Geo::IsLocated());
    // A failed search still ends the start normally; being located is a separate question from
    // being initialized.
    EXPECT_EQ(Geo::instance().Status(), ServiceStatus::Initialized);

    StartIn("FR");
    // The third start is in Japan, yet the answer stays European because the France of the second
    // start is restored.
    StartIn("JP");
    EXPECT_TRUE(Geo::IsEuropean());
    EXPECT_EQ(Logged("GeoLocation status: restored"), 1);
    // The field name would be readable here if the file were stored as plain JSON.
    EXPECT_FALSE(Device::Data().ReadText("GeoData").contains("country_code"));
}

TEST_F(GeoLocationControllerTest, StoresWhatIsNotKnownAsNoneAndReadsTheEmptyTextsOfOlderFiles)
{
    const auto stored = [] {
        return RijndaelManagedEncryption::DecryptRijndael(Device::Data().ReadText("GeoData"),
                                                          LocalFileSettings::instance().Salt);
    };
    ExpectLog("HTTP status 404");
    StartIn("");
    EXPECT_EQ(stored(), R"({"country_name":null,"country_code":null,"region":null,"region_code":null,)"
                        R"("continent_code":null,"located":false})");

    // The stored US and CA must win over the DE of the next start, and empty texts in the other
    // fields must not spoil the restore.
    JsonObjectLocalFile<QString>("GeoData", true)
        .Save(QString(R"({"country_name":"","country_code":"US","region":"","region_code":"CA",)"
                      R"("continent_code":"","located":true})"));
    StartIn("DE");
    EXPECT_TRUE(Geo::IsCalifornian());
    EXPECT_EQ(Logged("GeoLocation status: restored"), 1);
}

TEST_F(GeoLocationControllerTest, AnAnswerWithoutACountryIsNoLocation)
{
    ExpectLog("The answer names no country");
    ExpectLog("Exception during location process");
    // The second body claims to be located, but without a country code that claim counts for
    // nothing. None of the four leaves a location behind, so the next round asks again.
    for (const char* body : {"{}", R"({"country_code": "", "located": true})", "null", "<html>"}) {
        StartWithAnswer(body);
        EXPECT_FALSE(Geo::IsLocated()) << body;
    }
    EXPECT_EQ(requestedUrl, "local://geo/json/?key=" + GeoLocationSettings::instance().apikey);
}

TEST_F(GeoLocationControllerTest, ADamagedFileIsReplaced)
{
    AllowLog("GeoData");
    // Text that cannot be loaded costs one logged error; the start then goes on to ask and finds
    // DE.
    Device::Data().WriteText("GeoData", "garbage");

    StartIn("DE");

    EXPECT_EQ(Logged("Exception occured when trying to load GeoData local file json"), 1);
    EXPECT_TRUE(Geo::IsEuropean());
}

TEST_F(GeoLocationControllerTest, GivesASilentServerOneSecondAndNeverLogsTheKey)
{
    // The system accepts the connection for a listening socket, but nobody writes an answer, so
    // only the request's own time limit can end the wait.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    GeoLocationSettings::Edit().url = Format("http://127.0.0.1:{0}/json", silent.serverPort());

    StartService();
    EXPECT_NEAR(Clock::RealTime(), 1, 0.1);
    EXPECT_EQ(Logged("timeout"), 1);

    AllowLog("GeoLocationController");
    // With the port closed, the next request fails instead of waiting for an answer.
    silent.close();
    const Task<> first = Geo::StartLocatingTask({}, 20);
    Await(Geo::StartLocatingTask({}, 20));
    EXPECT_FALSE(first.IsRunning());
    // One search comes from StartService and one from the first StartLocatingTask; a search of its
    // own for the second call would make three.
    EXPECT_EQ(Logged("researching"), 2) << "The second caller joins the first";
    EXPECT_EQ(Logged(GeoLocationSettings::instance().apikey), 0);
}

} // namespace
