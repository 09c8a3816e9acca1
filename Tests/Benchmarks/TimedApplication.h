#pragma once

#include <QGuiApplication>

#include <functional>
#include <map>
#include <vector>

namespace Testing {

/// Times every event that the main thread handles, be it the engine's frame, input or drawing, and adds them up by
/// frame.
class TimedApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    /// Runs the script once the event loop does, and then ends the loop. The script's own work is not timed.
    void Follow(std::function<void()> script);
    /// For the script: lets the app run.
    static void Wait(double seconds);
    /// The milliseconds of work in each frame since the last call, from the shortest to the longest.
    std::vector<double> TakeFrames();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::map<std::int64_t, double> millisecondsByFrame;
    bool isTiming = false;
};

} // namespace Testing
