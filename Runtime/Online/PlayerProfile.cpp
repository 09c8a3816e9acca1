/*
 * Supplies opponent profiles in two ways: one is put together locally from a generated name, a
 * random avatar and the player's own level, the other is picked from the documents of a Firestore
 * collection.
 */
#include "Runtime/Online/PlayerProfile.h"

#include "Platform/Data/UserNames.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Misc/Extensions/EnumerableExtension.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"

namespace Vorlane::OnlineMultiplayer {

PlayerProfile PlayerProfile::GetRandomFakeProfile()
{
    constexpr int levelSpread = 3;

    // The upper bound of the range is exclusive, hence the + 1. At level 2 an offset of -3 gives
    // -1, which is raised to 1.
    return {.Username = UserNames::Generate(),
            .AvatarName = EnumerableExtension::PickRandom(PlayerProfileController::Avatars()).objectName,
            .Level =
                std::max(1, PlayerProfileController::CurrentLevel() + Random::Range(-levelSpread, levelSpread + 1))};
}

Task<PlayerProfile> PlayerProfile::GetRandomFakeProfileFromFirestore()
{
    const std::vector<DocumentSnapshot> profiles =
        co_await FirebaseManager::ProjectFirestore().Collection(AI_PLAYER_FIRESTORE_COLLECTION).GetAll();
    co_return EnumerableExtension::PickRandom(profiles).ConvertTo<PlayerProfile>();
}

} // namespace Vorlane::OnlineMultiplayer
