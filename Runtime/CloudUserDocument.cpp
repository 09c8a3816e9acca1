/*
 * Gathers the player's figures into one JSON document and stores it under the player's KTR id.
 * Build runs four groups of fields in turn and adds the id and the time; Write sends the result
 * with a single Set, and Interval tells a caller how long to wait before the next one. The groups
 * share one Fields object, whose guarded methods log a failure and let the rest go on.
 */
#include "Runtime/CloudUserDocument.h"

#include "Platform/Data/JsonTree.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::CloudUserDocument {
namespace {

constexpr double defaultInterval = 900;
constexpr double debugInterval = 60;

// A span of days with the ending that it gives to a field's name, such as Games_started_1D for one
// day.
struct Period {
    const char* suffix;
    int days;
};

constexpr Period daily{"_1D", 1};
constexpr Period weekly{"_1W", 7};
constexpr Period monthly{"_1M", 30};
// Used for the preferred mode only. The empty ending leaves the field's name bare, and -1 goes to
// GetPreferredMode unchanged.
constexpr Period allTime{"", -1};

// The division is done in floating point, as an integer one would turn a share below the whole
// into 0: 1 of 3 gives 33, 2 of 3 gives 67. A whole of 0 gives 0 instead of a division by zero.
int Percentage(int part, int whole)
{
    return whole == 0 ? 0 : RoundToInt(static_cast<float>(part) / static_cast<float>(whole) * 100);
}

// Collects named values in a tree. Add lets exceptions through, whereas the methods for groups run
// in Guard, so one failing statistic costs only its own remaining fields.
class Fields {
public:
    void Add(const QString& name, const auto& value) { tree[name.toStdString()] = ToJsonTree(value); }

    /// One field per period and one for the total; without periods, only the current value. The fields are named
    /// after the statistic unless a name is given.
    void AddGameStatToDictionary(UserGameStatisticType type, const std::vector<Period>& periods = {},
                                 const QString& overrideName = {})
    {
        Guard(Format("Updating user data on firestore: AddGameStatToDictionary[{0}]", type), [&] {
            auto& statistics = UserData::userStats();
            const QString name = overrideName.isEmpty() ? ToString(type) : overrideName;
            // Weekly and monthly periods under Gems_Won fill Gems_Won_1W, Gems_Won_1M and then
            // Gems_Won_Total. Without periods the loop does nothing and the name gets no ending,
            // as in Current_Winning_Ratio.
            for (const Period& period : periods)
                Add(name + period.suffix,
                    statistics.GetUserStatistic(type)->GetStatisticValueSinceXDays(period.days, 0));
            Add(periods.empty() ? name : name + "_Total", statistics.GetStatValue(type, 0));
        });
    }

    void AddAdTypeRatios(Ads::AdType type, const QString& overrideName)
    {
        using enum Ads::AdMetricType;
        const auto ratio = [type](Ads::AdMetricType part, Ads::AdMetricType whole, Period period) {
            return Percentage(Ads::AdController::GetMetricValueSinceXDays(type, part, period.days),
                              Ads::AdController::GetMetricValueSinceXDays(type, whole, period.days));
        };
        Guard(Format("Updating user data on firestore: AddAdTypeRatios[{0}]", static_cast<VL_Analytics_Ad_Type>(type)),
              [&] {
                  // Success is the share of requests that led to an impression, click the share of
                  // impressions that were clicked: 40 impressions out of 50 requests give 80.
                  // Click ratios are written for the week only.
                  for (const Period& period : {daily, weekly})
                      Add(overrideName + "_Success_Ratio" + period.suffix, ratio(impression, requested, period));
                  Add(overrideName + "_Click_Ratio" + weekly.suffix, ratio(clicked, impression, weekly));
              });
    }

    void AddNetworkReachability(NetworkReachability state, const QString& overrideName)
    {
        Guard(Format("Updating user data on firestore: AddNetworkReachability[{0}]", state), [&] {
            const auto& history = UserData::preferences().networkReachabilityHistory.value();
            for (const Period& period : {daily, weekly}) {
                Add(overrideName + "Ratio" + period.suffix,
                    Percentage(history.GetValueSinceXDays(state, period.days), history.GetAllItemValues()));
            }
            Add(overrideName + "_Total", history.GetValue(state));
        });
    }

    void AddPreferredGameMode(const QString& overrideName)
    {
        Guard("Updating user data on firestore: AddPreferredGameMode", [&] {
            // With the name Preferred_Mode this fills Preferred_Mode, Preferred_Mode_1W and
            // Preferred_Mode_1M.
            for (const Period& period : {allTime, weekly, monthly})
                Add(overrideName + period.suffix, UserData::userStats().GetPreferredMode(period.days));
        });
    }

    RawJson Json() const { return {JsonText(tree)}; }

private:
    /// Whatever the builder had added before it failed stays in.
    static void Guard(const QString& failure, std::invocable auto addFields)
    {
        // Only exceptions derived from std::exception stop here; another kind would end Build.
        try {
            addFields();
        } catch (const std::exception& error) {
            Debug::LogError(failure);
            Debug::LogException(error);
        }
    }

