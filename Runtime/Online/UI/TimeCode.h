#pragma once

#include <QPointF>

namespace Vorlane::OnlineMultiplayer::UI {

/// When one movement of an animation takes place, in seconds from the animation's start.
struct TimeCode {
    constexpr TimeCode(double startSeconds, double endSeconds) : start(startSeconds), end(endSeconds) {}
    /// As a template gives it: (start, end).
    constexpr TimeCode(QPointF template_) : start(template_.x()), end(template_.y()) {}

    double start;
    double end;

    [[nodiscard]] constexpr double Span() const { return end - start; }
};

} // namespace Vorlane::OnlineMultiplayer::UI
