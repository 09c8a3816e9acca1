/*
 * Decides when a survey is offered and remembers what became of it. Setup reads the local history
 * and the remote configuration; initialization then loads the definitions from the cloud and
 * registers a condition for each survey still to be rolled. When a condition fires, the survey
 * passes the checks in TriggerSurvey, uses up its roll and, if it wins, is shown. The window
 * reports back through SurveySkipped or SurveySubmitted, and the times stored there hold back
 * later surveys.
 */
#include "Runtime/Survey/SurveyController.h"

#include <algorithm>

#include "Platform/Engine/Random.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Game/TriggeredActionController.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::Survey {
namespace {

constexpr auto SURVEY_CONFIGS_COLLECTION = "survey_configs";
constexpr auto SURVEY_REPORTS_COLLECTION = "survey_reports";

SurveyRemoteConfigGlobal ReadConfig()
{
    return RemoteConfigController::GetRCValueForObject<SurveyRemoteConfigGlobal>(
        RCVorlaneInternal::RCVL_SURVEYS_CONFIG);
}

// Counts fractions, so 36 hours give 1.5. The stored time has to be local as well, or the
// difference would be off by the time zone.
double DaysSince(DateTime localTime)
{
    return (DateTime::Now() - localTime).TotalDays();
}

/// From 1 to 100: a survey is shown when the roll is at most its probability.
int DrawRoll()
{
    return Random::Range(1, 101);
}

} // namespace

Task<> SurveyController::SetupInternal()
{
    // The history has to be in memory before any trigger is registered, because
    // RegisterSurveyTrigger consults it.
    LoadLocalSurveyData();
    Config = ReadConfig();
    return Completed();
}

Task<> SurveyController::InitializeInternal()
{
    co_await FirebaseManager::instance().WaitUntilInitialized();
    // Once this run's fetch has succeeded, a read would trade the server's surveys for the shipped ones.
    if (FirebaseManager::CacheStatus() == FirebaseCacheStatus::UP_TO_DATE)
        Config = ReadConfig();
    // The loop keeps a reference into Config.Configs across the await, so Config must not be
    // replaced while it runs.
    for (const SurveyRemoteConfig& survey : Config.Configs) {
        const SurveyConfig definition = co_await LoadConfigAsync(survey.SurveyId);
        // A failed load returns a definition with the id "Default". If survey "A" fails, the entry
        // goes in under "Default", the lookup of "A" below finds nothing, and no trigger is
        // registered for it in this run. A repeated id keeps its first definition.
        SurveyConfigs.try_emplace(definition.surveyId, definition);
        if (SurveyConfigs.contains(survey.SurveyId))
            RegisterSurveyTrigger(survey);
    }
}

void SurveyController::LoadLocalSurveyData()
{
    try {
        if (localSurveyDataFile.Exists()) {
            history = localSurveyDataFile.Load();
            return;
        }
    } catch (const std::exception& failure) {
        LogException(failure);
    }
    // Reached when the file is missing and also when loading it failed. The history in memory is
    // untouched in both cases, and is what gets written.
    SaveLocalSurveyData();
}

void SurveyController::SaveLocalSurveyData() const
{
    try {
        localSurveyDataFile.Save(history);
    } catch (const std::exception&) {
        // Neither the game flow nor the closing of the window may hang on this. The file has logged the cause.
        LogWarning("Survey : The history lasts only for this run");
    }
}

// The id is taken by value because the coroutine outlives the call expression. Failures derived
// from std::exception end here, so one unreadable survey does not stop the loop over the others.
Task<SurveyConfig> SurveyController::LoadConfigAsync(QString surveyId)
{
    try {
        const DocumentSnapshot document =
            co_await FirebaseManager::ProjectFirestore().Collection(SURVEY_CONFIGS_COLLECTION).Document(surveyId).Get();
        // Awaiting here, rather than handing on the task, keeps a failure to read the questions
        // inside this try block.
        if (document.Exists())
            co_return co_await document.ConvertTo<SurveyConfigFirestore>().Load();
        instance().Log("Survey config dosnt exist. Loading default");
    } catch (const std::exception& failure) {
        instance().LogException(failure);
    }
    co_return SurveyConfig::Default();
}

void SurveyController::RegisterSurveyTrigger(const SurveyRemoteConfig& survey) const
{
    if (IsSurveyTriggered(survey.SurveyId))
        return;
    Log("Survey : Condition registered for survey " + survey.SurveyId);
    // Looked up by id when it fires: the entry itself may be replaced when the configuration is read again.
    TriggeredActionController::RegisterCondition(
        survey.Condition,
        [this, id = survey.SurveyId](const TriggeredAction_Deprecated&) { OnSurveyConditionTriggered(id); });
}

