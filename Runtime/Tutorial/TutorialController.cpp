/*
 * Decides which tutorials are due and starts them. Set-up reads the entries from the remote
 * configuration, completes those that an old user is exempt from and registers start conditions.
 * Entries that are valid at `INIT` are not registered but wait for `StartAppInitTutorial`. Both
 * ways lead through `StartTutorialFeatureIfNeeded`, which checks completion at that moment.
 * `RegisterFeatureTutored` leaves `currentTutorial` set; `EndFeatureTutorial` clears it.
 */
#include "Runtime/Tutorial/TutorialController.h"

#include "Runtime/Game/TriggeredActionController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/State/GameplayTutorialState.h"
#include "Runtime/State/StateController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserTutorial.h"

#include <algorithm>

namespace Vorlane {
namespace {

/// The entries are read one by one, so that a malformed one does not take the others with it.
struct UnreadConfig {
    std::vector<RawJson> ActiveTutorial;

    RECORD_FIELDS(ActiveTutorial)
};

bool StartsWithTheApp(const TutorialFeatureConfig& entry)
{
    return entry.SessionStartCondition->IsLocationValid(TriggerLocation::INIT);
}

} // namespace

bool IsComplete(TutorialFeature feature)
{
    return UserData::userTutorial().IsPlayerTutoredOnFeature(feature);
}

Task<> TutorialController::SetupInternal()
{
    // Comes first, since the later steps walk the entries that it collects.
    LoadConfig();
    if (UserData::OldUser())
        ExemptOldUser();
    RegisterStartConditions();
    co_return;
}

void TutorialController::LoadConfig()
{
    const auto unread =
        RemoteConfigController::GetRCValueForObject<UnreadConfig>(RCVorlaneInternal::RCVL_TUTORIAL_CONFIG);
    for (const RawJson& json : unread.ActiveTutorial) {
        auto entry = TryFromJson<TutorialFeatureConfig>(json.text);
        // An entry without a condition is dropped here, which lets the later steps dereference
        // `SessionStartCondition` unchecked.
        if (entry && IsDefined(entry->Feature) && entry->SessionStartCondition)
            config.ActiveTutorial.push_back(std::move(*entry));
        else
            LogError("Skipping a malformed tutorial entry: " + json.text);
    }
}

void TutorialController::ExemptOldUser() const
{
    for (const TutorialFeatureConfig& entry : config.ActiveTutorial) {
        // The check for completion keeps `TutorialComplete` from being raised again for a feature
        // that is already recorded.
        if (!entry.IncludeOldUsers && !IsComplete(entry.Feature))
            RegisterFeatureTutored(entry.Feature, true);
    }
}

void TutorialController::RegisterStartConditions() const
{
    for (const TutorialFeatureConfig& entry : config.ActiveTutorial) {
        if (StartsWithTheApp(entry))
            continue;
        // Complete features are registered too; the callback finds out when it fires that nothing
        // is due.
        TriggeredActionController::RegisterCondition(
            entry.SessionStartCondition,
            [feature = entry.Feature](const TriggeredAction&) { StartTutorialFeatureIfNeeded(feature); });
    }
}

bool TutorialController::StartAppInitTutorial()
{
    // `any_of` stops at the first success, so at most one tutorial starts: of two due entries, the
    // earlier in the list wins. The starting call has to stay last in the chain, since it acts and
    // the others only ask.
    return std::ranges::any_of(instance().config.ActiveTutorial, [](const TutorialFeatureConfig& entry) {
        return !IsComplete(entry.Feature) && StartsWithTheApp(entry) &&
               entry.SessionStartCondition->IsDynamicConditionValid() && StartTutorialFeatureIfNeeded(entry.Feature);
    });
}

bool TutorialController::StartTutorialFeatureIfNeeded(TutorialFeature feature)
{
    if (!instance().ShouldStartFeatureTutorial(feature))
        return false;
    instance().StartFeatureTutorial(feature);
    return true;
}

bool TutorialController::ShouldStartFeatureTutorial(TutorialFeature feature) const
{
    return !IsComplete(feature) &&
           std::ranges::count(config.ActiveTutorial, feature, &TutorialFeatureConfig::Feature) > 0;
}

void TutorialController::StartFeatureTutorial(TutorialFeature feature)
{
    Log(Format("Tutorial {0} start", feature));
    // Set before the state change, which is not awaited, so `CurrentTutorial` already names the
    // feature while its state loads.
    currentTutorial = feature;
    LoadTutorialState(feature).Forget();
}

Task<bool> TutorialController::LoadTutorialState(TutorialFeature feature)
{
    // A feature without a case here changes no state and gives false.
    switch (feature) {
    case TutorialFeature::GAMEPLAY: co_return co_await StateController::SetState<GameplayTutorialState>();
    }
    co_return false;
}

void TutorialController::RegisterFeatureTutored(TutorialFeature feature, bool success)
{
    // The screen is looked up only for a tutorial that was left early.
    const QString droppedAt = success ? QString() : UserData::userStats().GetCurrentScreen();
    UserData::userTutorial().RegisterFeatureTutored(feature, droppedAt);
    // Raised after the record is made, so that listeners come second to it.
    TutorialComplete.Raise(feature);
}

} // namespace Vorlane
