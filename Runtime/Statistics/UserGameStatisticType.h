#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The framework's statistics. The user files hold the numbers; lookups go by the member names.
NAMED_ENUM(UserGameStatisticType, GamesPlayed, GamesPlayedVsRobot, GamesWon, GamesAborted, GamesUnfinished, Highscore,
           Duration, GemsWon, GemsSpent, HackCount, LastAILevelStarted, LastAILevelCompleted, WinningRatio,
           RoundsPlayed, RoundsWon, RoundsWinningRatio, GemsOffered, GemsPurchased, AppOnScreen, Power_Used,
           Invites_Sent, Music_Switched, Background_Switched, Custom_Pieces_Switched, GamesStarted, Session, GemsRefund,
           GamesPlayedOnline, TotalScore, AverageScore);

} // namespace Vorlane