    JsonTree tree;
};

// These fields are added unguarded, so an exception here leaves Build without a document.
void AddProfile(Fields& fields)
{
    const auto& statistics = UserData::userStats();
    QStringList personas;
    for (const VL_Analytics_Persona persona : statistics.personas)
        personas.append(ToString(persona));

    fields.Add("KTR_Lifecycle_Segment", ToString(statistics.playerLifecycle()));
    fields.Add("KTR_Engagement_Segment", ToString(statistics.playerEngagement()));
    fields.Add("KTR_Full_Persona", personas);
    fields.Add("Ads_Enabled", Ads::AdController::AdsEnabled());
    fields.Add("dpi", static_cast<float>(Device::Profile().dpi));
}

void AddActivity(Fields& fields)
{
    using enum UserGameStatisticType;
    using Currencies::VirtualCurrenciesController;
    fields.AddGameStatToDictionary(GamesStarted, {daily, weekly, monthly}, "Games_started");
    fields.AddGameStatToDictionary(GamesPlayed, {daily, weekly, monthly}, "Games_Ended");
    fields.AddGameStatToDictionary(GemsWon, {weekly, monthly}, "Gems_Won");
    fields.AddGameStatToDictionary(GemsOffered, {weekly, monthly}, "Gems_Offered");
    fields.AddGameStatToDictionary(GemsPurchased, {weekly, monthly}, "Gems_Purchased");
    fields.AddGameStatToDictionary(GemsRefund, {weekly, monthly}, "Gems_Refund");
    // With no name given, the field follows the statistic, so renaming Power_Used would also
    // rename its fields in the cloud.
    fields.AddGameStatToDictionary(Power_Used, {weekly, monthly});
    fields.AddGameStatToDictionary(AppOnScreen, {daily, weekly, monthly}, "App_On_Screen");
    fields.AddGameStatToDictionary(RoundsPlayed, {daily, weekly, monthly}, "Rounds_ended");
    // The balance held now, read from the currency and not from the statistics.
    fields.Add("Current_Gems_Total",
               VirtualCurrenciesController::GetCurrency(Currencies::VirtualCurrencyType::GEMS).amount());
    fields.AddGameStatToDictionary(RoundsWinningRatio, {}, "Current_Winning_Ratio");
    fields.AddGameStatToDictionary(LastAILevelStarted, {}, "Current_Game_Difficulty");
    fields.AddGameStatToDictionary(Invites_Sent, {daily, weekly, monthly});
}

void AddAdsAndNetwork(Fields& fields)
{
    fields.AddAdTypeRatios(Ads::AdType::Interstitial, "Interstitials");
    fields.AddAdTypeRatios(Ads::AdType::Banner, "Banners");
    fields.AddAdTypeRatios(Ads::AdType::RewardedVideo, "Rewarded");
    fields.AddAdTypeRatios(Ads::AdType::AppOpen, "AppOpenAds");
    fields.AddNetworkReachability(NetworkReachability::NotReachable, "Network_Offline");
    fields.AddNetworkReachability(NetworkReachability::ReachableViaLocalAreaNetwork, "Network_Wifi");
}

void AddTastes(Fields& fields)
{
    using enum UserGameStatisticType;
    fields.AddPreferredGameMode("Preferred_Mode");
    for (const auto switches : {Music_Switched, Background_Switched, Custom_Pieces_Switched})
        fields.AddGameStatToDictionary(switches, {weekly, monthly});

    const auto& rating = UserData::preferences().rateOurAppSettings;
    const QString& feedback = rating.userFeedbackOnBadReview;
    fields.Add("InGameRatingStars", rating.inGameRating);
    // A player who wrote nothing gets an absent value here in place of an empty text.
    fields.Add("InGameFeedback", feedback.isEmpty() ? std::nullopt : std::optional(feedback));
}

} // namespace

RawJson Build()
{
    Fields fields;
    AddProfile(fields);
    AddActivity(fields);
    AddAdsAndNetwork(fields);
    AddTastes(fields);
    fields.Add("KTR_ID", VorlaneAdapter::userKTRID());
    fields.Add("Date_Updated", DateTime::UtcNow());
    return fields.Json();
}

Task<> Write()
{
    if (!FirebaseManager::FirestoreUsable()) {
        Debug::LogError("Trying to UpdateUserDataOnFirestore when Firestore plugin is not usable. Exiting...");
        co_return;
    }
    // Build runs inside the try as well: if it throws, the failure is logged, Set is not reached
    // and the stored document stays as it was.
    try {
        co_await FirebaseManager::ProjectFirestore()
            .Collection("users")
            .Document(VorlaneAdapter::userKTRID())
            .Set(Build());
        Debug::Log("User data update on firestore completed.");
    } catch (const std::exception& error) {
        Debug::LogError("Updating user data on firestore failed");
        Debug::LogException(error);
    }
}

double Interval()
{
    if (DebugController::IsDebugActive())
        return debugInterval;
    // An interval that is no time would rewrite the document on every frame.
    const double configured = RemoteConfigController::GetRCValueForGeneric(
        RCVorlaneInternal::RCVL_FSTORE_UPDATE_INTERVAL_SEC, defaultInterval);
    // 0 and negative values fall back to 900, and so does NaN, for which the comparison is false.
    return configured > 0 ? configured : defaultInterval;
}

} // namespace Vorlane::CloudUserDocument
