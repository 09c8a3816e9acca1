#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Files/JsonObjectLocalFile.h"
#include "Runtime/Survey/SurveyConfig.h"
#include "Runtime/Survey/SurveyRemoteConfig.h"

#include <map>

namespace Vorlane::Survey {

/// The file "SurveyData": the survey history of this installation. Its times are local.
struct SurveyData {
    /// The surveys that have had their roll, whether they won it or not.
    QStringList triggeredSurvey;
    /// When a survey was last closed without submitting.
    DateTime lastDisplayedSurvey;
    DateTime lastSubmittedSurvey;

    RECORD_FIELDS(triggeredSurvey, lastDisplayedSurvey, lastSubmittedSurvey)
};

/// Runs the in-app surveys. Remote configuration says when each is due; its questions come from the cloud, and its
/// answers go there.
class SurveyController : public BaseService<SurveyController> {
public:
    static bool IsSurveyTriggered(const QString& surveyId);
    /// Whether the last skipped and the last submitted survey are long enough ago.
    static bool CheckLastSurvey();

    /// Gives the survey its only roll, and shows it when it wins. The roll is kept for later while the device is
    /// offline, the last survey is too recent or the definition is missing.
    static void TriggerSurvey(const SurveyRemoteConfig& survey);
    static void DEBUG_TriggerFirstSurvey();
    /// Shows nothing without a loaded definition.
    static void ShowSurvey(const QString& surveyId);

    static void SurveySkipped();
    static void SurveySubmitted();

    /// The default definition when this one cannot be read.
    static Task<SurveyConfig> LoadConfigAsync(QString surveyId);
    /// Replaces this player's earlier report of the survey. Fails when the cloud does.
    static Task<> UploadReport(QString surveyId, QString reportJSON);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    void LoadLocalSurveyData();
    void SaveLocalSurveyData() const;
    void RegisterSurveyTrigger(const SurveyRemoteConfig& survey) const;
    void OnSurveyConditionTriggered(const QString& surveyId) const;

    JsonObjectLocalFile<SurveyData> localSurveyDataFile{"SurveyData", true};
    SurveyData history;
    SurveyRemoteConfigGlobal Config;
    /// By the id that each definition gives itself.
    std::map<QString, SurveyConfig> SurveyConfigs;
};

} // namespace Vorlane::Survey
