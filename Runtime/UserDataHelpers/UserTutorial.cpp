/*
 * Records the features and cheats that the player has been taught, adding each name only once. A
 * newly taught feature is also reported to analytics, while a repeated one is neither reported nor
 * saved.
 */
#include "Runtime/UserDataHelpers/UserTutorial.h"

#include "Runtime/Analytics/AnalyticsController.h"

namespace Vorlane::UserDataHelpers {

void UserTutorial::RegisterFeatureTutored(TutorialFeature feature, const QString& droppedAt)
{
    if (IsPlayerTutoredOnFeature(feature))
        return;
    featureTutorial.push_back(ToString(feature));
    AnalyticsController::OnTutorialCompleted(ToString(feature), droppedAt);
    Save();
}

void UserTutorial::RegisterCheatTutored(const QString& name)
{
    if (!IsPlayerTutoredOnCheat(name))
        cheatTutorial.push_back(name);
    Save();
}

} // namespace Vorlane::UserDataHelpers
