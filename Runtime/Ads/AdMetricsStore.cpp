/*
 * Keeps a rolling history of ad events, one entry per day with one record per ad type, and answers
 * questions about totals from it. Each reported event raises a counter in today's entry, drops
 * days that are too old and may write the file. LoadHistory has to come first, since it replaces
 * whatever is in memory.
 */
#include "Runtime/Ads/AdMetricsStore.h"

#include "Runtime/Ads/AdRules.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Common.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Files/JsonObjectLocalFile.h"

namespace Vorlane::Ads {
namespace {

const TimeSpan metricHistoryUpdateThreshold = TimeSpan::FromMinutes(1);

JsonObjectLocalFile<std::vector<AdMetricsHistory>> HistoryFile()
{
    return {"AdMetrics", /*base64Enc=*/true};
}

int Today()
{
    return Common::DaysFromMillenium(DateTime::Now());
}

} // namespace

int& AdMetrics::Counter(AdMetricType metric)
{
    switch (metric) {
    case AdMetricType::impression: return impression;
    case AdMetricType::requested: return requested;
    case AdMetricType::clicked: return clicked;
    case AdMetricType::received: return received;
    }
    throw std::invalid_argument("Unknown ad metric");
}

// The reference points into a vector that may grow on the next call for another type, so use it at
// once and do not keep it.
AdMetrics& AdMetricsHistory::GetAdMetrics(AdType type)
{
    const VL_Analytics_Ad_Type wanted = ConvertAdTypeToAnalytics(type);
    const auto record = std::ranges::find(adMetrics, wanted, &AdMetrics::adType);
    return record != adMetrics.end() ? *record : adMetrics.emplace_back(AdMetrics{.adType = wanted});
}

void AdMetricsStore::LoadHistory()
{
    try {
        if (auto file = HistoryFile(); file.Exists()) {
            adMetricsHistory = file.Load();
            return;
        }
    } catch (const std::exception& error) {
        Debug::LogException(
            DataError(Format("Exception occured when trying to load AdMetrics local file json : {0}", error.what())));
    }
    // Reached when the file is missing or failed to load: both start an empty history and write it
    // out straight away.
    adMetricsHistory.clear();
    Save();
}

void AdMetricsStore::UpdateMetricsHistory(AdType type, AdMetricType metric)
{
    const int today = Today();
    auto day = std::ranges::find(adMetricsHistory, today, &AdMetricsHistory::daysFromMill);
    // The iterator that insert returns stays valid even if the vector had to move its elements, so
    // day can be used below.
    if (day == adMetricsHistory.end())
        day = adMetricsHistory.insert(day, AdMetricsHistory{.daysFromMill = today});
    ++day->GetAdMetrics(type).Counter(metric);

    // Erasing invalidates day, so old entries are cleared only after the counter has been raised.
    ClearOlderHistory();
    TrySaveMetricsHistory();
}

// The event is counted before the total is taken, so the very first impression gives 1, not 0.
int AdMetricsStore::Count(AdType type, AdMetricType metric)
{
    UpdateMetricsHistory(type, metric);
    return GetMetricValueSinceXDays(type, metric, everyKeptDay);
}

void AdMetricsStore::LogHappening(AdType type, const QString& happening)
{
    Debug::LogFormat("{0} {1}", ConvertAdTypeToAnalytics(type), happening);
}

void AdMetricsStore::OnVLAdRequested(AdType type)
{
    UpdateMetricsHistory(type, AdMetricType::requested);
    LogHappening(type, "requested");
}

void AdMetricsStore::OnVLAdReceived(AdType type)
{
    UpdateMetricsHistory(type, AdMetricType::received);
    LogHappening(type, "received");
}

void AdMetricsStore::OnVLAdShown(AdType type, const QString& placement, const AdRules& rules)
{
    const int impressions = Count(type, AdMetricType::impression);
    if (rules.ShouldSendAdImpressionEvent(type, impressions))
        AnalyticsController::OnAdViewed(ConvertAdTypeToAnalytics(type), impressions, placement);
    LogHappening(type, "shown");
}

void AdMetricsStore::OnVLAdClicked(AdType type, const QString& placement)
{
    AnalyticsController::OnAdClicked(ConvertAdTypeToAnalytics(type), Count(type, AdMetricType::clicked), placement);
    LogHappening(type, "clicked");
}

int AdMetricsStore::GetMetricValueSinceXDays(AdType type, AdMetricType metric, int noOfDays)
{
    const int today = Today();
    int total = 0;
    for (AdMetricsHistory& day : adMetricsHistory) {
        // With today at 9000 and noOfDays at 6, days 8994 to 9000 count, which is seven calendar
        // days. Looking up a type may add a zero record to the day, which is why this method is
        // not const.
        if (today - day.daysFromMill <= noOfDays)
            total += day.GetAdMetrics(type).Counter(metric);
    }
    return total;
}

void AdMetricsStore::ClearOlderHistory()
{
    // With today at 9000 the limit is 8970: that day is kept and 8969 is dropped.
    const int oldestKept = Today() - HistoryCount;
    std::erase_if(adMetricsHistory, [&](const AdMetricsHistory& day) { return day.daysFromMill < oldestKept; });
}

void AdMetricsStore::TrySaveMetricsHistory()
{
    const DateTime now = DateTime::Now();
    // Events within the minute stay in memory until a later event gets past this check.
    if (now - lastMetricHistoryFileSave <= metricHistoryUpdateThreshold)
        return;
    Debug::Log("Save Ad Metrics History");
    Save();
    // Set even when the write failed, since Save catches the error; the next attempt then waits
    // for another minute to pass.
    lastMetricHistoryFileSave = now;
}

void AdMetricsStore::Save() const
{
    try {
        // In the midst of a game, whose frames must not wait for the disk.
        HistoryFile().SaveInBackground(ToJson(adMetricsHistory), [] {});
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

} // namespace Vorlane::Ads
