/*
 * Defines the shared vocabulary of events, parameters, user properties and player personas. The
 * controller turns an event's enumerator into text and uses that text as the key to its targets,
 * so the identifiers are data as well as code. The events are split into several enums because
 * each kind has its own config list and send method, yet their names all meet in one routing
 * table. Personas take one bit each, so several fit into one integer.
 */
#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

// These names go on the wire and into the keys of the send counters: renaming one, even to mend its spelling, starts a
// new series in every report.

namespace Vorlane {

// Because the routing table is keyed by text alone, a name has to stay unique across all the event
// enums here; two enums sharing a name would also share one set of targets.
NAMED_ENUM(VL_Analytics_Custom_Event, Test_Event, Consent_Optin, Tutorial_Completion, Onboarding_Complete, Game_Start,
           Game_Resume, Game_Pause, Game_Abort, Game_End, Round_Start, Round_End, Screen_View, Cross_Promo_Click,
           Cross_Promo_View, Invite_Send, Rate, Purchase, Power_Used, Design_Change, Notification_Open,
           Vorlane_Initialized, Spent_Gems, KTR_Install);

// Ad_Revenue_Paid doubles as the routing key of SendAdRevenueEvent, so its entry in the ad event
// configs also decides who receives the revenue amounts.
NAMED_ENUM(VL_Analytics_Ad_Event, Ad_Request, Ad_Receive, Ad_Click, Ad_View, Rewarded_Request, Ad_Revenue_Paid);

/// Numbered like `AdType`.
NAMED_ENUM(VL_Analytics_Ad_Type, BANNER, INTERSTITIAL, REWARDED_VIDEO, APP_OPEN);

/// Combinations of early milestones, on which user acquisition is tuned.
NAMED_ENUM(VL_Analytics_Conversion_UA_Event, Ktr_Conversion_Critical_Event_1, Ktr_Conversion_Critical_Event_2,
           Ktr_Conversion_Critical_Event_3, Ktr_Conversion_Critical_Event_4, Ktr_Conversion_Critical_Event_5,
           Ktr_Conversion_Critical_Event_6, Ktr_Conversion_Critical_Event_7, Ktr_Conversion_Critical_Event_8,
           Ktr_Conversion_Critical_Event_9, Ktr_Conversion_Critical_Event_10, Ktr_Conversion_Critical_Event_11,
           Ktr_Conversion_Critical_Event_12, Ktr_Conversion_Critical_Event_13, Ktr_Conversion_Critical_Event_14,
           Ktr_Conversion_Critical_Event_15, Ktr_Conversion_Critical_Event_16, Ktr_Conversion_Critical_Event_17,
           Ktr_Conversion_Critical_Event_18);

/// Each is named after the persona that the player gained.
NAMED_ENUM(VL_Analytics_Conversion_Persona_Event, User_New_Engaged_Conversion, User_D1_Engaged_Conversion,
           User_D1_Engaged_High_Conversion, User_D3_Engaged_Conversion, User_D3_Engaged_High_Conversion,
           User_M1_Engaged_Conversion, User_Retained_Engaged_Conversion, User_New_Social_Conversion,
           User_M1_Social_Conversion, User_Retained_Social_Conversion, User_New_Purchaser_Conversion,
           User_M1_Purchaser_Conversion, User_Retained_Purchaser_Conversion, Power_User_New_Conversion,
           Power_User_M1_Conversion, Power_User_Retained_Conversion, Super_User_New_Conversion,
           Super_User_M1_Conversion, Super_User_Retained_Conversion);

// New_User_Conversion and User_New_Conversion differ only in word order but are separate events,
// each needing its own config entry to be delivered.
NAMED_ENUM(VL_Analytics_Conversion_Lifecycle_Event, New_User_Conversion, User_New_Conversion, User_M1_Conversion,
           User_Retained_Conversion, User_Resurected_Conversion);

// The number in a name is not the enumerator's value: Retention_D7 is the fourth entry and has the
// value 3. A day therefore has to be mapped to its enumerator explicitly, not cast.
NAMED_ENUM(VL_Analytics_Conversion_Retention_Event, Retention_D0, Retention_D1, Retention_D3, Retention_D7,
           Retention_D10, Retention_D30, Retention_D90);

/// The game's own events.
NAMED_ENUM(GM_Analytics_Event, Screen_view_tutorial_hint, Screen_view_tutorial_home, Screen_view_tutorial_goal,
           Screen_view_tutorial_gameboard, Screen_view_tutorial_game_end, Tutorial_start, Tutorial_dice_select,
           Tutorial_max_3rolls, Tutorial_combinaison, Tutorial_grid_select, Tutorial_assign, Tutorial_end_of_game,
           Tutorial_score, Tutorial_continue, Tutorial_skip, Tutorial_end, Click_roll, Click_roll_disabled, Select_dice,
           Unselect_dice, Click_assign, Click_assign_disabled, Click_cell, Click_cell_disabled);

// The first three are the generic parameters that AnalyticsServicesController appends to every
// report, so callers should leave them out. KTR_ID is also a user property below; the two are sent
// separately, one with events and one through SetProperty.
NAMED_ENUM(VL_Analytics_Parameters, KTR_ID, AF_ID, DEBUG_MODE, CURRENCY, REVENUE, CONTENT_TYPE, CONTENT, CONTENT_ID,
           QUANTITY, VALUE, AD_TYPE, AD_PLACEMENT, AD_SOURCE, AD_UNIT_NAME, AD_FORMAT, CONSENT_POLICY, GAME, TOTAL,
           RATE, MAX_RATE, AI_LEVEL, MODE, WIN_RATIO, GAME_ID, ROUND_ID, SCORE, ORIGIN, NAME, DURATION, PRICE, RESULT);

/// User properties. Unlike events and parameters, they keep their case on the wire.
NAMED_ENUM(VL_Analytics_Property, Onboarding_Journey_Compl, KTR_Lifecycle_Segment, KTR_Engagement_Segment,
           KTR_Main_Persona, Preferred_Mode, Preferred_Mode_1W, Preferred_Mode_1M, Onboarding_IDFA_Authorized,
           Install_Date, Last_Open_Date, Music, Background, CustomPiece, Notification_Preference, Appsflyer_User_ID,
           KTR_ID, Ads_Enabled, First_Install_Version, AB_Test_Group, DEV_MODE_ENABLED);

/// Flags. The largest one that a player holds is their main persona.
NAMED_ENUM(VL_Analytics_Persona, Default = 1 << 0, New_Not_Fully_Onboarded = 1 << 1, New_Onboarded = 1 << 2,
           User_New_Engaged = 1 << 3, User_M1_Engaged = 1 << 4, User_Retained_Engaged = 1 << 5,
           User_New_Social = 1 << 6, User_M1_Social = 1 << 7, User_Retained_Social = 1 << 8,
           User_New_Purchaser = 1 << 9, User_M1_Purchaser = 1 << 10, User_Retained_Purchaser = 1 << 11,
           Power_User_New = 1 << 12, Power_User_M1 = 1 << 13, Power_User_Retained = 1 << 14, Super_User_New = 1 << 15,
           Super_User_M1 = 1 << 16, Super_User_Retained = 1 << 17, User_D1_Engaged = 1 << 18,
           User_D1_Engaged_High = 1 << 19, User_D3_Engaged = 1 << 20, User_D3_Engaged_High = 1 << 21);

// A plain enum without the NAMED_ENUM machinery used above. Its numbering does not follow that of
// the custom events with similar names: GAME_START is 0, while Game_Start is 4 and 0 there is
// Test_Event. Converting between the two needs an explicit mapping.
enum class VL_Analytics_GameFlow { GAME_START, GAME_RESUME, ROUND_START, ROUND_END, GAME_ABORT, GAME_END, GAME_PAUSE };

} // namespace Vorlane
