#pragma once

#include "Platform/Engine/Task.h"
#include "Tests/Support/PhoneTest.h"

namespace Platform {
class Node;
}

namespace Testing {

/// A running engine and device with the shipped content, but no app: no service has started and no scene is open.
class EngineTest : public PhoneTest {
protected:
    EngineTest() { Restart(); }

    /// Starts afresh on the same data folder, with `setup` as it is now but for the time, unless one is given.
    void Restart(std::optional<Platform::Clock::TimePoint> now = std::nullopt);

    /// Instantiates a template given as text. The usual imports are added.
    Platform::Node* Build(const QString& qml);

    /// Steps frames until the task has ended and answers with its result.
    template <class T>
    T Await(const Platform::Task<T>& task)
    {
        WaitFor([&] { return !task.IsRunning(); }, "a task");
        return task.Result();
    }
};

} // namespace Testing
