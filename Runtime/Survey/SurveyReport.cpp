/*
 * Joins a player's answers with a snapshot of the app, the device and two statistics. It stores
 * and sends nothing itself; the caller gets a finished value to serialize.
 */
#include "Runtime/Survey/SurveyReport.h"

#include "Platform/Device/Device.h"
#include "Runtime/Common.h"
#include "Runtime/Misc/Utilities/Versioning.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

#include <QDate>
#include <QRegularExpression>

namespace Vorlane::Survey {
namespace {

/// Always with the whole year, which some locales would cut to two digits.
QString ShortDate(DateTime time, const QLocale& culture)
{
    // A pattern "dd/MM/yy" becomes "dd/MM/yyyy", so 5 March 2024 reads 05/03/2024 rather than
    // 05/03/24. A pattern that already has four letters stays as it is.
    const QString pattern = culture.dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy");
    return culture.toString(QDate(time.Year(), time.Month(), time.Day()), pattern);
}

// A statistic that does not exist and one without a value both give none, which keeps them apart
// from a real zero.
std::optional<int> ValueOf(const UserDataHelpers::UserStatistics& stats, UserGameStatisticType type)
{
    const UserDataHelpers::UserStatistic* statistic = stats.GetUserStatistic(type);
    return statistic ? statistic->value() : std::nullopt;
}

} // namespace

SurveyReport SurveyReport::Create(int nps, std::vector<DynamicAnswerData> answers, FeedbackData feedback)
{
    auto& stats = UserData::userStats();
    const QLocale culture = Common::GetCurrentCulture();
    // Designated initializers must follow the order in which SurveyReport declares its fields, so
    // a new field has to take the same place in both.
    return {
        .date = ShortDate(DateTime::UtcNow(), culture),
        .installdate = ShortDate(stats.GetInstallDateTimeUTC(), culture),
        .version = Versioning::GetAppVersion(),
        .platform = Device::Profile().os,
        .deviceModel = Device::Profile().model,
        .segment = ToString(stats.playerLifecycle()),
        .gamePlayedCount = ValueOf(stats, UserGameStatisticType::GamesPlayed),
        .winningRatio = ValueOf(stats, UserGameStatisticType::WinningRatio),
        .NPS = nps,
        .answers = std::move(answers),
        .feedback = std::move(feedback),
    };
}

} // namespace Vorlane::Survey
