/*
 * Checks how texts are chosen, formatted and shown as the language changes. Each test packages or
 * publishes its own small files, starts the controller and then applies languages. What the tests
 * expect rests on a chain of fallbacks: a later source goes before an earlier one, English fills
 * gaps, and the key itself stands in when no source has a text.
 */
#include "Platform/Services/Local/LocalFaults.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Localization/LocalizationCommon.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Tests/Support/ServiceTest.h"

namespace Vorlane {
namespace {

class LocalizationTest : public Testing::ServiceTest {
protected:
    void Package(const QString& name, const QString& json)
    {
        content.WriteText("Packaged/languages/" + name + ".json", json);
    }

    void Start(const QString& languages = R"(["en", "fr"])")
    {
        // The list of languages has to be set before the controller starts.
        RemoteConfigController::OverrideDefault("RCVL_LOCALIZATION_CONFIG", languages);
        StartServices<LocalizationController>();
        Frames(10);
    }

    void Apply(const QString& code) { Await(LocalizationController::ApplyLanguage(code, true)); }

    static QString Text(const LocalizationKeyGroup& key) { return LocalizationController::GetString(key); }
    // Joins the texts with spaces, so that one comparison covers a whole list. The list is taken
    // by value, since its keys are overwritten.
    static QString Texts(QStringList keys)
    {
        for (QString& key : keys)
            key = Text(key);
        return keys.join(' ');
    }
};

TEST_F(LocalizationTest, EachSourceLiesOverTheOnesBeforeIt)
{
    Package("vllocalization_en", R"({"a": "en", "english": "en"})");
    Package("vllocalization_fr", R"({"a": "1", "b": "1", "english": "fr"})");
    Package("gmlocalization_fr", R"({"b": "2", "c": "2"})");
    content.Publish("localization/fr", R"({"c": "3", "d": "3", "english": 7})", "Vorlane");
    content.Publish("localization/fr", R"({"d": "4", "e": "4"})");
    content.Publish("localization_dev/fr", R"({"e": "5", "f": "5"})", "Vorlane");
    content.Publish("localization_dev/fr", R"({"f": "6"})");
    const QStringList keys{"a", "b", "c", "d", "e", "f", "english"};
    Start();

    // Without the cloud only the two packaged files count, so c is 2, and d, e and f are answered
    // with their own keys.
    Await(LocalizationController::ApplyLanguage(SystemLanguage::French, false));
    EXPECT_EQ(Texts(keys), "1 2 2 d e f fr");
    Apply("fr");
    // The published files now lie on top: c becomes 3, and d is 4 because the second publication
    // covers the first. The number 7 is no text, yet it hides the French "fr", so English answers
    // with "en".
    EXPECT_EQ(Texts(keys), "1 2 3 4 4 f en");
    DebugController::SetIsDebugBuild(true);
    Apply("fr");
    // Only a debug build reads the localization_dev documents, which turn e from 4 into 5 and f
    // from its bare key into 6.
    EXPECT_EQ(Texts(keys), "1 2 3 4 5 6 en");
}

TEST_F(LocalizationTest, ATextThatDoesNotFormatIsAnsweredAsItIsStored)
{
    content.Publish("localization/en", R"({"hi": "Hi {0} {{}}", "brace": "a { b", "huge": "{0,999999999}"})");
    // Before the start there are no texts, so the key comes back and the log says why.
    EXPECT_EQ(Text("hi"), "hi");
    EXPECT_EQ(Logged("Not Initialized. Returning default value for hi"), 1);
    Start();

    // The argument is inserted as it is and not formatted again, so its {1} survives, while the
    // stored {{}} becomes {}.
    EXPECT_EQ(Text({"hi", {"{1}"}}), "Hi {1} {}");
    EXPECT_EQ(Logged("format error"), 0);
    // Without an argument for {0} the formatting fails, and the stored text is given back with its
    // doubled braces.
    EXPECT_EQ(Texts({"hi", "brace"}), "Hi {0} {{}} a { b");
    EXPECT_EQ(Text({"huge", {"x"}}), "{0,999999999}");
    EXPECT_EQ(Logged("Localized Text format error. Key: 'hi' || Arguments count: 0"), 1);
}

TEST_F(LocalizationTest, BadSourcesAreLoggedAndTheOthersStillCount)
{
    // An array where an object belongs spoils this file alone, and the second packaged file still
    // gives its text.
    Package("vllocalization_fr", "[]");
    Package("gmlocalization_fr", R"({"a": "file"})");
    content.Publish("localization/fr", R"({"a": "cloud"})");
    ExpectLog("Refused the language code '../x'");
    ExpectLog("RemoteDocumentLanguage fr : failed to get content (Unavailable)");
    AllowLog("The cloud did not answer");
    AllowLog("LocalizationController : ");
    Start(R"(["en", "../x", "fr"])");

    // Set after the start, so that it meets the reading of French. The packaged "file" then
    // answers where the cloud would have given "cloud".
    LocalFaults().insert(Fault::DocumentRead);
    Apply("fr");
    EXPECT_EQ(Text("a"), "file");
    EXPECT_EQ(LocalizationController::AvailableLanguages(), QStringList({"en", "fr"}));
}

TEST_F(LocalizationTest, TheFirstRunTakesTheDevicesLanguageAndLaterOnesOnlyOfferIt)
{
    Package("vllocalization_de", R"({"a": "de"})");
    Package("vllocalization_fr", R"({"a": "fr"})");
    // The second pass starts with a French phone but keeps German, because the language taken at
    // the first run is remembered across Restart.
    for (const char* locale : {"de-AT", "fr_CA"}) {
        setup.profile.locale = locale;
        Restart();
        Start(R"(["en", "de", "fr"])");
        EXPECT_EQ(Text("a"), "de") << locale;
    }

    // The phone is still set to French, which the app offers but does not use, so the player is
    // asked. Accepting applies it.
    LocalizationController::TryPromptToAddUsersLanguage();
    WaitFor([&] { return Reads("available in French"); });
    Tap("option-Accept");
    WaitFor([] { return Text("a") == "fr"; });
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageWhileItHasAKey)
{
    Package("gmlocalization_en", R"({"score": "{0} points", "lead": "{0} ahead"})");
    Package("gmlocalization_fr", R"({"score": "{0} pts", "lead": "+{0}"})");
    Start();
    auto* label = Build(R"(LocalizedText { key: "score"; args: ["5"] })")->GetComponent<LocalizedText>();
    EXPECT_EQ(label->Text(), "5 points");
    EXPECT_EQ(Logged("format error"), 0);

    Apply("fr");
    EXPECT_EQ(label->Text(), "5 pts");
    // Only the key changes; the argument 5 is kept, which gives "+5" in French.
    label->Set("lead");
    label->SetActive(false);
    Apply("en");
    // A hidden label keeps its old text through the change of language, and catches up when it is
    // activated.
    EXPECT_EQ(label->Text(), "+5");
    label->SetActive(true);
    EXPECT_EQ(label->Text(), "5 ahead");

    // A forced text lets go of the key, so the next language no longer touches it.
    label->ForceText("forced");
    Apply("fr");
    EXPECT_EQ(label->Text(), "forced");
}

TEST_F(LocalizationTest, ANameForAScreenReaderFollowsTheLanguageThoughItIsNeverShown)
{
    Package("gmlocalization_en", R"({"menu": "Menu"})");
    Package("gmlocalization_fr", R"({"menu": "Menu principal"})");
    // Built hidden before there is a language, as the top bar is.
    auto* name =
        Build(R"(LocalizedText { key: "menu"; active: false; forScreenReader: true })")->GetComponent<LocalizedText>();
    Start();
    EXPECT_EQ(name->Text(), "Menu");
    Apply("fr");
    EXPECT_EQ(name->Text(), "Menu principal");
}

TEST_F(LocalizationTest, EveryKeyThatTheCodeNamesHasAnEnglishText)
{
    Start();
    const auto check = [](const auto& keys) {
        // A key without a text is answered with its own name, which is what the comparison looks
        // for. Three arguments cover placeholders up to {2}; a higher one would be logged as a
        // format error and caught below.
        for (const auto key : keys)
            EXPECT_NE(Text({key, {"0", "1", "2"}}), ToString(key));
    };
    check(EnumValues<VL_Localization_Key>());
    check(EnumValues<GM_Localization_Key>());
    EXPECT_EQ(Logged("format error"), 0);
}

TEST_F(LocalizationTest, LocalesMapToIsoCodes)
{
    // Chinese is split by region into simplified and traditional script, Norwegian nb becomes no,
    // and a language that is not supported, such as hi, or not known at all, such as xx, falls
    // back to English.
    for (const auto& [locale, code] : std::map<QString, QString>{{"ko-KR", "ko"},
                                                                 {"zh-CN", "zh-Hans"},
                                                                 {"zh-TW", "zh-Hant"},
                                                                 {"nb-NO", "no"},
                                                                 {"hi-IN", "en"},
                                                                 {"xx", "en"}}) {
        // The locale belongs to the phone's profile and takes effect with the restart.
        setup.profile.locale = locale;
        Restart();
        EXPECT_EQ(LocalizationController::SystemLanguageISO(), code);
    }
    EXPECT_EQ(static_cast<int>(LocalizationCommon::IsoCodeToLanguage("ko")), 23);
    EXPECT_EQ(LocalizationCommon::LanguageToIso(SystemLanguage::Unknown), "en");
}

} // namespace
} // namespace Vorlane
