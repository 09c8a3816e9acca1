#pragma once

#include "Tests/Driver/ScreenReader.h"

#include <functional>

namespace Testing {

/// Plays by taps and without ambition, and turns down whatever the app offers on the way.
class Player {
public:
    /// `letRun` lets the app run for so many seconds.
    explicit Player(std::function<void(double)> letRun) : wait(std::move(letRun)) {}

    static bool CanTap(const QString& name);

    /// Answers dialogs and plays turns until the control can be tapped. Throws when that never happens.
    void Reach(const QString& name);
    void Tap(const QString& name);
    /// From Home to Home.
    void PlayAgainstRobot();

private:
    void Act(const std::vector<ScreenItem>& controls);

    std::function<void(double)> wait;
    std::size_t tilesTried = 0;
};

} // namespace Testing
