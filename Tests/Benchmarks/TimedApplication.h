#pragma once

#include "Platform/Engine/FramePhases.h"

#include <QGuiApplication>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QQuickWindow;

namespace Testing {

/// Times every event that the main thread handles, be it the engine's frame, input or drawing, and adds them up by
/// frame. Of the longest frame, and of the busiest, it keeps where the time went.
class TimedApplication : public QGuiApplication {
public:
    TimedApplication(int& argc, char** argv);

    /// What the main thread went through besides its phases. A frame that took longer than its processor time waited
    /// for the disk, for a lock or for another program.
    struct ThreadUse {
        double processorMilliseconds = 0;
        /// Times it gave the processor up, to wait.
        long waits = 0;
        /// Times the system took the processor away for another thread.
        long preemptions = 0;
        long pageFaults = 0;

        ThreadUse& operator+=(const ThreadUse& more);
    };

    struct Frame {
        std::int64_t number = -1;
        Platform::FramePhases::Breakdown phases;
        ThreadUse thread;
        /// The part of it that went to drawing, which waits for the display.
        ThreadUse whileDrawing;
    };

    struct Frames {
        /// The milliseconds of work in each frame, from the shortest to the longest.
        std::vector<double> milliseconds;
        Frame longest;
        /// The one that kept the processor busiest. On a busy machine it tells the app's own work from the waits.
        Frame busiest;
    };

    /// Tells apart, in the drawing of the window, rendering the picture and handing it over to the display.
    void Watch(QQuickWindow& window);
    /// Runs the script once the event loop does, and then ends the loop. The script's own work is not timed.
    void Follow(std::function<void()> script);
    /// For the script: lets the app run.
    static void Wait(double seconds);
    /// The frames since the last call.
    Frames TakeFrames();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    /// Keeps the frame that has ended if it is the longest or the busiest.
    void EndFrame();

    std::optional<Platform::FramePhases::Measured> drawingStep;
    std::map<std::int64_t, double> millisecondsByFrame;
    Frame current;
    Frame longest;
    Frame busiest;
    bool isTiming = false;
};

} // namespace Testing
