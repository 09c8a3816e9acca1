#pragma once

#include "Tests/Driver/HeadlessPhone.h"

#include <deque>
#include <random>

namespace Testing {

using Screen = std::vector<ScreenItem>;

/// Uses the app at random, and in the same way for the same seed. Every operation throws, with the screen and the last
/// actions, when the app is stuck.
class Monkey {
public:
    Monkey(HeadlessPhone& usedPhone, std::uint64_t seed) : phone(usedPhone), random(seed) {}

    /// One tap, drag, text, pause, change of the network or jump of the date, and then a wait that may be none at all.
    /// For stretches at a time it plays in earnest, since chance alone would never finish a game.
    void Act();

    /// Finds its way from wherever it is to an uncovered home screen.
    void GoHome();
    /// Finds its way into a game and plays until the end screen.
    void FinishAGame();

    /// The last actions, for a report.
    QString Trail() const;

    /// What the app rightly logs when it is used so: the network taken away, a purchase cut short by the end of a
    /// session, a rating without a comment.
    static const QStringList& RightfulComplaints();

private:
    void Roam();
    void TapAnyControl();
    void TapAnywhere();
    void Drag();
    void Type();
    void Pause();
    void SwitchNetwork();
    void JumpInTime();

    void Play();
    void Repeat(void (Monkey::*step)(), const QString& untilTappable);
    void HeadHome();
    /// Taps the first of `wishes` that is on offer, else anything.
    void Tap(const Screen& tappable, const QStringList& wishes = {});
    /// What can be tapped, as soon as `isReady` accepts it.
    Screen Await(bool (*isReady)(const Screen&), const QString& what);
    Screen Tappable();
    void Wait(double seconds);

    void Note(const QString& action);
    [[noreturn]] void GiveUp(const QString& reason);

    bool OneIn(int cases) { return Below(cases) == 0; }
    int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
    QPointF AnyPoint();

    HeadlessPhone& phone;
    std::mt19937_64 random;
    bool playsInEarnest = false;
    std::deque<QString> trail;
};

} // namespace Testing
