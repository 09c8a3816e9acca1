/*
 * Drives the running app from its home screen: the tests tap controls by name, then check what the
 * phone shows, which screen was recorded and what was logged. Setup, configuration and edited
 * content are filled in before a start, because the start takes them up, while changes through
 * HomeSettings::Edit are made on the running app. The journeys lead from Home into its sheets, the
 * store and a solo game and back, and a game left part way is what later taps continue or replace.
 * Fixed waits let things open and close, so the assertions after them depend on their length.
 */
#include "Platform/Device/Device.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/Home/UI/HomeScreenController.h"
#include "Runtime/Home/UI/VL_HomeMainButton.h"
#include "Runtime/UI/Components/VL_Card.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/ModalWindows/VL_ContinueGamePromptPopupWithRules.h"
#include "Runtime/UI/TopBar/TopBarBase.h"
#include "Runtime/UI/TopBar/TopBarContainer.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"
#include "Tests/Support/EditableContent.h"
#include "Tests/Support/Journey.h"

using namespace Vorlane;

namespace Testing {
namespace {

// Screen and GamesStarted read the user's live statistics, not anything on display, and the other
// two helpers tap their way through the app, so a test has to start it first.
class HomeJourney : public Journey {
protected:
    // The name changes as soon as a sheet is asked for but goes back to "home" only when the sheet
    // has finished closing, so it can differ from what is visible.
    static QString Screen() { return UserData::userStats().GetCurrentScreen(); }
    // Counts new games only: it stays at 1 when a saved game is continued and becomes 2 on a
    // restart. Without a recorded value it is 0.
    static int GamesStarted() { return UserData::userStats().GetStatValue(UserGameStatisticType::GamesStarted, 0); }

    // Works from Home and from within a game. The first half second lets the menu open before its
    // entry is looked for, the second lets whatever the entry opens settle before the caller goes
    // on.
    void Choose(const QString& entry)
    {
        Tap("menuButton");
        Wait(0.5);
        // The entry may lie outside the visible part of the menu, so it is brought into view
        // before the tap.
        ScrollTo("menu-" + entry, {250, 400});
        Tap("menu-" + entry);
        Wait(0.5);
    }

