#pragma once

#include "Runtime/Analytics/AnalyticsVocabulary.h"
#include "Runtime/Files/SaveableUserProperty.h"
#include "Runtime/Game/GameStartedType.h"
#include "Runtime/Statistics/ItemWithHistory.h"
#include "Runtime/Statistics/PlayerSegments.h"
#include "Runtime/Statistics/ScreenType.h"
#include "Runtime/UserDataHelpers/ScreenData.h"
#include "Runtime/UserDataHelpers/UserStatistic.h"

namespace Vorlane {
namespace Customization {
struct CustomizationCategory;
}
} // namespace Vorlane

namespace Vorlane::UserDataHelpers {

/// The file "Stats": the player's statistics, active days, segments and screen views.
/// Day numbers are whole days from 2000-01-01 to a local date; 0 stands for "never".
class UserStatistics : public SaveableUserProperty<UserStatistics> {
public:
    // Statistics

    /// Null when no statistic bears the name.
    UserStatistic* GetUserStatistic(const QString& name) const;
    UserStatistic* GetUserStatistic(StatisticType type) const { return GetUserStatistic(StatisticName(type)); }
    int GetStatValue(const QString& name, int defaultValue);
    int GetStatValue(StatisticType type, int defaultValue) { return GetStatValue(StatisticName(type), defaultValue); }
    /// The value followed by the statistic's suffix.
    QString GetStatValueStr(const QString& name);
    QString GetStatValueStr(StatisticType type) { return GetStatValueStr(StatisticName(type)); }

    /// Adds the statistics of the framework and of the game that the record lacks.
    void CreateDefaultStatistics();
    void CreateGameSpecificStatistics();

    /// The indices of the most completed modes, joined by "_": of the last days, or of all time for 0 days.
    QString GetPreferredMode(int noOfDays) const;
    /// Takes effect in the file with the next save.
    void RegisterDailyRewardClaimed(DateTime day) { LastClaimedDailyRewardDate = day; }

    // The game flow's reports, which go on to analytics. `won` is none for a draw.

    void NewGameStarted(GameStartedType type, const QString& gameModeName);
    void GameResumed(GameStartedType type, const QString& gameModeName, int roundId, int score);
    void RoundStarted(GameStartedType type, const QString& gameModeName, int roundId, int score);
    void RoundCompleted(GameStartedType type, const QString& gameModeName, int roundId, int score,
                        std::optional<bool> won);
    void GamePaused(GameStartedType type, const QString& gameModeName, int roundId, int score);
    void GameAborted(GameStartedType type, const QString& gameModeName, std::optional<int> roundId,
                     std::optional<int> score);
    void GameCompleted(GameStartedType type, const QString& gameModeName, int roundId, int score, int durationSeconds,
                       int gameModeIndex, std::optional<bool> won);

    void OnShareWithInviteTriggered(const QString& origin);
    void OnMusicChanged(const Customization::CustomizationCategory& category);
    void OnBackgroundThemeChanged(const Customization::CustomizationCategory& category);
    void OnCustomPiecesChanged(const Customization::CustomizationCategory& category);

    // Segments and personas

    KTR_Lifecycle playerLifecycle() const { return lifecycle.value_or(KTR_Lifecycle::Install); }
    /// Ignores a move back to the first two stages, and a move away from a resurrection of the last ten days.
    void SetPlayerLifecycle(KTR_Lifecycle value);
    KTR_Engagement playerEngagement() const { return engagement.value_or(KTR_Engagement::Not_Engaged); }
    /// Ignores a move back to `Not_Engaged`.
    void SetPlayerEngagement(KTR_Engagement value);
    void CalculateLifecycle();
    void CalculateEngagement();
    bool IsInResurrectionState() const;
    /// Both segments in short, such as "LC1, ENG1".
    QString GetSGT() const;

    /// Brings `personas` up to date and reports the changes to analytics.
    void CheckPersonas(bool onBoardingCompleted);
    VL_Analytics_Persona maxPersona() const;

    /// Raised after the save, the first before either of the others.
    static inline Event<KTR_Lifecycle, KTR_Engagement> OnPlayerSegmentChanged;
    static inline Event<KTR_Lifecycle> OnPlayerLifecycleChanged;
    static inline Event<KTR_Engagement> OnPlayerEngagementChanged;

    // Active days and sessions. These operations do not save.

