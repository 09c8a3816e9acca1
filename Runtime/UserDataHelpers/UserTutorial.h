#pragma once

#include "Runtime/Files/SaveableUserProperty.h"
#include "Runtime/Tutorial/TutorialFeature.h"

#include <QStringList>

namespace Vorlane::UserDataHelpers {

/// The file "Tutorial": the features and power-ups that have been explained to the player.
class UserTutorial : public SaveableUserProperty<UserTutorial> {
public:
    bool IsPlayerTutoredOnFeature(TutorialFeature feature) const { return featureTutorial.contains(ToString(feature)); }
    /// `droppedAt` is the screen where the player left the tutorial; empty when they completed it.
    void RegisterFeatureTutored(TutorialFeature feature, const QString& droppedAt = {});

    bool IsPlayerTutoredOnCheat(const QString& name) const { return cheatTutorial.contains(name); }
    void RegisterCheatTutored(const QString& name);

    QStringList featureTutorial;
    QStringList cheatTutorial;

    RECORD_FIELDS(featureTutorial, cheatTutorial, objectFile)
};

} // namespace Vorlane::UserDataHelpers