    // Expects Home without a saved solo game, since mode-0 may otherwise open the prompt about
    // continuing. It ends inside the game with the first roll made, so going back Home leaves a
    // game to continue.
    void RollInASoloGame()
    {
        Tap("mode-0");
        WaitForScene("GamePlay");
        Tap("btnRoll");
        Wait(2);
    }
};

// Checks the layout arithmetic alone, without starting the app. The logo takes a quarter of the
// height with fractions dropped: 1000 gives 250, 588 gives 147, and 586 gives 146.5 and so 146.
TEST(HomeSpacingTest, ButtonsSpreadOverTheRoomOrDoNotFit)
{
    const auto spacingFor = [](double height, int buttons) {
        const auto spacing = Home::HomeScreenController::Spacing::For(height, buttons);
        return std::tuple(spacing.logoHeight, spacing.gap, spacing.padding, spacing.fits);
    };
    // With room to spare the gap grows, here to 93, and the padding is twice the gap.
    EXPECT_EQ(spacingFor(1000, 3), std::tuple(250, 93, 186, true));
    // These two heights lie on either side of the limit for five buttons. Gap and padding are 22
    // in both, so a height that is too small does not squeeze them further but is reported through
    // fits.
    EXPECT_EQ(spacingFor(588, 5), std::tuple(147, 22, 22, true));
    EXPECT_EQ(spacingFor(586, 5), std::tuple(146, 22, 22, false));
}

// Takes four sheets through opening, reading and closing on three devices, with a fresh start for
// each device to take up its profile.
TEST_F(HomeJourney, EverySheetOpensAndClosesOnEveryScreen)
{
    const std::map<QString, DeviceProfile> devices{
        {"small", {.width = 360, .height = 640}},
        {"notched", {.safeTop = 47, .safeBottom = 34}},
        {"tablet", {.width = 800, .height = 1280, .dpi = 240}},
    };
    for (const auto& [device, profile] : devices) {
        setup.profile = profile;
        // Set after the assignment above, which replaces the whole profile and would wipe a
        // country set earlier.
        setup.profile.country = "US";
        StartAtHome();
        Shot("home-" + device);
        EXPECT_TRUE(CanTap("home-Rules"));
        // Only the first entry spells out std::tuple. It fixes the element type of the list, and
        // the braced entries convert to it.
        for (const auto& [entry, screen, text] : {std::tuple("Settings", "settings", "Sound effects"),
                                                  {"Statistics", "statistics", "Games played"},
                                                  {"Rules", "rules", "The goal"},
                                                  {"About", "about_us", "Cookie policy"}}) {
            Tap("menuButton");
            Wait(0.5);
            Shot("menu-" + device);
            // The x coordinate follows the width of the device, 260 on the small one and 700 on
            // the tablet, which keeps the point on the screen.
            ScrollTo(QString("menu-") + entry, {profile.width - 100.0, 400});
            Tap(QString("menu-") + entry);
            // Checked without a wait, because the name has to be recorded when the sheet begins to
            // open, not when it has arrived.
            EXPECT_EQ(Screen(), screen) << "as it appears";
            Wait(0.6);
            // The inner parentheses make a QString first. Adding "-" directly to screen would add
            // two character pointers, which does not compile.
            Shot(screen + ("-" + device));
            EXPECT_TRUE(Reads(text));
            EXPECT_FALSE(Reads("VL_") || Reads("GM_"));

            Tap("btnClose");
            // Right after the tap the sheet is still closing and its name still stands. Half a
            // second later it has to be "home".
            EXPECT_EQ(Screen(), screen);
            Wait(0.5);
            EXPECT_EQ(Screen(), "home");
        }
    }
}

// At a height of 560 the buttons do not fit, so Home scrolls and shows its hint. The same node is
// read before and after scrolling, since the hint disappears through its opacity.
TEST_F(HomeJourney, AHintShowsUntilAScreenThatIsTooShortHasBeenScrolled)
{
    setup.profile.height = 560;
    StartAtHome();
    const auto* hint = Stage::Root()->findChild<Node*>("scrollHint");
    EXPECT_TRUE(hint->IsActive() && hint->opacity() == 1);
    Shot("home-scrolling");
    ScrollTo("home-Rules", {195, 300});
    EXPECT_EQ(hint->opacity(), 0);
}

TEST_F(HomeJourney, TheButtonsFollowTheConfiguration)
{
    config["RCVL_HOME_CONFIG"] =
        R"({"GameModeButtonsOrder": ["Continue", "Chess", "gt_vsrobot"], "SecondaryButtonList": ["Rules"]})";
    // One unknown name is reported without costing the valid names beside it. "gt_vsrobot" still
    // gives mode-3, so case does not matter, and Continue gives no button in this start, where no
    // game is saved.
    ExpectLog("no game mode with a button named Chess");
    StartAtHome();
    EXPECT_TRUE(CanTap("mode-3") && CanTap("home-Rules"));
    EXPECT_FALSE(Sees("mode-0") || Sees("mode-Continue") || Sees("home-Statistics"));
    EXPECT_EQ(Logged("HomeScreenController : There is no game mode"), 1) << "The error names the screen";

    // This configuration names neither list, so both come from the shipped one, in which mode-3
    // stands above mode-0.
    config["RCVL_HOME_CONFIG"] = R"({"BypassOnFirstOpen": false})";
    StartAtHome();
    EXPECT_LT(Phone().Find("mode-3")->rect.top(), Phone().Find("mode-0")->rect.top()) << "The shipped order stays";
    EXPECT_TRUE(Sees("home-Rules") && Sees("home-InviteFriends")) << "The shipped secondary buttons stay";

    config["RCVL_HOME_CONFIG"] = "";
    StartAtHome();
    EXPECT_LT(Phone().Find("mode-0")->rect.top(), Phone().Find("mode-4")->rect.top()) << "Every mode, in table order";
    EXPECT_FALSE(Sees("home-Rules"));
}

// Tries three orders that leave no game to start: an unknown name, Continue alone and an empty
// list. Each is reported and then replaced by modes that can be played, or Home would be a dead
// end.
TEST_F(HomeJourney, AConfigurationWithoutAGameStillOffersOne)
{
    for (const char* order : {R"(["Chess"])", R"(["Continue"])", "[]"}) {
        config["RCVL_HOME_CONFIG"] = QString(R"({"GameModeButtonsOrder": %1})").arg(order);
        ExpectLog("GameModeButtonsOrder names no game mode");
        // Allowed and not expected, because only the first of the three orders names Chess.
        AllowLog("no game mode with a button named Chess");
        StartAtHome();
        EXPECT_TRUE(CanTap("mode-3") && CanTap("mode-0")) << order;
    }
}

TEST_F(HomeJourney, AnAbsurdlyLongConfigurationIsCutShort)
{
    // The repeated names are valid, so it is the limit that shortens the lists. Repeats are not
    // merged either, or a single game button would remain.
    QStringList modes(10'000, R"("GT_Solo")");
    QStringList others(10'000, R"("Rules")");
    // The form of arg with two arguments fills both places in one pass, so the text put in for %1
    // is not itself searched for a %2.
    config["RCVL_HOME_CONFIG"] = QString(R"({"GameModeButtonsOrder": [%1], "SecondaryButtonList": [%2]})")
                                     .arg(modes.join(','), others.join(','));
    ExpectLog("only the first 24 of 10000 game buttons");
    ExpectLog("only the first 24 of 10000 secondary buttons");
    StartAtHome();
    // The type picks out the game buttons. If the secondary buttons were of this type too, 48
    // would be found.
    EXPECT_EQ(Stage::Root()->findChildren<Home::UI::VL_HomeMainButton*>().size(), 24);
}

TEST_F(HomeJourney, TheTableAndTheGemBadgeFollowTheSettings)
{
    using Platform::Picture;
    StartAtHome();
    const auto* badge = Stage::Root()->findChild<Picture*>("GemIcon");
    ASSERT_TRUE(badge && badge->HasSprite());
    const auto outline = badge->findChildren<Picture*>("outline");
    EXPECT_EQ(outline.size(), 4);
    EXPECT_TRUE(std::ranges::all_of(outline, &Picture::HasSprite));

    // Without a picture the table is a plain one, still in the configured colour.
    Home::HomeSettings::Edit().BackgroundSettings = {.BackgroundImage = {}, .BackgroundColor = "#FF0000"};
    // Going into a game and back loads Home anew, and that applies the edited background. The
    // table is therefore looked up afterwards, as the earlier controller belonged to the scene
    // that was left.
    RollInASoloGame();
    Tap("backButton");
    WaitForScene("Home");
    const auto* table = Stage::Root()->findChild<Home::HomeScreenController*>()->background.data();
    EXPECT_FALSE(table->HasSprite());
    EXPECT_EQ(table->Color(), QColor(Qt::red));
    const QImage& screen = Phone().Draw();
    // A point 4 pixels from the left edge at half height, where the table is in view. Red only has
    // to be above 0, which tolerates shading, while any green or blue would mean that something
    // else is drawn there.
    const QColor edge = screen.pixelColor(QPoint(4, screen.height() / 2));
    EXPECT_TRUE(edge.red() > 0 && edge.green() == 0 && edge.blue() == 0) << edge.name().toStdString();
    Shot("home-without-table");

    // Two frames after the event give a handler time to act, so an unwanted change of the table
    // would show.
    VorlaneAdapter::OnGameOptionModifiedEvent.Raise("app_backgrounds");
    Frames(2);
    EXPECT_FALSE(table->HasSprite()) << "nor does it follow the choice of table";
}

// With a single game mode the Continue button is there from the start but cannot be tapped until a
// game is saved. With the full table of modes, as in TheButtonsFollowTheConfiguration, the same
// entry gives no button at all.
TEST_F(HomeJourney, TheOnlyModeHasAContinueButtonThatNeedsASavedGame)
{
    const EditableContent content;
    content.WriteText("Settings/GameModeSettings.json", R"({"GameModes": [{"Name": "GT_Solo", "Type": "Solo"}]})");
    setup.contentFolder = content.Path();
    config["RCVL_HOME_CONFIG"] = R"({"GameModeButtonsOrder": ["Continue", "GT_Solo"]})";
    StartAtHome();
    Shot("home-one-mode");
    EXPECT_TRUE(Sees("mode-Continue") && !CanTap("mode-Continue"));

    RollInASoloGame();
    // Each pass begins and ends inside a game, so the back button is there for the next one.
    // Continue resumes the rolled game, and mode-0 then starts a new one at once, without a
    // prompt, although there is a game to continue.
    for (const auto& [button, continues] : {std::pair("mode-Continue", true), {"mode-0", false}}) {
        Tap("backButton");
        WaitForScene("Home");
        Tap(button);
        WaitForScene("GamePlay");
        EXPECT_EQ(GameflowController::CurrentGameInfo()->IsContinue, continues);
    }
    // Closed while the edited content is still in scope. As a local it is destroyed at the end of
    // this body, ahead of the fixture.
    Close();
}

TEST_F(HomeJourney, OnlyTheVeryFirstSessionBypassesTheHomeScreen)
{
    config["RCVL_HOME_CONFIG"] = R"({"BypassOnFirstOpen": true})";
    config["RCVL_TUTORIAL_CONFIG"] = "{}";
    setup.profile.country = "US";
    // Start and not StartAtHome, because this first session is expected to go straight to the
    // board.
    Start();
    WaitForScene("GamePlay");
    Close();
    *setup.now += std::chrono::hours(24);
    // A day later the bypass no longer applies, although the configuration still asks for it.
    StartAtHome();
}

// Builds a button by hand with the whole balance as its price, so that exactly one press can be
// paid for.
TEST_F(HomeJourney, AModeWithAPriceStartsOnlyWhenThatIsPaid)
{
    using Currencies::VirtualCurrenciesController;
    StartAtHome();
    // A reference, so amount() gives the current balance after each press, while price keeps the
    // one from before.
    const auto& gems = VirtualCurrenciesController::GetCurrency(Currencies::VirtualCurrencyType::GEMS);
    const int price = gems.amount();
    auto* button = Instantiate<Home::UI::VL_HomeMainButton>(Home::HomeController::GameModeButtonTemplate());
    std::vector<int> started;
    button->InitGameButton(
        *Home::HomeController::GetMainButtonDesign("GT_VsRobot"), [&](int mode) { started.push_back(mode); }, price);

    // The first press takes the balance to 0 and starts mode 3. The second cannot be paid, so the
    // list still holds a single 3, the balance stays at 0 and the store opens at its gems.
    for (int press = 0; press < 2; ++press) {
        button->btn()->Clicked.Raise();
        Wait(1);
        EXPECT_THAT(started, testing::ElementsAre(3));
        EXPECT_EQ(gems.amount(), 0);
    }
    EXPECT_TRUE(Sees("VCStoreTab_GEMS"));
}

TEST_F(HomeJourney, TheWaysToRemoveAdsGoWithTheAds)
{
    config["RCVL_HOME_CONFIG"] = R"({"SecondaryButtonList": ["RemoveAds"]})";
    StartAtHome();
    Tap("home-RemoveAds");
    Tap("option-Yes");
    Tap("system-0");
    // The purchase finishes in its own time, so the test waits for its effect and not for a fixed
    // span.
    WaitFor([] { return Ads::AdController::PermanentRemoveAdsActive(); }, "the purchase");
    Wait(5);
    // The app has not been started again, so the button has to leave the screen that is already
    // showing.
    EXPECT_FALSE(Sees("home-RemoveAds"));
    Tap("menuButton");
    Wait(0.5);
    // Seeing the store's entry proves that the menu is open. Without it, the missing entry would
    // prove nothing.
    EXPECT_TRUE(Sees("menu-VCStore") && !Sees("menu-RemoveAds"));
}

// Two features are switched off by a flag and the third has nothing to offer. All three lead to
// the same notice, which differs only in the name of the feature.
TEST_F(HomeJourney, WhatIsSwitchedOffOrEmptyIsComingSoon)
{
    config["RCVL_PLAYERPROFILE_ACTIVE"] = "false";
    config["RCVL_CUSTOM_STORE_ENABLED"] = "false";
    config["RCVL_CROSS_PROMOTION_MORE_GAMES"] = "{}";
    StartAtHome();
    // The element type is written out because each lambda has a type of its own and has to become
    // a std::function to share the list.
    for (const auto& [open, feature] : std::initializer_list<std::pair<std::function<void()>, QString>>{
             {[&] { Tap("home-PlayerProfile"); }, "Profile"},
             {[&] { Tap("home-Customization"); }, "Customize"},
             {[&] { Choose("CrossPromotion"); }, "More games"}}) {
        open();
        Wait(0.5);
        EXPECT_TRUE(Reads("Coming soon") && Reads(feature + " is not available yet. Check back later!"))
            << feature.toStdString();
        EXPECT_EQ(Screen(), "not_implemented");
        // The notice has a single answer, Close, so no second option may be on offer.
        const auto options = std::ranges::count_if(
            Phone().See(), [](const auto& item) { return item.tappable && item.name.startsWith("option-"); });
        EXPECT_EQ(options, 1);
        Tap("option-Close");
        Wait(0.5);
        EXPECT_EQ(Screen(), "home");
    }
}

// Goes through all tappable items that the phone reports while a store tab is open, not just those
// of the tab itself. The name serves to find a control, the accessible name to have it read aloud.
TEST_F(HomeJourney, EveryControlOfTheStoreHasAName)
{
    StartAtHome();
    Tap("add-GEMS");
    for (const QString tab : {"VCStoreTab_GEMS", "VCStoreTab_EXTRA_ROLL"}) {
        Tap(tab);
        Wait(0.6);
        Shot("store-names-" + tab);
        for (const ScreenItem& item : Phone().See()) {
            if (item.tappable)
                EXPECT_FALSE(item.name.isEmpty() || item.accessibleName.isEmpty())
                    << tab.toStdString() << ": \"" << item.text.toStdString() << "\" at " << item.rect.x() << ","
                    << item.rect.y() << " named \"" << item.name.toStdString() << "\", read as \""
                    << item.accessibleName.toStdString() << '"';
        }
    }
}

TEST_F(HomeJourney, TheBundlesThatTheDialogsOpenAreReadBeforeTheyOpen)
{
    // Damaged under the running app once Home shows, a bundle that the dialog's frame still read would be told as cut
    // short there.
    const EditableContent content;
    setup.contentFolder = content.Path();
    // Covers all three qualities, so the test does not depend on which of them the device loads.
    const auto filesOf = [&](const QString& bundle) {
        QStringList files;
        for (const QString& quality : {"sd", "md", "hd"})
            files.append(Format("Packaged/assetbundles/android/{0}.default_{1}", bundle, quality));
        return files;
    };
    for (const auto& [button, bundle, text] : {std::tuple("add-GEMS", "store", "Store"),
                                               {"home-PlayerProfile", "avatar", "Profile"},
                                               {"home-Rules", "rules", "The goal"}}) {
        // Keeps the intact bytes, which are written back at the end of the pass so that the next
        // start finds whole bundles.
        std::map<QString, QByteArray> shipped;
        for (const QString& file : filesOf(bundle))
            shipped[file] = content.Read(file);
        StartAtHome();
        // Leaves Home time to read ahead. If the files were damaged sooner, a report of a short
        // bundle would be justified.
        Wait(0.5);
        for (const QString& file : filesOf(bundle))
            content.WriteText(file, "VLB1");
        Tap(button);
        Wait(1);
        Shot(QString("read-ahead-") + bundle);
        EXPECT_TRUE(Reads(text)) << bundle;
        EXPECT_EQ(Logged("The bundle is cut short"), 0) << bundle;
        for (const auto& [file, bytes] : shipped)
            content.Write(file, bytes);
    }
}

TEST_F(HomeJourney, MarkupInTheConfigurationOrTheStoreIsShownAsWritten)
{
    EditableContent content;
    const QString catalogue = content.ReadText("Cloud/Store/Catalogue.json");
    // replace changes the string it is called on, so it is given a copy of the const original.
    content.WriteText("Cloud/Store/Catalogue.json",
                      QString(catalogue).replace(R"("currencySymbol": "$")", R"("currencySymbol": "<size=400>$")"));
    setup.contentFolder = content.Path();
    // Put into the text unescaped, the quote and bracket would end the link's own tag and open a
    // second link to another address.
    config["RCVL_KTR_URL"] = R"(https://a.example/"><link="https://b.example"><size=400>)";
    StartAtHome();

    Choose("About");
    // Its three links, each to its own target, and the address whole.
    const Label* body = nullptr;
    for (const auto* label : Stage::Root()->findChildren<Label*>())
        body = label->PlainText().contains("Our website") ? label : body;
    ASSERT_TRUE(body);
    // Probes down the middle of the label in steps of 2 and keeps each new target once. The list
    // therefore runs from top to bottom, and its first entry is the configured address, markup
    // included.
    QStringList targets;
    for (int y = 0; y < body->height(); y += 2) {
        const QString target = body->LinkAt(QPointF(body->width() / 2, y));
        if (!target.isEmpty() && !targets.contains(target))
            targets.append(target);
    }
    ASSERT_EQ(targets.size(), 3);
    EXPECT_EQ(targets[0], config["RCVL_KTR_URL"]);
    EXPECT_FALSE(targets.contains("https://b.example"));
    Tap("btnClose");
    Wait(0.5);

    Tap("add-GEMS");
    Wait(1);
    QStringList prices;
    // Only labels in view count. Markup that had been obeyed would be missing from the plain text,
    // so finding the tag there shows that it was taken as text.
    for (const auto* label : Stage::Root()->findChildren<Label*>())
        if (label->isVisible() && label->PlainText().contains("$"))
            prices.append(label->PlainText());
    ASSERT_FALSE(prices.isEmpty());
    for (const QString& price : prices)
        EXPECT_TRUE(price.contains("<size=400>$")) << price.toStdString();
}

TEST_F(HomeJourney, TheOnlineButtonNeedsAConnection)
{
    StartAtHome();
    AllowLog("failed to load.");
    Device::SetOnline(false);
    // The button follows the connection with some delay, so its state is waited for in both
    // directions. Meanwhile mode-3, which needs no connection, has to stay tappable.
    WaitFor([&] { return !CanTap("mode-4"); }, "the button to go off");
    Shot("home-offline");
    EXPECT_TRUE(CanTap("mode-3"));
    Device::SetOnline(true);
    WaitFor([&] { return CanTap("mode-4"); }, "the button to come back");
}

/// Made while the frame's waits resume, before its layout, rather than between two frames.
Task<> RequestRulesWithinAFrame()
{
    co_await NextFrame();
    UI::ModalManager::RequestRulesDialog();
}

TEST_F(HomeJourney, ARuleCardIsAsTallOpenedWithinAFrameAsByATap)
{
    StartAtHome();
    // Closes the dialog as well as measuring it, so that the second opening begins from the same
    // state as the first.
    const auto closedHeight = [&] {
        Wait(0.5);
        const double height = Phone().Find("rule-1")->rect.height();
        Tap("btnClose");
        Wait(0.5);
        return height;
    };
    Tap("home-Rules");
    const double byTap = closedHeight();
    // Forget lets the task run on by itself, and the wait inside closedHeight gives it the frames
    // in which to open the dialog.
    RequestRulesWithinAFrame().Forget();
    EXPECT_EQ(closedHeight(), byTap);
}

TEST_F(HomeJourney, ARuleCardExpandsAndALinkOpens)
{
    StartAtHome();
    Tap("home-Rules");
    Wait(0.5);
    const auto* card = Stage::Root()->findChild<Node*>("rule-1")->GetComponent<UI::VL_Card>();
    const auto height = [&] { return Phone().Find("rule-1")->rect.height(); };
    const double closed = height();
    // The height on the screen is compared with the one that the card reports, both closed and
    // expanded.
    EXPECT_EQ(closed, card->ClosedHeight());
    Tap("rule-1");
    Wait(0.2);
    EXPECT_TRUE(Reads("If nothing fits"));
    const double expanded = height();
    EXPECT_GT(expanded, closed + 20);
    EXPECT_EQ(expanded, card->ExpandedHeight());
    Shot("rules-expanded");
    Tap("rule-1");
    Wait(0.2);
    EXPECT_FALSE(Reads("If nothing fits"));
    EXPECT_EQ(height(), closed);
    // Opening a second time has to give the same height again, which would fail if expanding built
    // on a height left over from before.
    Tap("rule-1");
    Wait(0.2);
    EXPECT_EQ(height(), expanded);
    Tap("rule-1");
    ScrollTo("rule-6");
    Shot("rules-end");
    Tap("btnClose");

    QStringList opened;
    // Subscribed before the taps, so both addresses are caught in order: first the link in the
    // text, then the button's.
    UrlOpener::Opened.Subscribe(&Phone(), [&](const QString& url) { opened.append(url); });
    Choose("About");
    const QRectF body = Phone().Find("txt")->rect;
    // The link is part of the text and is not tapped by name, so the tap goes to a point 14 above
    // the bottom edge of the label.
    Phone().Tap(QPointF(body.center().x(), body.bottom() - 14));
    Tap("dataDeletionRequestButton");
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].startsWith("https:") && opened[1].startsWith("mailto:"));
}

TEST_F(HomeJourney, ConsentIsWithdrawnOnlyAfterAYes)
{
    setup.profile.country = "FR";
    StartAtHome();
    // No comes first because it leaves the app at Home for the second pass, whereas Yes leads away
    // to the GDPR scene.
    for (const auto& [answer, scene] : {std::pair("option-No", "Home"), {"option-Yes", "GDPR"}}) {
        Choose("About");
        Tap("withdrawConsentButton");
        Tap(answer);
        Wait(2);
        EXPECT_EQ(Scenes::ActiveName(), scene);
    }
}

TEST_F(HomeJourney, OnlyTheFirstAnswerAboutASavedGameCounts)
{
    StartAtHome();
    RollInASoloGame();
    Tap("backButton");
    WaitForScene("Home");

    Tap("mode-0");
    // Closing the prompt is no answer, so two seconds later Home is still the active scene.
    Tap("btnClose");
    Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), "Home");

    Tap("mode-0");
    Wait(0.5);
    Shot("continue");
    // Taken before the first answer, since the button may no longer be found once the prompt
    // begins to close.
    const QPointF newGame = Phone().Find("btnNewGame")->rect.center();
    Tap("btnContinue");
    // Lands where the other button was. If this second answer counted, IsContinue would be false
    // and two games would have been started.
    Phone().Tap(newGame);
    WaitForScene("GamePlay");
    EXPECT_TRUE(GameflowController::CurrentGameInfo()->IsContinue);
    EXPECT_EQ(GamesStarted(), 1);
}

