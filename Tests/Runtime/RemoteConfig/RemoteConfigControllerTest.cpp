/*
 * Checks which source a remote-config value comes from and how its text is turned into a bool, a
 * number, an enum or a structure. Defaults come in with the service's setup, so the tests that
 * read values call SetUpService first. Cloud values and debug overrides are then laid on top, or
 * OverrideDefault puts a text straight under a key. A text that cannot be read gives the caller's
 * fallback, and the tests choose fallbacks that make this visible.
 */
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Platform/Services/Cloud/Cloud.h"
#include "Platform/Services/Cloud/RemoteConfiguration.h"
#include "Platform/Services/Services.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Game/Condition.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;
using enum RCVorlaneInternal;

namespace {

using Config = RemoteConfigController;

class RemoteConfigControllerTest : public Testing::EngineTest {
protected:
    // The task is not awaited, yet the tests read values on the next line, so the defaults must be
    // in place when this call returns.
    static void SetUpService() { Config::instance().InitializeService({}).Forget(); }

    // RCVL_VERSION is a mere carrier for the texts here. A refused text shows as the fallback, so
    // the fallback must differ from what a wrong reading would give: "1" is tried against false,
    // and "0" against true.
    template <class T>
    static void ExpectReadings(T fallback, const std::vector<std::pair<QString, T>>& cases)
    {
        for (const auto& [text, expected] : cases) {
            Config::OverrideDefault(RCVL_VERSION, text);
            EXPECT_EQ(Config::GetRCValueForGeneric(RCVL_VERSION, fallback), expected) << text.toStdString();
        }
    }
};

TEST_F(RemoteConfigControllerTest, ShippedDefaultsReplaceBuiltInOnesOnceTheServiceIsSetUp)
{
    // The shipped values are replaced before the setup, which is when they are merged over the
    // built-in ones.
    ProjectSettings::Instance().remoteConfigDefault.parameters = FromJson<std::map<QString, RawJson>>(
        R"({"RCVL_AI_DEFAULT_LEVEL": "", "RCG_UNDO_TIMER": 4, "RCVL_RATE_US_REPEAT_INTERVAL": [2, 5], "OTHER": 1})");
    EXPECT_EQ(Config::GetRCValue(RCVL_ABTEST_GROUP), std::nullopt);

    SetUpService();

    // The shipped set above does not name this key, so its built-in value stays.
    EXPECT_EQ(Config::GetRCValueStr(RCVL_ABTEST_GROUP, "x"), "Default");
    // The shipped empty text does replace the built-in level, and as it is no number the caller's
    // 9 comes back.
    EXPECT_EQ(Config::GetRCValueForGeneric(RCVL_AI_DEFAULT_LEVEL, 9), 9);
    EXPECT_EQ(Config::GetRCValueForGeneric(RCGameKeys::RCG_UNDO_TIMER, 0), 4);
    EXPECT_EQ(Config::GetRCValueForStruct<std::vector<int>>(RCVL_RATE_US_REPEAT_INTERVAL), (std::vector{2, 5}));
    EXPECT_EQ(Config::GetRCValue("OTHER"), std::nullopt);
    using Probabilities = std::map<QString, std::map<QString, int>>;
    EXPECT_EQ(Config::GetRCValueForStruct<Probabilities>(RCVL_ADS_PROBA).at("New_User").at("I5"), 100);
}

TEST_F(RemoteConfigControllerTest, DebugOverridesWinOverTheCloudWhichWinsOverDefaults)
{
    SetUpService();
    Await(
        Services::Get<Cloud>().Configuration().SetDefaults({{"RCVL_AI_LEVELS_COUNT", "7"}, {"RCVL_ABTEST_GROUP", ""}}));
    // The override is there from the start but has no effect until the build counts as a debug
    // build, so the same key reads 7, then 5, then 3.
    ProjectSettings::Instance().debugRemoteConfigOverrides.Set(RCVL_AI_LEVELS_COUNT, "3");
    const auto levels = [] { return Config::GetRCValueForGeneric(RCVL_AI_LEVELS_COUNT, 0); };

    EXPECT_EQ(levels(), 7);
    EXPECT_EQ(Config::GetRCValueStr(RCVL_ABTEST_GROUP, "x"), "x") << "An empty cloud value hides the default";
    // While the cache is pending the cloud's 7 is passed over, which uncovers the default of 5.
    FirebaseManager::SetCacheStatus(FirebaseCacheStatus::PENDING);
    EXPECT_EQ(levels(), 5);
    DebugController::SetIsDebugBuild(true);
    EXPECT_EQ(levels(), 3);
}

TEST_F(RemoteConfigControllerTest, PlainValuesAreReadStrictlyAndWhateverTheLocale)
{
    SetUpService();
    // The default locale belongs to the whole process, so the guard puts it back for later tests
    // even if this one ends by an exception.
    const auto restoreLocale = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
    // German writes a decimal comma and groups thousands with a dot, so a reader that followed the
    // locale would take "0,25" and misread "0.25".
    QLocale::setDefault(QLocale("de_DE"));

    ExpectReadings(false, {{" TRUE ", true}, {"1", false}, {"", false}});
    ExpectReadings(true, {{"False", false}, {"0", true}});
    // Spaces, a sign and three hexadecimal notations are accepted: "0x1F" is 16 + 15 = 31.
    // 2147483648 is one more than an int holds and 0x100000000 needs 33 bits, so both give the 7
    // and are not cut down to fit.
    ExpectReadings(7, {{" -12 ", -12},
                       {"+3", 3},
                       {"0x1F", 31},
                       {"#ff", 255},
                       {"&H10", 16},
                       {"12.5", 7},
                       {"1,000", 7},
                       {"2147483648", 7},
                       {"0x", 7},
                       {"0x100000000", 7}});
    ExpectReadings(7.0, {{"0.25", 0.25}, {" -1e2", -100}, {"0,25", 7}, {"1,000.5", 7}, {"nan", 7}, {"inf", 7}});
    using enum ConditionType;
    ExpectReadings(NONE, {{"GAMESTAT", GAMESTAT}, {"gamestat", NONE}, {"2", NONE}});
}

TEST_F(RemoteConfigControllerTest, JsonThatIsEmptyNullOrBrokenGivesTheFallback)
{
    SetUpService();
    ExpectLog("RCVL_VERSION");
    const auto read = [](const QString& text) {
        Config::OverrideDefault(RCVL_VERSION, text);
        return Config::GetRCValueForObject(RCVL_VERSION, Condition{.Param = "fallback"}).Param;
    };

    EXPECT_EQ(read(R"({"Param": "given"})"), "given");
    // An empty object is still an object: it gives a Condition with an empty Param, not the
    // fallback.
    EXPECT_EQ(read("{}"), "");
    EXPECT_EQ(read(""), "fallback");
    EXPECT_EQ(read("null"), "fallback");
    EXPECT_EQ(Logged("RCVL_VERSION"), 0);
    EXPECT_EQ(read("{not json"), "fallback");
    // One member of the wrong type spoils the whole object, so the readable "half" is not kept.
    // This text and the one before it are logged once each, which makes the 2 below, while empty
    // and null texts stay silent.
    EXPECT_EQ(read(R"({"Param": "half", "Type": []})"), "fallback");
    EXPECT_EQ(Logged("RCVL_VERSION"), 2);
}

TEST_F(RemoteConfigControllerTest, EveryShippedDefaultHasAKnownKey)
{
    // A key found in neither enum cannot be asked for by name in the code, so a misspelt one would
    // otherwise go unnoticed.
    for (const auto& [key, value] : ProjectSettings::Instance().remoteConfigDefault.parameters)
        EXPECT_TRUE(ParseEnum<RCVorlaneInternal>(key) || ParseEnum<RCGameKeys>(key)) << key.toStdString();
}

} // namespace
