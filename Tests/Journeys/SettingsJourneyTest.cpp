/*
 * Changes options in the settings sheet and checks when they are stored, how each kind of option
 * is drawn and how the language is chosen. Most of this goes through taps and a restart of the
 * app; the stand-alone language setting and the skin list are built from a short inline template
 * instead, and their methods are called directly. Options added to ProjectSettings must be in
 * place before the sheet opens, as it draws its rows from that list.
 */
#include "Platform/Device/UrlOpener.h"
#include "Platform/Engine/Stage.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/UI/ModalWindows/StatisticRow.h"
#include "Runtime/UI/Settings/SettingLanguage.h"
#include "Runtime/UI/Settings/SettingSkinsNavigationList.h"
#include "Runtime/VorlaneAdapter.h"
#include "Tests/Support/EditableContent.h"
#include "Tests/Support/InlineTemplate.h"
#include "Tests/Support/Journey.h"

using namespace Vorlane;

namespace Testing {
namespace {

class SettingsJourney : public Journey {
protected:
    void OpenSettings()
    {
        Tap("home-GameSettings");
        Wait(0.5);
    }

    // Appends an option to the project's own list and returns a reference to it. The list shares
    // ownership, so the reference is good as long as the option stays in the list.
    template <class Option>
    static Option& AddOption(const QString& name)
    {
        const auto option = std::make_shared<Option>();
        option->name = name;
        ProjectSettings::Instance().gameOptions.items.push_back(option);
        return *option;
    }
};

TEST_F(SettingsJourney, AChangeIsStoredAtOnce)
{
    StartAtHome();
    OpenSettings();
    Tap("setting-SFX");
    // The power goes off with the sheet still open, so the save made on closing cannot be what
    // stored the change.
    PowerOff();

    StartAtHome();
    EXPECT_EQ(VorlaneAdapter::TryGetOptionValue<bool>("SFX"), false);
    EXPECT_EQ(VorlaneAdapter::TryGetOptionValue<bool>("ExtraYatzy_JockerRule"), true);
}

TEST_F(SettingsJourney, OpeningSavesNothingClosingSavesAllAndThePrivacyLinkSkipsThat)
{
    StartAtHome();
    QStringList saved;
    QStringList opened;
    // Collects one name for each announced save, which lets the test count saves for a single
    // option.
    VorlaneAdapter::OnGameOptionModifiedEvent.Subscribe(&Phone(), [&](const QString& name) { saved.append(name); });
    UrlOpener::Opened.Subscribe(&Phone(), [&](const QString& url) { opened.append(url); });

    OpenSettings();
    ScrollTo("setting-privacy");
    Tap("setting-privacy");
    Wait(0.5);
    EXPECT_EQ(opened.size(), 1);
    // Opening the sheet must not announce the values it loads, and leaving through the link must
    // not save them.
    EXPECT_TRUE(saved.isEmpty());

    OpenSettings();
    Tap("btnClose");
    EXPECT_EQ(saved.count("SFX"), 1);
    EXPECT_EQ(saved.count("ExtraYatzy_JockerRule"), 1);
    Wait(0.5);

    // Starts a fresh count, so that the save of the tap and the save of the closing can be told
    // apart.
    saved.clear();
    OpenSettings();
    Tap("setting-Music");
    EXPECT_EQ(saved.count("Music"), 1) << "A change is announced once";
    Tap("btnClose");
    EXPECT_EQ(saved.count("Music"), 2) << "Closing stores it once more";
    EXPECT_EQ(saved.count("SFX"), 1);
}

TEST_F(SettingsJourney, EachKindOfOptionHasItsDrawer)
{
    StartAtHome();
    AllowLog("GM_GameOption");
    // Replaces the shipped options. The null entry and the plain GameOption have no drawer of
    // their own; they may be reported in the log, but the options after them must still appear.
    ProjectSettings::Instance().gameOptions.items = {nullptr, std::make_shared<GameOption>()};
    auto& even = AddOption<GameOptionInteger>("even");
    even.maxValue = 10;
    even.step = 2;
    auto& fixed = AddOption<GameOptionInteger>("fixed");
    fixed.minValue = 3;
    // A step of 0 gives no grid to snap to. The option is left untouched, and must hold its
    // minimum of 3 after closing.
    fixed.step = 0;
    auto& nickname = AddOption<GameOptionString>("nickname");
    auto& colour = AddOption<GameOptionList>("colour");
    colour.options = QStringList{"red", "blue"};
    colour.defaultValue = "red";
    // A list without choices or default must not keep the sheet from opening.
    AddOption<GameOptionList>("empty");

    OpenSettings();
    // Touches the slider a little to the right of its middle. With a maximum of 10 and a step of 2
    // the value lands on 6.
    Phone().Tap(Phone().Find("setting-even")->rect.center() + QPointF(11, 0));
    Tap("setting-nickname");
    Phone().Type("Ada");
    Tap("setting-colour");
    Shot("drawers");
    // Items count from 0, so this is "blue", the choice that differs from the default.
    Tap("item-1");
    EXPECT_EQ(even.LoadValue(), 6);
    EXPECT_EQ(nickname.LoadValue(), "Ada");
    EXPECT_EQ(colour.LoadValue(), "blue");

    Tap("btnClose");
    EXPECT_EQ(fixed.LoadValue(), 3);
}

TEST_F(SettingsJourney, TheLanguageIsTheDevicesUntilThePlayerChoosesAnother)
{
    setup.profile.locale = "de-AT";
    StartAtHome();
    EXPECT_TRUE(Reads("Gegen den Roboter"));

    OpenSettings();
    Tap("setting-SelectedLanguage");
    Tap("item-3");
    // The sheet is still open here: its own texts and those of the home screen behind it must
    // change without a restart.
    WaitFor([&] { return Reads("Effets sonores"); }, "the open sheet in French");
    EXPECT_EQ(TextOf("setting-SelectedLanguage"), "Français");
    EXPECT_TRUE(Reads("Contre le robot"));

    // The device still reports de-AT, so French after this start comes from the stored choice.
    StartAtHome();
    EXPECT_TRUE(Reads("Contre le robot"));
}

TEST_F(SettingsJourney, ADeviceInAnotherLanguageGetsEnglishAndKeepsIt)
{
    setup.profile.locale = "ja-JP";
    StartAtHome();
    OpenSettings();
    EXPECT_EQ(TextOf("setting-SelectedLanguage"), "English");
    // Closing saves all options, the language among them, and that save must not move the player
    // away from English.
    Tap("btnClose");
    Wait(1);
    EXPECT_TRUE(Reads("Play the robot"));
}

TEST_F(SettingsJourney, TheStandAloneLanguageChoiceCountsOnlyOnceSaved)
{
    config["RCVL_LOCALIZATION_CONFIG"] = R"(["fr", "en", "de"])";
    StartAtHome();
    auto* setting =
        InstantiateText<UI::SettingLanguage>("ThemedDropdown { id: list; SettingLanguage { ddLanguages: list } }");
    setting->Init();
    // The configuration names fr, en, de, but the list is sorted: de is 0, en is 1 and fr is 2,
    // the index chosen below.
    EXPECT_EQ(setting->ddLanguages->Options(), QStringList({"de", "en", "fr"}));
    EXPECT_EQ(setting->ddLanguages->CurrentText(), "en");
    EXPECT_FALSE(setting->modified());

    setting->ddLanguages->SetValue(2);
    EXPECT_TRUE(setting->modified());
    // A selection alone marks the setting as modified; the language in force changes with Save.
    EXPECT_EQ(UI::SettingLanguage::currentLanguageIsoCode(), "en");
    EXPECT_TRUE(setting->Save().Result());
    EXPECT_EQ(UI::SettingLanguage::currentLanguageIsoCode(), "fr");
}

TEST_F(SettingsJourney, ASkinListStepsWithinItsVariantsAndHidesWithoutAChoice)
{
    StartAtHome();
    auto* skins = InstantiateText<UI::SettingSkinsNavigationList>(R"(Node {
        SettingSkinsNavigationList { btnPrevious: back; btnNext: next; txtTitle: title; img: web }
        Button { id: back } Button { id: next } LocalizedText { id: title } Picture { ImageFromWeb { id: web } } })");
    skins->Setup("dice", {"default", "ruby"}, "ruby");
    skins->Init();
    // The list starts at "ruby", its last variant. The handler is called directly because the
    // button is disabled there, so the index itself has to stop at 1.
    skins->OnNextClicked();
    EXPECT_EQ(skins->itemIndex(), 1);
    EXPECT_FALSE(skins->btnNext->IsInteractable());
    skins->btnPrevious->Clicked.Raise();
    EXPECT_TRUE(skins->img->filename.startsWith("dice_default_"));

