/*
 * Shows the message of a refused second start in several phone languages and checks that the app
 * asks to quit only after its button is tapped. Each pass restarts the app with another locale,
 * which also brings a new alert.
 */
#include "Runtime/Launch.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Services/Native/NativeAlert.h"
#include "Tests/Support/EngineTest.h"

namespace Vorlane {
namespace {

class LaunchTest : public Testing::EngineTest {};

TEST_F(LaunchTest, ARefusedStartSaysWhyInThePhonesLanguageAndQuitsOnceRead)
{
    // The player's own choice of language belongs to the run that holds the data, so the phone's counts.
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {"de-DE", "Yatzy läuft bereits", "OK"},      {"es-MX", "Yatzy ya está abierto", "Aceptar"},
        {"ru-RU", "Yatzy уже запущен", "ОК"},        {"en-GB", "Yatzy is already running", "OK"},
        {"ja-JP", "Yatzy is already running", "OK"}, // No texts of its own are packaged.
    };
    for (const auto& [locale, title, ok] : cases) {
        setup.profile.locale = locale;
        Restart();
        int quits = 0;
        // Subscribed after Restart, so that it listens to the engine now running.
        Engine::Current().QuitRequested.Subscribe(phone.get(), [&] { ++quits; });
        SayThatItIsRunning(NativeAlert::CreateLocal()).Forget();
        Wait(1);
        EXPECT_TRUE(Reads(title)) << qPrintable(locale);
        // A text missing from the language files would show as its bare key, which begins with
        // GM_.
        EXPECT_FALSE(Reads("GM_")) << qPrintable(locale);
        Shot("second-start-" + locale);
        // Kept in a variable because the found button is an iterator into this list.
        const std::vector<Testing::ScreenItem> items = phone->See();
        const auto button = std::ranges::find_if(items, &Testing::ScreenItem::tappable);
        ASSERT_NE(button, items.end()) << qPrintable(locale);
        EXPECT_EQ(button->text, ok) << qPrintable(locale);
        // The message alone must not quit, or the player could not read it. The tap then asks
        // exactly once.
        EXPECT_EQ(quits, 0) << qPrintable(locale);
        phone->Tap(button->rect.center());
        Wait(1);
        EXPECT_EQ(quits, 1) << qPrintable(locale);
    }
}

} // namespace
} // namespace Vorlane
