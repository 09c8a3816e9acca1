#include "Runtime/Online/PlayerProfile.h"

#include "Platform/Data/UserNames.h"
#include "Runtime/Misc/Extensions/EnumerableExtension.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"

namespace Vorlane::OnlineMultiplayer {

PlayerProfile PlayerProfile::GetRandomFakeProfile()
{
    constexpr int levelSpread = 3;

    return {.Username = UserNames::Generate(),
            .AvatarName = EnumerableExtension::PickRandom(PlayerProfileController::Avatars()).objectName,
            .Level =
                std::max(1, PlayerProfileController::CurrentLevel() + Random::Range(-levelSpread, levelSpread + 1))};
}

} // namespace Vorlane::OnlineMultiplayer
