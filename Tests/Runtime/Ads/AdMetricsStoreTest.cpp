/*
 * Counts banner clicks at chosen times and checks how the store sums them by age, drops old days
 * and writes its file. The clock is stepped by hand, and a second store reads the file to tell
 * what has been saved from what is merely in memory.
 */
#include "Runtime/Ads/AdMetricsStore.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Clock.h"
#include "Tests/Support/EngineTest.h"

namespace Vorlane::Ads {
namespace {

using namespace std::chrono_literals;

class AdMetricsStoreTest : public Testing::EngineTest {
protected:
    void ClickAfter(std::chrono::seconds delay)
    {
        Clock::StepByHandFrom(Clock::UtcNow() + delay);
        store.UpdateMetricsHistory(AdType::Banner, AdMetricType::clicked);
    }

    static int Clicks(AdMetricsStore& metrics, int days = AdMetricsStore::everyKeptDay)
    {
        return metrics.GetMetricValueSinceXDays(AdType::Banner, AdMetricType::clicked, days);
    }

    // Loads into a fresh store, so clicks that `store` has not yet written are missing.
    static int StoredClicks()
    {
        AdMetricsStore stored;
        stored.LoadHistory();
        return Clicks(stored);
    }

    AdMetricsStore store;
};

TEST_F(AdMetricsStoreTest, SumsByAgeAndKeepsThirtyDaysBack)
{
    // The clicks fall on days 0, 29 and 30. Another click on day 31 pushes out day 0, so the sum
    // stays 3.
    ClickAfter(0s);
    ClickAfter(29 * 24h);
    ClickAfter(24h);
    store.UpdateMetricsHistory(AdType::AppOpen, AdMetricType::clicked);
    store.UpdateMetricsHistory(AdType::Banner, AdMetricType::received);
    EXPECT_EQ(Clicks(store, 0), 1);
    EXPECT_EQ(Clicks(store, 1), 2);
    EXPECT_EQ(Clicks(store), 3);

    ClickAfter(24h);
    EXPECT_EQ(Clicks(store), 3);
}

TEST_F(AdMetricsStoreTest, ReplacesADamagedFileAndThenSavesAtMostOnceAMinute)
{
    Device::Data().Write("AdMetrics", "damaged");
    ExpectLog("Exception occured when trying to load AdMetrics local file json");
    store.LoadHistory();

    ClickAfter(0s);
    // The first click is saved at once. The one at 60 seconds is still held back, and the one at
    // 61 writes all three.
    ClickAfter(60s);
    EXPECT_EQ(StoredClicks(), 1);
    ClickAfter(1s);
    EXPECT_EQ(StoredClicks(), 3);
}

} // namespace
} // namespace Vorlane::Ads
