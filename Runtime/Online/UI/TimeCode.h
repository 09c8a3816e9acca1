#pragma once

namespace Vorlane::OnlineMultiplayer::UI {

/// When one movement of an animation takes place, in seconds from the animation's start.
struct TimeCode {
    double start;
    double end;

    [[nodiscard]] constexpr double Span() const { return end - start; }
};

} // namespace Vorlane::OnlineMultiplayer::UI
