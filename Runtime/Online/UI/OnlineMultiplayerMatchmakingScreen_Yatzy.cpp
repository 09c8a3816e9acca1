/*
 * Lets a row of dice fall through the parent one after another, and finishes when the rain's time
 * code ends. The falls are not awaited one by one; their timing is computed so that they fit the
 * time code.
 */
#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingScreen_Yatzy.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingScreen.h"
#include "Runtime/Online/UI/TimeCode.h"

namespace Yatzy::OnlineMultiplayer::UI {
namespace {

constexpr int quarterTurn = 90;
constexpr double smallestScale = 0.6;
constexpr double largestScale = 0.9;
/// In heights of the parent, from its middle: well off the screen.
constexpr double fallReach = 0.7;

} // namespace

TEMPLATE_TYPE(OnlineMultiplayerMatchmakingScreen_Yatzy);

Task<> OnlineMultiplayerMatchmakingScreen_Yatzy::Animate()
{
    return RainingDice();
}

Task<> OnlineMultiplayerMatchmakingScreen_Yatzy::RainingDice()
{
    const Vorlane::OnlineMultiplayer::UI::TimeCode rain = diceRain;
    // The time that the later starts use up is taken off the fall. With a rain of (0, 3), six dice
    // and a delay of 0.2, each falls for 2 seconds; the last starts at 1 and lands at 3. The span
    // must therefore be longer than all the delays together.
    const double fallSeconds = rain.Span() - delay * static_cast<double>(dice.size() - 1);
    for (int index = 0; Node * die : dice) {
        const double reach = fallReach * die->parentItem()->height();
        // Gives neighbouring dice different quarters: the second die gets 90 to 179 degrees.
        die->setRotation(quarterTurn * index + Random::Range(0, quarterTurn));
        die->setScale(Random::Range(smallestScale, largestScale));
        die->SetAnchoredPosition({0, reach});
        Tween::MoveY(die, -reach, fallSeconds).Ease(rainDiceEase).Delay(rain.start + delay * index);
        ++index;
    }
    co_await WaitSeconds(rain.end);
}

} // namespace Yatzy::OnlineMultiplayer::UI

#include "moc_OnlineMultiplayerMatchmakingScreen_Yatzy.cpp"
