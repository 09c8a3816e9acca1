/*
 * Turns what the app reports into catalogue events with parameters, or into analytics properties.
 * Most reports look up their event, build the parameters and trigger it, which leaves counting,
 * caching and send-once to the event object. Ad revenue goes straight to the services controller
 * instead. Some reports end by calling `DerivedEvents`, which may draw further conclusions from
 * what was just reported.
 */
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Analytics/AnalyticsData.h"
#include "Runtime/Analytics/AnalyticsServicesController.h"
#include "Runtime/Analytics/DerivedEvents.h"
#include "Runtime/Common.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/Notifications/NotificationData.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

// What each report of AnalyticsController puts on the wire.

namespace Vorlane {

namespace {

using enum VL_Analytics_Parameters;
using enum VL_Analytics_Custom_Event;
using Property = VL_Analytics_Property;

// Short names for the factories. What goes through `Text` is lower-cased, so the capitals in the
// texts below do not reach a provider.
constexpr auto Text = &AnalyticsEventParamenter::FromString;
constexpr auto Number = &AnalyticsEventParamenter::FromLong;

// A duration travels as text, not as a number.
AnalyticsEventParamenter Duration(TimeSpan duration)
{
    return Text(DURATION, duration.ToString(R"(s\.fff)"));
}

AnalyticsEventParamenter ThisApp(VL_Analytics_Parameters name)
{
    return Text(name, GameSettings::instance().gameName);
}

// The ad type serves twice, as the suffix of the event's name and as a parameter. An empty
// placement is replaced here because the factory puts in "null" only for a missing text, and would
// log an error for that.
void SendAdEvent(AnalyticsEvent<VL_Analytics_Ad_Event>& event, VL_Analytics_Ad_Type ad, int count,
                 const QString& placement)
{
    event.TriggerDynamic(ToString(ad),
                         {Text(AD_TYPE, ToString(ad)), Text(AD_PLACEMENT, placement.isEmpty() ? "null" : placement),
                          Number(TOTAL, count)});
}

// There is no default case, so a compiler can warn when a new step has no event. A value outside
// the enum gives none.
std::optional<VL_Analytics_Custom_Event> EventOf(VL_Analytics_GameFlow step)
{
    switch (step) {
    case VL_Analytics_GameFlow::GAME_START: return Game_Start;
    case VL_Analytics_GameFlow::GAME_RESUME: return Game_Resume;
    case VL_Analytics_GameFlow::ROUND_START: return Round_Start;
    case VL_Analytics_GameFlow::ROUND_END: return Round_End;
    case VL_Analytics_GameFlow::GAME_ABORT: return Game_Abort;
    case VL_Analytics_GameFlow::GAME_END: return Game_End;
    case VL_Analytics_GameFlow::GAME_PAUSE: return Game_Pause;
    }
    return std::nullopt;
}

// Only the sign counts: 3 gives "Win", -1 gives "Lost", 0 gives "Draw". A missing result gives
// "null", which keeps it apart from a draw.
QString ResultText(std::optional<int> won)
{
    if (!won)
        return "null";
    if (*won == 0)
        return "Draw";
    return *won > 0 ? "Win" : "Lost";
}

// Case is ignored, so a stored "Off" compared with "off" counts as no difference and yields the
// text for false.
QString WhetherItDiffers(const Customization::CustomizationCategory& option, const QString& variant)
{
    return Common::BoolToStr(option.LoadValue().compare(variant, Qt::CaseInsensitive) != 0);
}

template <class T>
void TriggerAll(std::map<T, AnalyticsEvent<T>>& family)
{
    for (auto& event : family | std::views::values)
        event.Trigger();
}

} // namespace

void AnalyticsController::OnGameFlow(VL_Analytics_GameFlow step, const QString& mode, int aiLevel,
                                     std::optional<int> winRatio, std::optional<int> gameID, std::optional<int> roundId,
                                     std::optional<int> score, std::optional<int> won)
{
    // Missing numbers go out as 0, so the receiver cannot tell a missing score from a score of 0.
    AnalyticsParameters parameters{
        Text(MODE, mode),
        Number(AI_LEVEL, aiLevel),
        Number(WIN_RATIO, winRatio.value_or(0)),
        Number(GAME_ID, gameID.value_or(0)),
        Number(ROUND_ID, roundId.value_or(0)),
        Number(SCORE, score.value_or(0)),
    };
    const auto evt = EventOf(step);
    // An empty `evt` equals neither of these, so a step without an event gets no result. A
    // Game_End with `won` at -1 carries RESULT "lost".
    if (evt == Round_End || evt == Game_End)
        parameters.push_back(Text(RESULT, ResultText(won)));
    if (evt)
        Catalogue()[*evt].Trigger(std::move(parameters));

    static constexpr std::pair<Property, int> periodsInDays[] = {
        {Property::Preferred_Mode, -1}, {Property::Preferred_Mode_1W, 7}, {Property::Preferred_Mode_1M, 30}};
    // The preferred modes are set again at each step, even one that raised no event.
    for (const auto& [property, days] : periodsInDays)
        SetPropertyInternal(property, UserData::userStats().GetPreferredMode(days));
}

void AnalyticsController::SendGameEvent(GM_Analytics_Event evt)
{
    // The limit is checked at the raise, ahead of the event object, so a limited event is neither
    // counted nor cached.
    if (instance().IsGameEventLimited(evt))
        instance().Log(Format("Game event {0} not sent. Limit is reached.", evt));
    else
        Catalogue()[evt].Trigger();
}

void AnalyticsController::OnCheatUsed(const QString& cheatName, int vcValue)
{
    // With suffixes enabled, the cheat's name becomes part of the event's name; otherwise the
    // plain event goes out. The CONTENT parameter names the cheat in both cases.
    Catalogue()[Power_Used].TriggerWithSuffix(cheatName, {Text(CONTENT, cheatName), Number(TOTAL, vcValue)});
    // Comes after the trigger, when an event sent directly has already raised its count.
    DerivedEvents::CheckCriticalEvents();
}

void AnalyticsController::OnAdClicked(VL_Analytics_Ad_Type ad, int clickCount, const QString& placement)
{
    SendAdEvent(Catalogue()[VL_Analytics_Ad_Event::Ad_Click], ad, clickCount, placement);
}

void AnalyticsController::OnAdViewed(VL_Analytics_Ad_Type ad, int impressionCount, const QString& placement)
{
    SendAdEvent(Catalogue()[VL_Analytics_Ad_Event::Ad_View], ad, impressionCount, placement);
}

// A plain event, unlike clicks and views: the content is told by the parameters alone.
void AnalyticsController::OnRewardedVideoRequested(const QString& contentType, const QString& content)
{
    Catalogue()[VL_Analytics_Ad_Event::Rewarded_Request].Trigger(
        {Text(CONTENT_TYPE, contentType), Text(CONTENT, content)});
}

void AnalyticsController::OnAdRevenuePaid(Ads::MediationType mediation, const QString& network, double revenue,
                                          const QString& currency, const QString& adUnit, const QString& adFormat)
{
    // Passes by the catalogue, so no event object sees this report. It needs `controller` to be
    // set already. The revenue stays a double.
    instance().controller->SendAdRevenueEvent(mediation, network, revenue, currency,
                                              {Text(AD_FORMAT, adFormat), Text(AD_UNIT_NAME, adUnit)});
}

void AnalyticsController::OnGemsSpent(const QString& contentType, const QString& content, int amount)
{
    Catalogue()[Spent_Gems].Trigger({Text(CONTENT_TYPE, contentType), Text(CONTENT, content), Number(PRICE, amount)});
}

void AnalyticsController::OnPurchaseValidated(const QString& currency, const QString& revenue, const QString& contentID,
                                              const QString& contentType, int quantity)
{
    // The revenue arrives as text and is passed on without being parsed; only the quantity is a
    // number.
    Catalogue()[Purchase].Trigger({Text(CURRENCY, currency), Text(REVENUE, revenue), Number(QUANTITY, quantity),
                                   Text(CONTENT_TYPE, contentType), Text(CONTENT_ID, contentID)});
}

void AnalyticsController::OnRemoveAdsPurchased(bool adsEnabled)
{
    // The flag is stored as given: it says whether ads are still on, not whether the purchase was
    // made.
    SetPropertyInternal(Property::Ads_Enabled, Common::BoolToStr(adsEnabled));
}

void AnalyticsController::OnAppCrossPromoViewed(const QString& appName)
{
    Catalogue()[Cross_Promo_View].Trigger({ThisApp(ORIGIN), Text(GAME, appName)});
}

// Shares Cross_Promo_View with the promotion of apps. The parameter tells them apart: CONTENT for
// a feature, GAME for an app.
void AnalyticsController::OnFeatureCrossPromoViewed(const QString& featureName)
{
    Catalogue()[Cross_Promo_View].Trigger({ThisApp(ORIGIN), Text(CONTENT, featureName)});
}

void AnalyticsController::OnAppCrossPromoClicked(const QString& appName)
{
    Catalogue()[Cross_Promo_Click].Trigger({ThisApp(ORIGIN), Text(GAME, appName)});
}

void AnalyticsController::OnCustomizationChanged(const QString& category, const QString& variant, int gemValue)
{
    // The category is part of the event's name whether or not suffixes are enabled. Category
    // "Board" gives "design_change_board".
    Catalogue()[Design_Change].TriggerDynamic(
        category, {Text(CONTENT_TYPE, category), Text(CONTENT, variant), Number(VALUE, gemValue)});
}

void AnalyticsController::OnMusicChanged(const Customization::CustomizationCategory& option)
{
    // Here the property tells whether music is on, as any variant other than "off" counts. The two
    // below tell whether the player left the default.
    SetPropertyInternal(Property::Music, WhetherItDiffers(option, "off"));
}

void AnalyticsController::OnBackgroundChanged(const Customization::CustomizationCategory& option)
{
    SetPropertyInternal(Property::Background, WhetherItDiffers(option, option.DefaultVariantName));
}

void AnalyticsController::OnCustomPiecesChanged(const Customization::CustomizationCategory& option)
{
    SetPropertyInternal(Property::CustomPiece, WhetherItDiffers(option, option.DefaultVariantName));
}

void AnalyticsController::OnVorlaneInitialized(TimeSpan duration)
{
    Catalogue()[Vorlane_Initialized].Trigger({Duration(duration)});
}

void AnalyticsController::OnScreenViewed(const QString& origin, const QString& screenName, int count,
                                         TimeSpan loadDuration)
{
    // The name must match the blacklist in case. A listed screen raises nothing and leaves the
    // count of Screen_View as it was.
    if (instance().ScreenViewBlacklist.contains(screenName))
        return;
    AnalyticsParameters parameters{Text(NAME, screenName), Number(TOTAL, count)};
    // Put in front, so the order is ORIGIN, NAME, TOTAL, DURATION when all are present.
    if (!origin.isEmpty())
        parameters.insert(parameters.begin(), Text(ORIGIN, origin));
    // A duration of zero or less is left out. A first screen "Home" with count 3 and no load time
    // thus carries just [NAME, home] and [TOTAL, 3].
    if (loadDuration > TimeSpan())
        parameters.push_back(Duration(loadDuration));
    Catalogue()[Screen_View].TriggerDynamic(screenName, std::move(parameters));
}

void AnalyticsController::OnConsentOptIn(bool consent, const QString& policy)
{
    Catalogue()[Consent_Optin].Trigger({Text(VALUE, Common::BoolToStr(consent)), Text(CONSENT_POLICY, policy)});
}

void AnalyticsController::OnIDFAConsentResult(bool consented)
{
    SetPropertyInternal(Property::Onboarding_IDFA_Authorized, Common::BoolToStr(consented));
}

void AnalyticsController::OnTutorialCompleted(const QString& tutorial, const QString& droppedAt)
{
    // SUCCESS and DROPPED_AT are free names, so `parameterName()` is empty for them. With
    // `droppedAt` "Step2", SUCCESS is the text for false and DROPPED_AT is "step2".
    AnalyticsParameters parameters{Text(CONTENT, tutorial), Text("SUCCESS", Common::BoolToStr(droppedAt.isEmpty()))};
    if (!droppedAt.isEmpty())
        parameters.push_back(Text("DROPPED_AT", droppedAt));
    Catalogue()[Tutorial_Completion].Trigger(std::move(parameters));
}

void AnalyticsController::OnOnboardingComplete()
{
    Catalogue()[Onboarding_Complete].Trigger();
    SetPropertyInternal(Property::Onboarding_Journey_Compl, "true");
    // Personas are checked last, after the event was raised and the property set.
    DerivedEvents::CheckPersonas();
}

void AnalyticsController::OnRateOurAppSubmited(int rateValue, int maxRate, const std::optional<QString>& content)
{
    SendRateEvent(rateValue, maxRate, content);
}

void AnalyticsController::SendRateEvent(int rateValue, int maxRate, const std::optional<QString>& content)
{
    // A missing content is allowed in the signature, but it goes out as "null" and is logged as an
    // error by the factory.
    Catalogue()[Rate].Trigger({Number(RATE, rateValue), Number(MAX_RATE, maxRate), Text(CONTENT, content)});
}

void AnalyticsController::OnInviteSent(const QString& origin)
{
    // GAME is this app here, whereas in the cross promotion reports it is the promoted one and
    // this app is ORIGIN.
    Catalogue()[Invite_Send].Trigger({Text(ORIGIN, origin), ThisApp(GAME)});
}

void AnalyticsController::OnAppOpenendThroughNotification(const std::optional<NotificationData>& notificationData)
{
    // Without notification data no event is raised. Data whose dictionary is empty still raises
    // one, with no parameters.
    if (!notificationData)
        return;
    AnalyticsParameters parameters;
    for (const auto& [name, value] : notificationData->ToDict())
        parameters.push_back(Text(name, value));
    Catalogue()[Notification_Open].Trigger(std::move(parameters));
}

void AnalyticsController::OnNotificationsSettingsChanged(
    const UserDataHelpers::PushNotificationSettings& notificationSettings)
{
    // A consent question not answered yet counts as refused. The property then says "null",
    // whatever preference is stored.
    const bool allowed = notificationSettings.pushNotificationsConsent.value_or(false);
    SetPropertyInternal(Property::Notification_Preference,
                        allowed ? ToString(notificationSettings.notificationPreference) : "null");
    DerivedEvents::CheckCriticalEvents();
}

void AnalyticsController::OnPersonnaConversion(VL_Analytics_Persona persona)
{
    DerivedEvents::OnPersonnaConversion(persona);
}

void AnalyticsController::OnPersonnaChanged(VL_Analytics_Persona maxPersona)
{
    // Sets the property alone; no event is raised, unlike for a conversion, which is left to
    // `DerivedEvents`.
    SetPropertyInternal(Property::KTR_Main_Persona, ToString(maxPersona));
}

const AnalyticsEvent<VL_Analytics_Custom_Event>* AnalyticsController::GetCustomEvent(VL_Analytics_Custom_Event evt)
{
    // The check has to come first, since the lookup uses `at`, which throws for an unknown key.
    // The pointer leads into the catalogue and is valid only as long as that exists.
    return IsDefined(evt) ? &Catalogue()[evt] : nullptr;
}

// The raises take the normal path: they count in the preferences, and a send-once event sent here
// is refused when its real occasion comes. Events of the game's own enum are left out.
void AnalyticsController::SendAllEvents()
{
    AnalyticsData& events = Catalogue();
    for (auto& event : events.Family<VL_Analytics_Ad_Event>() | std::views::values) {
        for (const auto ad : EnumValues<VL_Analytics_Ad_Type>())
            event.TriggerDynamic(ToString(ad));
    }
    for (auto& [evt, event] : events.Family<VL_Analytics_Custom_Event>()) {
        // These two are raised once per screen or category, as their reports send them under
        // suffixed names. The screen blacklist is not consulted here.
        if (evt == Screen_View) {
            for (const auto screen : EnumValues<ScreenType>())
                event.TriggerDynamic(ToString(screen));
        } else if (evt == Design_Change) {
            for (const auto& category : Customization::CustomizationController::Config().Categories)
                event.TriggerDynamic(category->Name);
        } else {
            event.Trigger();
        }
    }
    TriggerAll(events.Family<VL_Analytics_Conversion_UA_Event>());
    TriggerAll(events.Family<VL_Analytics_Conversion_Persona_Event>());
    TriggerAll(events.Family<VL_Analytics_Conversion_Lifecycle_Event>());
    TriggerAll(events.Family<VL_Analytics_Conversion_Retention_Event>());
}

} // namespace Vorlane