bool SurveyController::IsSurveyTriggered(const QString& surveyId)
{
    return instance().history.triggeredSurvey.contains(surveyId);
}

// Both delays must have passed, and the comparison is strict. With a display delay of 2 and a
// submission delay of 30, a skip 3 days ago passes but a submission 5 days ago still blocks every
// survey.
bool SurveyController::CheckLastSurvey()
{
    const SurveyController& self = instance();
    return DaysSince(self.history.lastDisplayedSurvey) > self.Config.SurveyDisplayDelay &&
           DaysSince(self.history.lastSubmittedSurvey) > self.Config.SurveySubmissionDelay;
}

void SurveyController::OnSurveyConditionTriggered(const QString& surveyId) const
{
    const auto& surveys = Config.Configs;
    const auto survey = std::ranges::find(surveys, surveyId, &SurveyRemoteConfig::SurveyId);
    // A survey that has left the configuration since its condition was registered is ignored.
    if (survey == surveys.end())
        return;
    Log("Survey : Condition triggered for survey " + surveyId);
    TriggerSurvey(*survey);
}

void SurveyController::TriggerSurvey(const SurveyRemoteConfig& survey)
{
    if (!OnlineStatusController::Connected())
        return;
    SurveyController& self = instance();
    const QString& id = survey.SurveyId;
    const int roll = DrawRoll();
    // The returns from here to the recording below leave the history and the condition alone, so
    // the survey can be tried again when its condition next fires.
    if (!CheckLastSurvey()) {
        self.Log("Survey : Survey " + id + " not displayed because global survey display unavailable");
        return;
    }
    if (IsSurveyTriggered(id)) {
        self.Log("Survey : Survey " + id + " not displayed because already triggered");
        return;
    }
    // A definition that could not be read keeps the survey's roll for a later launch.
    if (!self.SurveyConfigs.contains(id)) {
        self.Log("Survey : Survey " + id + " not displayed because it has no definition");
        return;
    }

    // Recorded before the roll is judged, so that losing also uses up the survey. The save comes
    // before the window opens, so quitting while it is open does not earn a second roll.
    self.history.triggeredSurvey.append(id);
    TriggeredActionController::UnregisterCondition(survey.Condition);
    self.SaveLocalSurveyData();

    // With a probability of 30, rolls 1 to 30 show the survey and 31 to 100 do not; 0 never shows
    // it and 100 always does.
    if (survey.Probability < roll) {
        self.Log("Survey : Survey " + id + " not displayed because it failed the probability check");
        return;
    }
    self.Log("Survey : Survey " + id +
             " triggered with parameters : DisplayAvailable (True) / Probability (True) / AlreadyTriggered (False)");
    ShowSurvey(id);
}

// Takes the first configured survey through the same checks and the same roll as a real trigger,
// so it can end without a window and uses up the survey.
void SurveyController::DEBUG_TriggerFirstSurvey()
{
    if (const auto& surveys = instance().Config.Configs; !surveys.empty())
        TriggerSurvey(surveys.front());
}

// Neither checks nor changes the history; that is left to TriggerSurvey.
void SurveyController::ShowSurvey(const QString& surveyId)
{
    const SurveyController& self = instance();
    self.Log("Survey : Survey " + surveyId + " displayed");
    if (const auto definition = self.SurveyConfigs.find(surveyId); definition != self.SurveyConfigs.end())
        Vorlane::UI::ModalManager::RequestSurveyPrompt(definition->second);
}

void SurveyController::SurveySkipped()
{
    SurveyController& self = instance();
    self.Log("Survey : Survey skipped");
    // Moves only the time of the last skip, which CheckLastSurvey weighs against its own delay,
    // apart from that of submissions.
    self.history.lastDisplayedSurvey = DateTime::Now();
    self.SaveLocalSurveyData();
}

void SurveyController::SurveySubmitted()
{
    SurveyController& self = instance();
    self.Log("Survey : Survey submitted");
    self.history.lastSubmittedSurvey = DateTime::Now();
    self.SaveLocalSurveyData();
}

// Both strings are taken by value because the survey window does not wait for the task, which must
// own them until the upload ends.
Task<> SurveyController::UploadReport(QString surveyId, QString reportJSON)
{
    if (surveyId.isEmpty())
        co_return;
    // The document holds every player's answers, so it is merged into and never read.
    const std::map<QString, QString> ownField{{VorlaneAdapter::userKTRID(), reportJSON}};
    co_await FirebaseManager::ProjectFirestore()
        .Collection(SURVEY_REPORTS_COLLECTION)
        .Document(surveyId)
        .Merge(ownField);
}

} // namespace Vorlane::Survey
