#pragma once

namespace Vorlane::Animations {

/// The result that a banner announces.
enum class AnimType { WinRound, WinGame, LoseRound, LoseGame };

} // namespace Vorlane::Animations
