/*
 * Checks that start-up refuses damaged settings with a telling message, and that values derived
 * from settings come out as expected. Tests that damage files call UseOwnSettings first, which
 * copies the shipped settings to a temporary folder and restarts on it. That restart still sees
 * intact files; the test then edits the copy, and the change shows at the next Launch or when a
 * value is read. The last test needs no files and parses its JSON directly.
 */
#include "Platform/Data/Json.h"
#include "Platform/Device/Installation.h"
#include "Runtime/CrossPromotion/CrossPromoteAppObject.h"
#include "Runtime/Customization/CustomStoreRemoteConfig.h"
#include "Runtime/Launch.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/Utilities/Versioning.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;
using namespace testing;

namespace {

class SettingsAssetsTest : public Testing::EngineTest {
protected:
    /// Restarts on a copy of the shipped settings.
    Folder UseOwnSettings()
    {
        const Folder shipped = Folder(Installation::ContentFolder("yatzy")).Subfolder("Settings");
        Folder copy = Folder(content.path()).Subfolder("Settings");
        // Writing every shipped file again also repairs what an earlier case in the same test has
        // broken.
        for (const QString& name : shipped.Files())
            copy.Write(name, shipped.Read(name));
        // The folder has to be set before Restart for the new run to use it.
        setup.contentFolder = content.path();
        Restart();
        return copy;
    }

    // Deletes its folder when the fixture is destroyed.
    QTemporaryDir content;
};

TEST_F(SettingsAssetsTest, ABrokenAssetStopsStartUpWithItsName)
{
    struct Case {
        QString file;
        // No text means that the file is deleted.
        std::optional<QString> text;
        std::string named;
    };
    const std::vector<Case> cases{
        {"ProjectSettings", std::nullopt, "\"ProjectSettings\""},
        {"ProjectSettings", "{}", "lacks the reference"},
        {"DPISettings", std::nullopt, "\"DPISettings\""},
        {"RemoteConfigDefault", "{\"RCVL_VERSION\": ", "\"RemoteConfigDefault\""},
        {"GameSettings", R"({"statsToShow": ["Luck"]})", "\"GameSettings\""},
        {"AppOptions", R"({"items": [{"kind": "Colour"}]})", "\"AppOptions\""},
    };
    for (const auto& [file, text, named] : cases) {
        const Folder settings = UseOwnSettings();
        text ? settings.WriteText(file + ".json", *text) : settings.Remove(file + ".json");
        EXPECT_THAT([] { Launch(); }, ThrowsMessage<SettingsError>(HasSubstr(named)));
    }
}

TEST_F(SettingsAssetsTest, TheVersionFilesLoseOnlyTheirLineBreaksAndMayBeMissing)
{
    const Folder settings = UseOwnSettings();
    settings.WriteText("SDKVersion.txt", "\n2.3.1 \r\n");
    settings.Remove("AppBuildNumber.txt");

    // The line breaks go but the trailing space stays; it disappears later, when the version is
    // parsed.
    EXPECT_EQ(ProjectSettings::Instance().sdkVersion, "2.3.1 ");
    EXPECT_EQ(Versioning::SDKVersion().ToString(), "2.3.1(0)");
    EXPECT_EQ(Versioning::GetBuildNumber(), "0");
}

TEST_F(SettingsAssetsTest, DerivedNames)
{
    const auto game = FromJson<GameSettings>(R"({"leaderboardStatistic": "GamesWon", "leaderboardResetPeriods": 10})");
    EXPECT_THAT(game.GetAllLeaderboards(), ElementsAre("GamesWon", "GamesWon_Daily", "GamesWon_Monthly"));

    const auto app = FromJson<CrossPromotion::CrossPromoteAppObject>(R"({"AppName": "KTR Word Garden"})");
    // The key leaves out the leading KTR and the spaces.
    EXPECT_EQ(app.LocalizedText().key, "VL_CrossPromo_WordGarden");

    const auto store = FromJson<Customization::CustomStoreRemoteConfig>(R"({"Avatars": {"BundleName": "Faces",
        "Variants": [{"VariantName": "Fox"}, {"VariantName": "Owl", "Remote": true}]}})");
    ASSERT_EQ(store.Categories().size(), 1);
    EXPECT_THAT(store.Categories()[0].VariantNames(), ElementsAre("Fox", "Owl"));
    // Fox is not marked as remote, so it is left out; bundle and variant names come out in lower
    // case.
    EXPECT_THAT(store.AllRemoteBundles(store.Avatars), ElementsAre(Pair("faces", "owl")));
}

} // namespace