TEST_F(HomeJourney, ThePromptWithRulesOpensWithoutASavedGame)
{
    StartAtHome();
    // Changed on the running app, ahead of the tap that opens the prompt.
    Home::HomeSettings::Edit().HomeGamePromptType = Home::HOME_GAME_PROMPT_TYPE::RULES;
    Tap("mode-1");
    Wait(0.5);
    Shot("prompt-rules");
    EXPECT_TRUE(Reads("scores double"));
    EXPECT_FALSE(Sees("btnContinue"));

    // The card is at least as tall as its icon, rules, buttons and title together.
    const auto* prompt = Stage::Root()->findChild<UI::VL_ContinueGamePromptPopupWithRules*>();
    ASSERT_TRUE(prompt);
    const double parts = prompt->img->height() + prompt->rulesText->height() + prompt->popup->buttonsPanel->height() +
                         prompt->popup->txtTitle->height();
    // Keeps the sum below from holding merely because the rules have no height.
    EXPECT_GT(prompt->rulesText->height(), 0);
    EXPECT_FALSE(prompt->promptText->IsActive());
    EXPECT_DOUBLE_EQ(prompt->panelSizeY, parts);
    EXPECT_DOUBLE_EQ(prompt->popup->PanelHeight(), parts);
    // The panel may be taller than its parts but not shorter, hence the looser comparison.
    EXPECT_GE(prompt->popup->panel->height(), parts);

    Tap("btnNewGame");
    WaitForScene("GamePlay");
}