    void TryRegisterActiveDay();
    /// Registers a new day that has begun during this session; false when none has.
    bool CheckForLocalDateChange();
    void UpdateDailySessionStreak();
    /// How many of the recorded active days are later than this one.
    int GetDistinctDaysFromDate(int lastDistinctDay) const;
    int DaysSinceInstall() const;
    /// True for the whole of the first day.
    bool IsFirstOpenEver() const { return DaysSinceInstall() == 0; }
    DateTime GetInstallDateTimeUTC() const { return firstAppOpenedDateTimeUTC.value(); }
    DateTime GetLastOpenedTime() const { return previousAppActive_UTC; }
    DateTime previousAppActive() const { return previousAppActive_UTC.ToLocalTime(); }
    DateTime todayAppActive() const { return todayAppActive_UTC.ToLocalTime(); }
    DateTime previousSessionStart() const { return previousSessionStart_UTC.ToLocalTime(); }
    DateTime todaySessionStart() const { return todaySessionStart_UTC.ToLocalTime(); }

    // Screen views of this session. Names are taken in lower case.

    /// Counts the view and reports it to analytics, unless the screen is the current one already.
    void RegisterScreenDisplay(const QString& screen, TimeSpan loadDuration = {});
    void RegisterScreenDisplay(ScreenType screen, TimeSpan loadDuration = {})
    {
        RegisterScreenDisplay(ToString(screen), loadDuration);
    }
    int GetScreenViewCount(const QString& screen) const { return screenData.GetScreenViewCount(screen.toLower()); }
    int GetScreenViewCount(ScreenType screen) const { return GetScreenViewCount(ToString(screen)); }
    QString GetCurrentScreen() const { return screenData.CurrentScreen; }

    void OnCreated() override { CreateDefaultStatistics(); }
    /// Starts the session.
    void OnLoad() override;
    bool IsSynced() const override;

    void ListFields(auto& fields)
    {
        fields(FIELDS(firstDayAppOpenedTimestamp, firstAppOpenedDateTimeUTC, lastDayUTCAppOpened, todayUTCAppOpened,
                      previousAppActive_UTC, todayAppActive_UTC, previousSessionStart_UTC, todaySessionStart_UTC,
                      lastDayAppOpenedTimestamp, todayTimestamp, lastResurrectionTimestamp, distinctDaysHistoryCount,
                      AppOpenedDistinctDays, DailySessionStreak, stats, LastClaimedDailyRewardDate, personas,
                      gamePending, IsFirstDailySession));
        fields("_playerLifecycle", lifecycle);
        fields("ScreenData", screenData);
        fields(FIELDS(gameModesCompletedHistory));
        fields("_playerEngagement", engagement);
        fields(FIELDS(objectFile));
    }

    void OnDeserialized() { std::erase(stats, nullptr); }

    int firstDayAppOpenedTimestamp = 0;
    std::optional<DateTime> firstAppOpenedDateTimeUTC;
    /// The last active moment of the previous session.
    DateTime previousAppActive_UTC;
    /// Renewed by every save.
    DateTime todayAppActive_UTC;
    DateTime previousSessionStart_UTC;
    DateTime todaySessionStart_UTC;
    int lastDayAppOpenedTimestamp = 0;
    int todayTimestamp = 0;
    int lastResurrectionTimestamp = 0;
    int distinctDaysHistoryCount = 30;
    /// Oldest first.
    std::vector<int> AppOpenedDistinctDays;
    int DailySessionStreak = 0;
    std::vector<std::unique_ptr<UserStatistic>> stats;
    DateTime LastClaimedDailyRewardDate;
    std::vector<VL_Analytics_Persona> personas{VL_Analytics_Persona::Default};
    /// A game was started and has been neither completed nor aborted.
    bool gamePending = false;
    bool IsFirstDailySession = false;
    std::optional<ItemWithHistory<int>> gameModesCompletedHistory;

protected:
    void OnBeforeSave() override;

private:
    /// For the framework's statistics, which always exist.
    UserStatistic& Stat(UserGameStatisticType type) const { return *GetUserStatistic(type); }
    int Increment(UserGameStatisticType type) { return Stat(type).UpdateStatistic(1); }
    void CountAndSave(UserGameStatisticType type);
    void StartStatistic(UserGameStatisticType type);
    void ReportGameFlow(VL_Analytics_GameFlow step, const QString& gameModeName, std::optional<int> roundId,
                        std::optional<int> score, std::optional<int> result = std::nullopt) const;
    bool MayEnter(KTR_Lifecycle stage) const;
    std::vector<VL_Analytics_Persona> CurrentPersonas(bool onBoardingCompleted);

    std::optional<KTR_Lifecycle> lifecycle;
    std::optional<KTR_Engagement> engagement;
    ScreenData screenData;

    // Only older builds used these.
    DateTime lastDayUTCAppOpened;
    DateTime todayUTCAppOpened;
};

} // namespace Vorlane::UserDataHelpers
