/*
 * Holds built-in texts for the internal configuration keys, used when the shipped settings have
 * none. RemoteConfigController copies them into its defaults during set-up and parses them only
 * when a key is read, so each text must have the form its reader expects: a plain word or number,
 * or JSON.
 */
#include "Runtime/RemoteConfig/RCVorlaneInternal.h"

namespace Vorlane {
namespace {

// The rows differ only in I2 and I5: both are 0 for Install, New_User has I5 at 100, and the other
// four have both at 100. In a raw string, a comment between the lines would become part of the
// JSON.
constexpr auto adProbabilities = R"({
"Install":          {"I1":0, "I2":0,   "I3":100, "I4":100, "I5":0,   "N1":100, "B1":100, "M1":100, "M2":100, "M3":100},
"New_User":         {"I1":0, "I2":0,   "I3":100, "I4":100, "I5":100, "N1":100, "B1":100, "M1":100, "M2":100, "M3":100},
"User_New":         {"I1":0, "I2":100, "I3":100, "I4":100, "I5":100, "N1":100, "B1":100, "M1":100, "M2":100, "M3":100},
"User_M1":          {"I1":0, "I2":100, "I3":100, "I4":100, "I5":100, "N1":100, "B1":100, "M1":100, "M2":100, "M3":100},
"User_Retained":    {"I1":0, "I2":100, "I3":100, "I4":100, "I5":100, "N1":100, "B1":100, "M1":100, "M2":100, "M3":100},
"User_Resurrected": {"I1":0, "I2":100, "I3":100, "I4":100, "I5":100, "N1":100, "B1":100, "M1":100, "M2":100, "M3":100}
})";

// Covers the same six groups as the table above; Install and New_User have identical lists. Within
// a list daysAfter never falls, and the last entry has 5 and all four categories. The categories
// form one comma-separated string, not a JSON array.
constexpr auto notificationSchedules = R"({
"Install": {"intervals": [
    {"daysAfter": 0, "categories": "A"}, {"daysAfter": 1, "categories": "A"}, {"daysAfter": 1, "categories": "A,B"},
    {"daysAfter": 2, "categories": "B,C,D"}, {"daysAfter": 3, "categories": "B,C,D"},
    {"daysAfter": 3, "categories": "B,C,D"}, {"daysAfter": 5, "categories": "A,B,C,D"}]},
"New_User": {"intervals": [
    {"daysAfter": 0, "categories": "A"}, {"daysAfter": 1, "categories": "A"}, {"daysAfter": 1, "categories": "A,B"},
    {"daysAfter": 2, "categories": "B,C,D"}, {"daysAfter": 3, "categories": "B,C,D"},
    {"daysAfter": 3, "categories": "B,C,D"}, {"daysAfter": 5, "categories": "A,B,C,D"}]},
"User_New": {"intervals": [
    {"daysAfter": 1, "categories": "A,B"}, {"daysAfter": 2, "categories": "A,B,C"},
    {"daysAfter": 3, "categories": "B,C,D"}, {"daysAfter": 5, "categories": "A,B,C,D"}]},
"User_M1": {"intervals": [
    {"daysAfter": 2, "categories": "B,C"}, {"daysAfter": 2, "categories": "A,B,C"},
    {"daysAfter": 3, "categories": "B,C,D"}, {"daysAfter": 5, "categories": "A,B,C,D"}]},
"User_Retained": {"intervals": [
    {"daysAfter": 3, "categories": "B,C"}, {"daysAfter": 3, "categories": "A,B,C,D"},
    {"daysAfter": 5, "categories": "A,B,C,D"}]},
"User_Resurrected": {"intervals": [
    {"daysAfter": 1, "categories": "A"}, {"daysAfter": 2, "categories": "A,B"},
    {"daysAfter": 3, "categories": "A,B,C,D"}, {"daysAfter": 5, "categories": "A,B,C,D"}]}
})";

} // namespace

QString GetStringValue(RCVorlaneInternal key)
{
    using enum RCVorlaneInternal;
    switch (key) {
    case RCVL_AI_WIN_RATIO_DAYS_RANGE: return "30";
    case RCVL_AI_WIN_RATIO_TRIGGER: return "60";
    case RCVL_AI_WIN_RATIO_TRIGGER_MARGIN: return "0";
    case RCVL_AI_LEVELS_COUNT: return "5";
    case RCVL_ADS_PROBA: return adProbabilities;
    case RCVL_NOTIF_OPTIN_REPEAT_INTERVAL: return "[1,3,3,7,10]";
    case RCVL_NOTIF_IOS_OPTIN_DISABLED: return "false";
    case RCVL_FSTORE_UPDATE_INTERVAL_SEC: return "900";
    // The last interval repeats, so with this single entry each prompt waits 7 active days.
    case RCVL_RATE_US_REPEAT_INTERVAL: return "[7]";
    case RCVL_AI_DEFAULT_LEVEL: return "2";
    case RCVL_NOTIF_OPTIN_MIN_ROUNDS: return "10";
    case RCVL_HOME_ENABLED: return "true";
    case RCVL_NOTIF_SEGMENTS: return notificationSchedules;
    case RCVL_BYPASS_HOME_FIRST_SESSION: return "false";
    case RCVL_ABTEST_GROUP: return "Default";
    // A null string counts as empty, so GetRCValueStr gives the caller's fallback for such a key.
    default: return {};
    }
}

} // namespace Vorlane