TEST_F(HomeJourney, TheMenuOfAGameRestartsItAndLeadsHome)
{
    StartAtHome();
    RollInASoloGame();
    Shot("game");
    Choose("NewGame");
    Shot("replay");
    // Declining leaves the game alone, so the count stays at 1 until the restart below makes it 2.
    Tap("btnKeepPlaying");
    Wait(2);
    EXPECT_EQ(GamesStarted(), 1);

    Choose("NewGame");
    Tap("btnRestart");
    Wait(3);
    EXPECT_EQ(GamesStarted(), 2);

    Choose("Home");
    WaitForScene("Home");
    EXPECT_FALSE(Sees("backButton"));
}

TEST_F(HomeJourney, TheFrameworksOwnBarHasNoMenuInAGame)
{
    StartAtHome();
    Destroy(UI::TopBarBase::instance()->node());
    // A frame passes before the other bar is put in, so the old one is gone by then.
    Frames(1);
    Instantiate("TopBar_DefaultView", UI::TopBarContainer::instance().node());
    RollInASoloGame();
    // The gem count shows that the bar itself is there, which gives the missing menu button its
    // meaning.
    EXPECT_TRUE(Sees("count-GEMS"));
    EXPECT_FALSE(Sees("menuButton"));

    // Called directly, as this bar offers no menu in a game from which to choose Home.
    Home::HomeController::GoBackToHome();
    WaitForScene("Home");
    Choose("Rules");
    EXPECT_EQ(Screen(), "rules");
}

TEST_F(HomeJourney, ARuleChangedDuringAGameOffersANewOne)
{
    StartAtHome();
    const auto changeAndClose = [&](const QString& option) {
        Choose("Settings");
        Tap("setting-" + option);
        Tap("btnClose");
        Wait(1);
    };
    // With no game running, the same change of rule asks nothing.
    changeAndClose("ExtraYatzy_JockerRule");
    EXPECT_FALSE(Sees("option-Yes"));

    RollInASoloGame();
    changeAndClose("SFX");
    EXPECT_FALSE(Sees("option-Yes"));
    // Flips the rule away from the value that the game began with. Unlike the sound setting before
    // it, this brings up the offer, and accepting it starts the second game.
    changeAndClose("ExtraYatzy_JockerRule");
    Shot("restart");
    Tap("option-Yes");
    Wait(3);
    EXPECT_EQ(GamesStarted(), 2);
}

} // namespace
} // namespace Testing
