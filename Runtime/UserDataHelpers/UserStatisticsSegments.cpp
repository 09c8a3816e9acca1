// The half of UserStatistics that follows the player over time: sessions, active days, segments and personas.

#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

#include <array>

namespace Vorlane::UserDataHelpers {

namespace {

using Persona = VL_Analytics_Persona;

// Compared with day counts in this code, so a week is the last 7 days and not a calendar week.
constexpr int week = 7;
constexpr int month = 30;
constexpr int resurrectionDays = 10;
constexpr int purchaserGems = 100;

/// The personas that a player can reach in one stage of the lifecycle.
struct StagePersonas {
    KTR_Lifecycle stage;
    Persona engaged;
    Persona purchaser;
    Persona powerUser;
    Persona superUser;
};

// Stages without a row here, such as `Install`, `New_User` and `User_Resurrected`, give a player
// none of these personas.
constexpr std::array stagePersonas{
    StagePersonas{KTR_Lifecycle::User_New, Persona::User_New_Engaged, Persona::User_New_Purchaser,
                  Persona::Power_User_New, Persona::Super_User_New},
    StagePersonas{KTR_Lifecycle::User_M1, Persona::User_M1_Engaged, Persona::User_M1_Purchaser, Persona::Power_User_M1,
                  Persona::Super_User_M1},
    StagePersonas{KTR_Lifecycle::User_Retained, Persona::User_Retained_Engaged, Persona::User_Retained_Purchaser,
                  Persona::Power_User_Retained, Persona::Super_User_Retained},
};

/// A persona for being engaged soon after the install.
struct EarlyPersona {
    KTR_Engagement engagement;
    int withinDays;
    Persona persona;
};

// The engagement must match exactly, so a highly engaged player gets the `Engaged_High` rows and
// not the `Engaged` ones as well.
constexpr std::array earlyPersonas{
    EarlyPersona{KTR_Engagement::Engaged, 1, Persona::User_D1_Engaged},
    EarlyPersona{KTR_Engagement::Engaged, 3, Persona::User_D3_Engaged},
    EarlyPersona{KTR_Engagement::Engaged_High, 1, Persona::User_D1_Engaged_High},
    EarlyPersona{KTR_Engagement::Engaged_High, 3, Persona::User_D3_Engaged_High},
};

// The month is tested first: too few games there means disengaged, whatever the week shows. If the
// two thresholds were 5 and 20, a player with 12 games this week would be `Engaged`, and one with
// 3 this week but 9 this month `Engaged_Low`.
KTR_Engagement EngagementOf(const UserStatistic& gamesStarted)
{
    const int engagedGames = AnalyticsController::EngagedGamesStartedCount();
    if (gamesStarted.GetStatisticValueSinceXDays(month, 0) < engagedGames)
        return KTR_Engagement::Disengaged;

    const int thisWeek = gamesStarted.GetStatisticValueSinceXDays(week, 0);
    if (thisWeek < engagedGames)
        return KTR_Engagement::Engaged_Low;
    return thisWeek < AnalyticsController::EngagedHighGamesStartedCount() ? KTR_Engagement::Engaged
                                                                          : KTR_Engagement::Engaged_High;
}

} // namespace

void UserStatistics::OnLoad()
{
    // Every save marks the player as active now, so the absence is measured before anything saves.
    const DateTime now = DateTime::UtcNow();
    // A last day of 0 means that no day was registered yet, which is no absence. Exactly 30 days
    // is not long enough; 31 is.
    const bool longAbsent = lastDayAppOpenedTimestamp != 0 && DaysSince(lastDayAppOpenedTimestamp) > month;
    // Read before the first save below, which overwrites `todayAppActive_UTC`.
    previousAppActive_UTC = todayAppActive_UTC == DateTime::MinValue() ? now : todayAppActive_UTC;

    CreateDefaultStatistics();
    screenData = {};
    // Takes effect only on a record without a lifecycle, since `MayEnter` refuses `Install`
    // afterwards. `Not_Engaged` in the next call works the same way.
    SetPlayerLifecycle(KTR_Lifecycle::Install);
    SetPlayerEngagement(KTR_Engagement::Not_Engaged);
    if (longAbsent)
        SetPlayerLifecycle(KTR_Lifecycle::User_Resurrected);
    TryRegisterActiveDay();

    previousSessionStart_UTC = std::exchange(todaySessionStart_UTC, now);
    // Compares dates, not elapsed time: a session at 23:50 followed by one at 00:10 makes the
    // second the first of its day.
    IsFirstDailySession = todaySessionStart().Date() > previousSessionStart().Date();
    Increment(UserGameStatisticType::AppOnScreen);
    CountAndSave(UserGameStatisticType::Session);
}

// Runs as part of a save, so nothing called from here may save again. It also notices a new day
// when the app stays open past midnight.
void UserStatistics::OnBeforeSave()
{
    todayAppActive_UTC = DateTime::UtcNow();
    CheckForLocalDateChange();
}

void UserStatistics::TryRegisterActiveDay()
{
    const int today = TodayNumber();
    // A clock that was set back registers nothing once a day is on record, because the last day is
    // then not before today.
    if (todayTimestamp == 0 || lastDayAppOpenedTimestamp < today) {
        todayTimestamp = lastDayAppOpenedTimestamp = today;
        if (firstDayAppOpenedTimestamp == 0)
            firstDayAppOpenedTimestamp = today;

        // The history is capped by dropping its oldest day, so counts taken from it cannot exceed
        // `distinctDaysHistoryCount`.
        AppOpenedDistinctDays.push_back(today);
        if (std::ssize(AppOpenedDistinctDays) > distinctDaysHistoryCount)
            AppOpenedDistinctDays.erase(AppOpenedDistinctDays.begin());
        // Must follow the `push_back`, as the streak is worked out from the last two days of the
        // history.
        UpdateDailySessionStreak();
    }

    // Files of older builds have no streak.
    if (DailySessionStreak < 1)
        UpdateDailySessionStreak();
    if (!firstAppOpenedDateTimeUTC)
        firstAppOpenedDateTimeUTC = DateTime::UtcNow();
}

// Returns true only when the day has moved forward and was registered by this call.
bool UserStatistics::CheckForLocalDateChange()
{
    if (TodayNumber() <= todayTimestamp)
        return false;
    TryRegisterActiveDay();
    return true;
}

void UserStatistics::UpdateDailySessionStreak()
{
    const std::vector<int>& days = AppOpenedDistinctDays;
    // Days 100 and 101 continue the streak; 100 and 103 restart it at 1. With a single day there
    // is no gap to find, so a streak of 0 becomes 1.
    const bool skippedADay = days.size() >= 2 && days.back() > SaturatingAdd(days[days.size() - 2], 1);
    DailySessionStreak = skippedADay ? 1 : SaturatingAdd(DailySessionStreak, 1);
}

// The given day itself is not counted: with days 10, 12 and 15, asking from 12 gives 1.
int UserStatistics::GetDistinctDaysFromDate(int lastDistinctDay) const
{
    return static_cast<int>(
        std::ranges::count_if(AppOpenedDistinctDays, [=](int day) { return day > lastDistinctDay; }));
}

// Counts from the first registered active day, the nearest thing to an install date that the
// record holds.
int UserStatistics::DaysSinceInstall() const
{
    return static_cast<int>(DaysSince(firstDayAppOpenedTimestamp));
}

// Keeps the order of the stages: `Install` is never entered again, `New_User` follows only
// `Install`, and a resurrected player stays so until the window of `IsInResurrectionState` is
// over. A resurrection itself may interrupt any other stage.
bool UserStatistics::MayEnter(KTR_Lifecycle stage) const
{
    if (stage == lifecycle || stage == KTR_Lifecycle::Install)
        return false;
    if (stage == KTR_Lifecycle::New_User)
        return lifecycle == KTR_Lifecycle::Install;
    return stage == KTR_Lifecycle::User_Resurrected || !IsInResurrectionState();
}

void UserStatistics::SetPlayerLifecycle(KTR_Lifecycle value)
{
    // The first value is taken without any check, since there is no stage yet to move from.
    if (lifecycle) {
        if (!MayEnter(value))
            return;
        // Set only after `MayEnter` has used the old value. Moving on to another stage clears it.
        lastResurrectionTimestamp = value == KTR_Lifecycle::User_Resurrected ? TodayNumber() : 0;
    }
    // The new value is stored and saved before the events, so listeners that query the record
    // already see it.
    lifecycle = value;
    Save();
    OnPlayerSegmentChanged.Raise(value, playerEngagement());
    OnPlayerLifecycleChanged.Raise(value);
}

void UserStatistics::SetPlayerEngagement(KTR_Engagement value)
{
    // Once a player has any engagement they can drop to `Disengaged`, but not back to
    // `Not_Engaged`.
    if (engagement && (value == engagement || value == KTR_Engagement::Not_Engaged))
        return;
    engagement = value;
    Save();
    OnPlayerSegmentChanged.Raise(playerLifecycle(), value);
    OnPlayerEngagementChanged.Raise(value);
}

void UserStatistics::CalculateLifecycle()
{
    using enum KTR_Lifecycle;
    const int days = DaysSinceInstall();
    // Days 0 to 7 give `User_New`, 8 to 30 `User_M1`, and 31 onwards `User_Retained`. The setter
    // may still refuse the result, for instance soon after a resurrection.
    SetPlayerLifecycle(days <= week ? User_New : days <= month ? User_M1 : User_Retained);
    Save();
}

void UserStatistics::CalculateEngagement()
{
    SetPlayerEngagement(EngagementOf(Stat(UserGameStatisticType::GamesStarted)));
    // Saves even when the engagement is unchanged and the setter returned early.
    Save();
}

bool UserStatistics::IsInResurrectionState() const
{
    // The last day is included: a player resurrected on day 500 is held until day 510 and may move
    // on from day 511.
    return todayTimestamp <= SaturatingAdd(lastResurrectionTimestamp, resurrectionDays);
}

QString UserStatistics::GetSGT() const
{
    return Common::KTRLifecycleAcronym(playerLifecycle()) + ", " + Common::KTREngagementAcronym(playerEngagement());
}

// Personas add up rather than replace each other. A highly engaged player in `User_M1` with 150
// purchased gems gets `Default` and all four personas of that row.
std::vector<Persona> UserStatistics::CurrentPersonas(bool onBoardingCompleted)
{
    std::vector<Persona> current{Persona::Default};
    const auto addIf = [&](bool condition, Persona persona) {
        if (condition)
            current.push_back(persona);
    };

    addIf(lifecycle == KTR_Lifecycle::New_User || lifecycle == KTR_Lifecycle::User_New,
          onBoardingCompleted ? Persona::New_Onboarded : Persona::New_Not_Fully_Onboarded);

    const bool highlyEngaged = engagement == KTR_Engagement::Engaged_High;
    const bool engaged = highlyEngaged || engagement == KTR_Engagement::Engaged;
    // Strictly more than the limit, so exactly 100 gems do not make a purchaser.
    const bool purchaser = GetStatValue(UserGameStatisticType::GemsPurchased, 0) > purchaserGems;
    if (const auto* row = std::ranges::find(stagePersonas, playerLifecycle(), &StagePersonas::stage);
        row != stagePersonas.end()) {
        addIf(engaged, row->engaged);
        addIf(purchaser, row->purchaser);
        addIf(purchaser && engaged, row->powerUser);
        addIf(purchaser && highlyEngaged, row->superUser);
    }

    // The limits overlap: on day 1 a player matches both the D1 and the D3 row, on day 2 only the
    // D3 row.
    for (const EarlyPersona& row : earlyPersonas)
        addIf(engagement == row.engagement && DaysSinceInstall() <= row.withinDays, row.persona);
    return current;
}

void UserStatistics::CheckPersonas(bool onBoardingCompleted)
{
    const std::vector<Persona> current = CurrentPersonas(onBoardingCompleted);
    // The order of the list does not matter; only a persona gained or lost counts as a change.
    if (std::ranges::is_permutation(current, personas))
        return;

    // Compares with the previous list, so `personas` may be replaced only after this loop. A
    // persona that was lost and then regained is reported again.
    for (const Persona persona : current) {
        if (std::ranges::count(personas, persona) == 0)
            AnalyticsController::OnPersonnaConversion(persona);
    }
    // `maxPersona` below reads this member, so it has to be up to date first.
    personas = current;
    Save();
    AnalyticsController::OnPersonnaChanged(maxPersona());
}

Persona UserStatistics::maxPersona() const
{
    // The order of the enum's values is the ranking, so reordering them changes what analytics
    // receives.
    return personas.empty() ? Persona{} : std::ranges::max(personas);
}

} // namespace Vorlane::UserDataHelpers
