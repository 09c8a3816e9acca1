/*
 * Makes sure that a loaded profile has a name, and leaves one that is already set alone, even if
 * it is empty.
 */
#include "Runtime/PlayerProfile/PlayerProfileData.h"

#include "Platform/Engine/Random.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"

namespace Vorlane {

namespace {

constexpr int lowestPlayerNumber = 499;
constexpr int highestPlayerNumber = 99'998;

} // namespace

void PlayerProfileData::OnLoad()
{
    if (Username)
        return;
    const QString legacyName = UserData::preferences().GetLegacyUsername();
    // Goes through the controller so that the name is also saved and announced. Made-up names run
    // from Player#499 to Player#99998, as the upper bound is exclusive.
    PlayerProfileController::SetUsername(
        legacyName.isEmpty() ? Format("Player#{0}", Random::Range(lowestPlayerNumber, highestPlayerNumber + 1))
                             : legacyName);
}

} // namespace Vorlane
