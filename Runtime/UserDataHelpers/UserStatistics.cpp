/*
 * Turns reports from the game flow into statistics and passes them on to analytics. Handlers that
 * change the record fold in the numbers, save, and then report, so that analytics gets the new
 * totals. CreateDefaultStatistics must have filled the record beforehand, because the handlers
 * dereference the framework's statistics without a test and take the mode history as present. The
 * pending flag links a game's start to its end and is stored in the file, so a game cut off by a
 * restart is still noticed at the next start.
 */
#include "Runtime/UserDataHelpers/UserStatistics.h"

#include "Platform/Engine/Random.h"
#include "Runtime/AI/AILevelManager.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Misc/GameModeSettings.h"
#include "Runtime/Misc/GameSettings.h"

#include <QStringList>

#include <numeric>

namespace Vorlane::UserDataHelpers {

namespace {

using enum UserGameStatisticType;
using Aggregate = StatisticAggregate;

constexpr bool withHistory = true;
constexpr int modeHistoryDays = 30;
constexpr int assumedAILevel = 2;

/// In the order in which a new file holds them.
std::vector<StatisticProperty> FrameworkStatistics()
{
    // GamesPlayed and Highscore must stand before TotalScore, whose starting value is read from
    // them while this list is being worked through.
    return {
        {GamesPlayed, Aggregate::Sum, withHistory},
        {GamesPlayedVsRobot, Aggregate::Sum},
        {GamesPlayedOnline, Aggregate::Sum},
        {GamesWon, Aggregate::Sum, withHistory},
        {GamesAborted, Aggregate::Sum},
        {GamesUnfinished, Aggregate::Sum},
        {Highscore, Aggregate::Max, withHistory},
        {Duration, Aggregate::Min, withHistory},
        {GemsWon, Aggregate::Sum, withHistory},
        {GemsOffered, Aggregate::Sum, withHistory},
        {GemsPurchased, Aggregate::Sum, withHistory},
        {GemsRefund, Aggregate::Sum, withHistory},
        {GemsSpent, Aggregate::Sum, withHistory},
        {WinningRatio, Aggregate::Last, withHistory, "%"},
        {LastAILevelStarted, Aggregate::Last},
        {GamesStarted, Aggregate::Sum, withHistory},
        {LastAILevelCompleted, Aggregate::Last},
        {HackCount, Aggregate::Sum, withHistory},
        {RoundsPlayed, Aggregate::Sum, withHistory},
        {RoundsWon, Aggregate::Sum, withHistory},
        {RoundsWinningRatio, Aggregate::Last, withHistory, "%"},
        {AppOnScreen, Aggregate::Sum, withHistory},
        {Power_Used, Aggregate::Sum, withHistory},
        {Invites_Sent, Aggregate::Sum, withHistory},
        {Music_Switched, Aggregate::Sum, withHistory},
        {Background_Switched, Aggregate::Sum, withHistory},
        {Custom_Pieces_Switched, Aggregate::Sum, withHistory},
        {Session, Aggregate::Sum, withHistory},
        {TotalScore, Aggregate::Sum, withHistory},
        {AverageScore, Aggregate::Average, withHistory},
    };
}

// Single precision is deliberate: it decides which results land on a half.
float Quotient(int dividend, int divisor)
{
    // With nothing played yet the ratio is 0 instead of a division by zero.
    return divisor == 0 ? 0 : static_cast<float>(dividend) / static_cast<float>(divisor);
}

int Percentage(int part, int whole)
{
    // 2 of 3 gives 66.67 and so 67, while 1 of 8 lands exactly on 12.5, where RoundToInt's
    // treatment of halves decides.
    return RoundToInt(Quotient(part, whole) * 100);
}

/// +1 for a win, -1 for a loss, 0 for a draw.
int ResultOf(std::optional<bool> won)
{
    return won ? (*won ? 1 : -1) : 0;
}

/// Stands in for the scores of games that were played before scores were summed.
int EstimatedTotalScore(int games, int highscore)
{
    constexpr int mostGames = 1'000'000;
    int total = 0;
    // Each game is taken to have scored between half and all of the highscore: 10 games with a
    // highscore of 200 give 1000 to 2000. The cap bounds the running time, and a highscore of 0
    // ends the loop at once.
    for (int game = 0; game < std::min(games, mostGames) && highscore > 0; ++game)
        total = SaturatingAdd(total, RoundToInt(Random::Range(0.5, 1.0) * highscore));
    return total;
}

} // namespace

UserStatistic* UserStatistics::GetUserStatistic(const QString& name) const
{
    // The projection dereferences each entry, so the list must hold no nulls; OnDeserialized
    // erases them after loading. The returned pointer survives growth of the list, which owns its
    // statistics through pointers.
    const auto found = std::ranges::find(stats, name, &UserStatistic::statTypeStr);
    return found == stats.end() ? nullptr : found->get();
}

int UserStatistics::GetStatValue(const QString& name, int defaultValue)
{
    // Computed afresh on each read, without the caller's default: a TotalScore of 900 over 4 games
    // gives 225.
    if (name == ToString(AverageScore))
        return RoundToInt(Quotient(GetStatValue(TotalScore, 0), GetStatValue(GamesPlayed, 1)));

    // A missing name may mean that the record is not filled yet, so the defaults are created and
    // the lookup is repeated. Reading can therefore add statistics; a name that is still unknown
    // yields the default.
    if (!GetUserStatistic(name))
        CreateDefaultStatistics();
    const UserStatistic* statistic = GetUserStatistic(name);
    return statistic ? statistic->value().value_or(defaultValue) : defaultValue;
}

QString UserStatistics::GetStatValueStr(const QString& name)
{
    const QString value = QString::number(GetStatValue(name, 0));
    // Looked up after the value, since GetStatValue may just have created the statistic.
    const UserStatistic* statistic = GetUserStatistic(name);
    return statistic ? value + statistic->suffix : value;
}

void UserStatistics::CreateDefaultStatistics()
{
    for (const StatisticProperty& property : FrameworkStatistics()) {
        // Statistics already in the record keep their values; a starting value is given once, at
        // creation.
        if (!GetUserStatistic(property.statType)) {
            stats.push_back(std::make_unique<UserStatistic>(property));
            StartStatistic(std::get<UserGameStatisticType>(property.statType));
        }
    }
    // Older builds created this one without a history.
    Stat(RoundsPlayed).ToggleHistoryAbility(true);

    const GameSettings& settings = GameSettings::instance();
    // This also drops the children of periods that the settings no longer select.
    if (UserStatistic* leaderboard = GetUserStatistic(settings.leaderboardStatistic))
        leaderboard->CreateResettableChildren(settings.ReturnSelectedResetLeaderboardPeriods());

    // GetPreferredMode and GameCompleted call value() on this history, which throws when it is
    // absent. Three modes give the indices 0, 1 and 2.
    if (!gameModesCompletedHistory) {
        std::vector<int> modeIndices(GameModeSettings::instance().GameModes.size());
        std::iota(modeIndices.begin(), modeIndices.end(), 0);
        gameModesCompletedHistory.emplace(modeHistoryDays, modeIndices);
    }
    if (personas.empty())
        personas = {VL_Analytics_Persona::Default};

    CreateGameSpecificStatistics();
}

void UserStatistics::StartStatistic(UserGameStatisticType type)
{
    if (type == LastAILevelCompleted) {
        Stat(type).UpdateStatistic(-1);
        // -1 differs from the initial synced value of 0, so without this call the starting value
        // alone would leave the record unsynced.
        Stat(type).Sync(true);
    } else if (type == TotalScore) {
        // In a new file neither source has a value yet, so this estimates 1 game with a highscore
        // of 0, which makes 0.
        Stat(type).UpdateStatistic(EstimatedTotalScore(GetStatValue(GamesPlayed, 1), GetStatValue(Highscore, 0)));
    }
}

void UserStatistics::CreateGameSpecificStatistics()
{
    const GameStatisticsSettingsBase* gameStatistics = GameSettings::instance().gameSpecificStatistics();
    if (!gameStatistics)
        return;
    for (const StatisticProperty& property : gameStatistics->GetStatistics()) {
        // The framework's statistics come first, so one of the game's that bears an existing name
        // is not added.
        if (!GetUserStatistic(property.statType))
            stats.push_back(std::make_unique<UserStatistic>(property));
    }
}

QString UserStatistics::GetPreferredMode(int noOfDays) const
{
    const ItemWithHistory<int>& modes = gameModesCompletedHistory.value();
    QStringList indices;
    // Modes that tie are all listed, as in "0_2". A negative number of days is read as all time.
    for (const auto& [index, count] : noOfDays <= 0 ? modes.GetMaxValues() : modes.GetMaxValuesSinceXDays(noOfDays))
        indices.push_back(QString::number(index));
    return indices.join('_');
}

void UserStatistics::NewGameStarted(GameStartedType /*type*/, const QString& gameModeName)
{
    // The flag is still set if the previous game was neither completed nor aborted. The exchange
    // reads it and marks the new game in one step; the count reaches the file with the save that
    // follows.
    if (std::exchange(gamePending, true))
        Increment(GamesUnfinished);
    CountAndSave(GamesStarted);
    ReportGameFlow(VL_Analytics_GameFlow::GAME_START, gameModeName, 0, 0);

    SetPlayerLifecycle(KTR_Lifecycle::New_User);
    CalculateEngagement();
}

void UserStatistics::GameResumed(GameStartedType /*type*/, const QString& gameModeName, int roundId, int score)
{
    ReportGameFlow(VL_Analytics_GameFlow::GAME_RESUME, gameModeName, roundId, score);
}

void UserStatistics::RoundStarted(GameStartedType type, const QString& gameModeName, int roundId, int score)
{
    // Noted at the start, so that RoundCompleted records the level the round began with even if
    // the setting changes meanwhile.
    if (type == GameStartedType::VsRobot)
        Stat(LastAILevelStarted).UpdateStatistic(AI::AILevelManager::GetAILevel());
    // Other game types save here too, which renews the last active moment.
    Save();
    ReportGameFlow(VL_Analytics_GameFlow::ROUND_START, gameModeName, roundId, score);
}

void UserStatistics::RoundCompleted(GameStartedType type, const QString& gameModeName, int roundId, int score,
                                    std::optional<bool> won)
{
    if (type == GameStartedType::VsRobot) {
        const int rounds = Increment(RoundsPlayed);
        if (won == true)
            Increment(RoundsWon);
        // The new round and any win are counted before this, so the ratio includes them: 3 wins in
        // 4 rounds, then a loss, give 3 of 5, or 60. A draw also counts as a round without a win.
        Stat(RoundsWinningRatio).UpdateStatistic(Percentage(GetStatValue(RoundsWon, 0), rounds));
        // Recorded after a lost round too. The assumed level steps in when no start was recorded.
        Stat(LastAILevelCompleted).UpdateStatistic(GetStatValue(LastAILevelStarted, assumedAILevel));
    }
    Save();
    ReportGameFlow(VL_Analytics_GameFlow::ROUND_END, gameModeName, roundId, score, ResultOf(won));
}

void UserStatistics::GamePaused(GameStartedType /*type*/, const QString& gameModeName, int roundId, int score)
{
    ReportGameFlow(VL_Analytics_GameFlow::GAME_PAUSE, gameModeName, roundId, score);
}

void UserStatistics::GameAborted(GameStartedType /*type*/, const QString& gameModeName, std::optional<int> roundId,
                                 std::optional<int> score)
{
    // Cleared before the save; otherwise the next start would count this game as unfinished as
    // well.
    gamePending = false;
    CountAndSave(GamesAborted);
    ReportGameFlow(VL_Analytics_GameFlow::GAME_ABORT, gameModeName, roundId, score);
}

void UserStatistics::GameCompleted(GameStartedType type, const QString& gameModeName, int roundId, int score,
                                   int durationSeconds, int gameModeIndex, std::optional<bool> won)
{
    gamePending = false;
    gameModesCompletedHistory.value().UpdateValue(gameModeIndex, 1);

    const int games = Increment(GamesPlayed);
    if (type == GameStartedType::Online)
        Increment(GamesPlayedOnline);
    if (type == GameStartedType::VsRobot)
        Increment(GamesPlayedVsRobot);
    if (won == true)
        Increment(GamesWon);
    // Covers games of every type, unlike the ratio of rounds. After 3 wins in 9 games, another win
    // gives 4 of 10, or 40.
    Stat(WinningRatio).UpdateStatistic(Percentage(GetStatValue(GamesWon, 0), games));

    // Duration keeps the minimum, so a single 0 would remain the shortest game for good.
    if (durationSeconds > 0)
        Stat(Duration).UpdateStatistic(durationSeconds);
    // A game without points still counts in GamesPlayed and so lowers the average: 900 over 4
    // games is 225, over 5 it is 180.
    if (score > 0) {
        Stat(Highscore).UpdateStatistic(score);
        Stat(TotalScore).UpdateStatistic(score);
    }
    Save();
    ReportGameFlow(VL_Analytics_GameFlow::GAME_END, gameModeName, roundId, score, ResultOf(won));

    CalculateLifecycle();
    CalculateEngagement();
}

void UserStatistics::ReportGameFlow(VL_Analytics_GameFlow step, const QString& gameModeName, std::optional<int> roundId,
                                    std::optional<int> score, std::optional<int> result) const
{
    // The winning ratio is passed on as none, not as 0, until a first game has been completed.
    AnalyticsController::OnGameFlow(step, gameModeName, AI::AILevelManager::GetAILevel(), Stat(WinningRatio).value(),
                                    Stat(GamesStarted).value(), roundId, score, result);
}

void UserStatistics::OnShareWithInviteTriggered(const QString& origin)
{
    CountAndSave(Invites_Sent);
    AnalyticsController::OnInviteSent(origin);
}

void UserStatistics::OnMusicChanged(const Customization::CustomizationCategory& category)
{
    CountAndSave(Music_Switched);
    AnalyticsController::OnMusicChanged(category);
}

void UserStatistics::OnBackgroundThemeChanged(const Customization::CustomizationCategory& category)
{
    CountAndSave(Background_Switched);
    AnalyticsController::OnBackgroundChanged(category);
}

void UserStatistics::OnCustomPiecesChanged(const Customization::CustomizationCategory& category)
{
    CountAndSave(Custom_Pieces_Switched);
    AnalyticsController::OnCustomPiecesChanged(category);
}

// Writes the file on each call, so it suits single events; GameCompleted changes several
// statistics and saves once at the end.
void UserStatistics::CountAndSave(UserGameStatisticType type)
{
    Increment(type);
    Save();
}

void UserStatistics::RegisterScreenDisplay(const QString& screen, TimeSpan loadDuration)
{
    const QString name = screen.toLower();
    // Showing the current screen again is no new view, whatever the case of its name; going to
    // another screen and back is.
    if (name == screenData.CurrentScreen)
        return;

    screenData.RegisterScreenDisplay(name);
    Save();
    // The previous screen and the count are read after the registration, which has to come first
    // for them to describe this view.
    AnalyticsController::OnScreenViewed(screenData.PreviousScreen, name, GetScreenViewCount(name), loadDuration);
}

bool UserStatistics::IsSynced() const
{
    // One unsynced period value is enough to make the whole record unsynced.
    return std::ranges::all_of(stats, &UserStatistic::IsSynced);
}

} // namespace Vorlane::UserDataHelpers
