/*
 * Operates the app as a user would: it reads the screen, finds a control by name and clicks its
 * centre. Reach repeats wait, read and Act until the wanted control can be tapped, and the other
 * moves build on it. The screen is read afresh in each round, so no control is remembered between
 * taps.
 */
#include "Tests/Benchmarks/Player.h"

#include "Platform/Engine/Stage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <array>

using namespace Platform;

namespace Testing {
namespace {

constexpr double glanceSeconds = 0.4;
constexpr int mostGlances = 2000;

/// What leads on, the first being the most welcome.
constexpr std::array waysOn{"btnCloseAd", "GiveConsentButton", "introSkipButton", "introPlayButton",
                            "btnNewGame", "claimButton",       "continueButton",  "btnClose",
                            "option-No",  "option-Cancel",     "option-OK",       "btnSubmit"};

std::vector<ScreenItem> Controls()
{
    std::vector<ScreenItem> items = ReadScreen(Stage::Root());
    std::erase_if(items, std::not_fn(&ScreenItem::tappable));
    return items;
}

// The result points into the list, so it must not outlive it. A temporary list will do within one
// statement, as in Tap.
const ScreenItem* Find(const std::vector<ScreenItem>& controls, const QString& name)
{
    const auto found = std::ranges::find(controls, name, &ScreenItem::name);
    return found == controls.end() ? nullptr : &*found;
}

/// False for none.
bool Click(const ScreenItem* control)
{
    if (control)
        QTest::mouseClick(Stage::Root()->window(), Qt::LeftButton, {}, control->rect.center().toPoint());
    return control != nullptr;
}

} // namespace

bool Player::CanTap(const QString& name)
{
    return Find(Controls(), name) != nullptr;
}

void Player::Reach(const QString& name)
{
    for (int glance = 0; glance < mostGlances; ++glance) {
        // Waiting first gives the last tap time to take effect. All glances together come to 2000
        // * 0.4 = 800 seconds.
        wait(glanceSeconds);
        const std::vector<ScreenItem> controls = Controls();
        if (Find(controls, name))
            return;
        Act(controls);
    }
    QStringList inSight;
    for (const ScreenItem& control : Controls())
        inSight.append(control.name);
    throw std::runtime_error(("No way leads to " + name + " from " + inSight.join(", ")).toStdString());
}

void Player::Tap(const QString& name)
{
    Reach(name);
    Click(Find(Controls(), name));
}

void Player::PlayAgainstRobot()
{
    Tap("mode-3");
    Tap("HomeButton");
    Reach("mode-3");
}

void Player::Act(const std::vector<ScreenItem>& controls)
{
    // The search ends at the first control that exists, so one call taps one control at most: of
    // btnClose and option-No, only btnClose.
    if (std::ranges::any_of(waysOn, [&](const char* name) { return Click(Find(controls, name)); }))
        return;

    std::vector<ScreenItem> tiles;
    std::ranges::copy_if(controls, std::back_inserter(tiles),
                         [](const ScreenItem& control) { return control.name.startsWith("tile-0-"); });
    const bool hasRolled = Find(controls, "die-0") != nullptr;
    // The count moves on with each tap, so a tile that does not respond is not tried forever: of 3
    // tiles, counts 3, 4 and 5 pick indices 0, 1 and 2.
    Click(hasRolled && !tiles.empty() ? &tiles[tilesTried++ % tiles.size()] : Find(controls, "btnRoll"));
}

} // namespace Testing
