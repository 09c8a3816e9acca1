#pragma once

#include "Platform/Data/DateTime.h"
#include "Platform/Data/Record.h"
#include "Runtime/Ads/AdTypes.h"
#include "Runtime/Analytics/AnalyticsVocabulary.h"
#include "Runtime/Namespaces.h"

#include <limits>
#include <vector>

namespace Vorlane::Ads {

class AdRules;

inline VL_Analytics_Ad_Type ConvertAdTypeToAnalytics(AdType type)
{
    return static_cast<VL_Analytics_Ad_Type>(type);
}

/// The counters of one ad type on one day.
struct AdMetrics {
    VL_Analytics_Ad_Type adType = VL_Analytics_Ad_Type::BANNER;
    int impression = 0;
    int requested = 0;
    int clicked = 0;
    int received = 0;

    int& Counter(AdMetricType metric);

    RECORD_FIELDS(adType, impression, requested, clicked, received)
};

/// One day of ads.
struct AdMetricsHistory {
    int daysFromMill = 0;
    std::vector<AdMetrics> adMetrics;

    /// Adds a record of zeros when the day has none for the type.
    AdMetrics& GetAdMetrics(AdType type);

    RECORD_FIELDS(daysFromMill, adMetrics)
};

/// Counts ad events by day and type in the file "AdMetrics". A file that cannot be read or written is logged, and
/// counting goes on in memory.
class AdMetricsStore {
public:
    /// The age in days beyond which a day is dropped.
    static constexpr int HistoryCount = 30;
    static constexpr int everyKeptDay = std::numeric_limits<int>::max();

    void LoadHistory();
    /// Counts one event. The file is rewritten at most once a minute.
    void UpdateMetricsHistory(AdType type, AdMetricType metric);
    int GetMetricValueSinceXDays(AdType type, AdMetricType metric, int noOfDays);

    /// Count and log what the mediation reports; an impression and a click are also reported to analytics, with
    /// their total over every kept day, before they are logged.
    void OnVLAdRequested(AdType type);
    void OnVLAdReceived(AdType type);
    void OnVLAdShown(AdType type, const QString& placement, const AdRules& rules);
    void OnVLAdClicked(AdType type, const QString& placement);

private:
    void ClearOlderHistory();
    void TrySaveMetricsHistory();
    void Save() const;
    /// Counts one event; answers with the total of such events over every kept day.
    int Count(AdType type, AdMetricType metric);
    static void LogHappening(AdType type, const QString& happening);

    std::vector<AdMetricsHistory> adMetricsHistory;
    DateTime lastMetricHistoryFileSave;
};

} // namespace Vorlane::Ads
