#pragma once

#include "Runtime/Namespaces.h"
#include "Tests/Driver/HeadlessPhone.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <functional>

namespace Testing {

/// "2026-03-05T14:07:09", in local time.
Platform::Clock::TimePoint LocalTime(const QString& isoText);

/// What `EngineTest` and `Journey` share: a headless phone with a temporary data folder, and a watch on its log. An
/// error, an exception or a QML warning that the test has not announced fails it.
///
/// With $YATZY_SHOTS naming a folder, a failing test leaves a picture of the screen there.
class PhoneTest : public testing::Test {
protected:
    PhoneTest();
    void TearDown() override;

    HeadlessPhone& Phone() { return *phone; }

    void Frames(int count);
    void Wait(double seconds) { phone->Wait(seconds); }
    /// Steps frames until the condition holds; throws, saying what is on screen, when it does not in time.
    void WaitFor(const std::function<bool()>& condition, const QString& what = "the condition", double seconds = 30);

    /// Waits until the control can be tapped and has come to rest, then taps it.
    void Tap(const QString& name);
    /// Scrolls the list under `point` down until the control can be tapped.
    void ScrollTo(const QString& name, QPointF point = {195, 500});
    bool Sees(const QString& name) { return phone->Find(name).has_value(); }
    bool CanTap(const QString& name);
    /// Whether a visible label contains this text.
    bool Reads(const QString& text);
    /// The text of the visible item of this name; throws when there is none.
    QString TextOf(const QString& name);
    /// Writes `name`.png into $YATZY_SHOTS, when that is set.
    void Shot(const QString& name);

    /// Announces that the log is going to hold, or holds, a line with this text.
    void ExpectLog(const QString& text);
    /// Lets faults with this text pass, without asking for them.
    void AllowLog(const QString& text);
    /// Whether this line fails the test.
    bool IsUnexpected(const LogLine& line) const;
    /// How many lines of this run contain the text.
    int Logged(const QString& text) const;

    /// Ends the run as a kill would. The next one begins where its clock stood, with the next seed.
    void PowerOff();

    QTemporaryDir dataFolder;
    /// For the next start.
    PhoneSetup setup;
    std::unique_ptr<HeadlessPhone> phone;

private:
    QString DescribeScreen();

    std::vector<LogLine> earlierLog;
    QStringList expectedTexts;
    QStringList allowedTexts;
};

} // namespace Testing