    // A single variant leaves nothing to choose, and the whole list is hidden.
    skins->Setup("dice", {"default"}, "default");
    skins->Init();
    EXPECT_FALSE(skins->node()->IsActive());
}

TEST_F(SettingsJourney, StatisticsEndWithTheRobotsLevelExceptInDebugMode)
{
    const auto openStatistics = [this] {
        Tap("menuButton");
        Wait(0.5);
        ScrollTo("menu-Statistics", {300, 500});
        Tap("menu-Statistics");
    };
    StartAtHome();
    openStatistics();
    Wait(0.5);
    EXPECT_EQ(TextOf("stat-WinningRatio"), "0%");
    EXPECT_TRUE(Sees("stat-DL"));
    EXPECT_FALSE(Sees("stat-GamesPlayedVsRobot"));
    Tap("btnClose");

    DebugController::SetIsDebugBuild(true);
    openStatistics();
    Wait(0.5);
    // The row of the debug mode lies further down, so the list is scrolled before looking for it.
    Phone().Wheel({195, 500}, -3);
    EXPECT_TRUE(Sees("stat-GamesPlayedVsRobot"));
    Shot("statistics-debug");
    const auto rows = Stage::Root()->findChildren<UI::StatisticRow*>();
    // Rows are identified by the object name of their value label. A statistic without a row gives
    // an invalid colour, which cannot equal the grey expected of the debug row.
    const auto nameColour = [&](const QString& statistic) {
        const auto row = std::ranges::find(rows, "stat-" + statistic,
                                           [](const UI::StatisticRow* each) { return each->txtValue->objectName(); });
        return row == rows.end() ? QColor() : (*row)->localizedName->Color();
    };
    EXPECT_EQ(nameColour("GamesPlayedVsRobot"), QColor::fromRgbF(0.5, 0.5, 0.5, 1));
    EXPECT_NE(nameColour("WinningRatio"), QColor::fromRgbF(0.5, 0.5, 0.5, 1));
}

} // namespace
} // namespace Testing
