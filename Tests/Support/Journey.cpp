/*
 * Starts, waits for and closes the app on behalf of the tests, using the `setup` and `config` they
 * filled in. A start closes a running phone first, and closing ends in `PowerOff`, so the log, the
 * clock and the seed carry over to the next start.
 */
#include "Tests/Support/Journey.h"

#include "Platform/Engine/Scenes.h"

using namespace Platform;

namespace Testing {
namespace {

constexpr double sceneFadeSeconds = 0.6;

ConfigOverrides Undisturbed()
{
    return {
        {"RCVL_ADS_PROBA", R"({"default": {"N_B1": 100}})"},
        {"RCVL_DAILY_REWARD_CONFIG", R"({"Enabled": false})"},
        {"RCVL_TUTORIAL_CONFIG", "{}"},
    };
}

} // namespace

void Journey::Start()
{
    Close();
    phone = std::make_unique<Driver>(setup, config);
}

void Journey::StartAtHome()
{
    // `merge` inserts only keys that are missing, so a value the test has put into `config` itself
    // wins over these.
    config.merge(Undisturbed());
    Start();
    WaitFor([] { return QStringList{"GDPR", "Home", "GamePlay"}.contains(Scenes::ActiveName()); }, "the first screen");
    if (Scenes::ActiveName() == "GDPR")
        Tap("GiveConsentButton");
    if (Scenes::ActiveName() == "GamePlay") {
        // A survey of the start may stand over the game that the start went on with.
        const auto wayBack = [this] { return CanTap("backButton"); };
        WaitFor([&] { return wayBack() || CanTap("btnClose"); }, "the way back from the game");
        if (!wayBack()) {
            Tap("btnClose");
            WaitFor(wayBack, "the way back from the game");
        }
        Tap("backButton");
    }
    WaitForScene("Home");
}

void Journey::Close()
{
    if (phone)
        phone->Quit();
    // Does nothing without a phone, so closing twice, or before the first start, is harmless.
    PowerOff();
}

void Journey::WaitForScene(const QString& name)
{
    WaitFor([&] { return Scenes::ActiveName() == name; }, "the scene " + name);
    Wait(sceneFadeSeconds);
}

} // namespace Testing
