#pragma once

#include "Platform/Data/EnumNames.h"

namespace Vorlane::Ads {

NAMED_ENUM(AdType, Banner, Interstitial, RewardedVideo, AppOpen);
NAMED_ENUM(BannerType, STANDARD, SMART, ADAPTIVE);
NAMED_ENUM(AdMetricType, impression, requested, clicked, received);

// The name of a placement is its key in the remote configuration and towards the mediation.

/// Under the board.
NAMED_ENUM(BannerPlacement, N_B1);

/// N_I1: the first visit of the home screen. N_I2: a game starts or continues. N_I3: spare. N_I4: a new round.
/// N_I5: the end of a game. N_I6: back on the home screen.
NAMED_ENUM(InterstitialPlacement, N_I1, N_I2, N_I3, N_I4, N_I5, N_I6);

/// N_RW1: a free store pack. N_RW2: a power-up. N_RW3: an extra reward. N_RW4: a cosmetic. N_RW5: free currency.
NAMED_ENUM(RewardedPlacement, N_RW1, N_RW2, N_RW3, N_RW4, N_RW5);

/// N_AO1: a cold start. N_AO2: back from a pause.
NAMED_ENUM(AppOpenPlacement, N_AO1, N_AO2);

} // namespace Vorlane::Ads
