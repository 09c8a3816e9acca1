#pragma once

#include <functional>
#include <memory>

namespace Platform {

/// Runs `cleanUp` when the run ends. Clean-ups run in the reverse order of their registration.
void AtEndOfRun(std::function<void()> cleanUp);

/// Ends the run of the app: whatever `PerRun` holds is destroyed, and the next use starts afresh.
void EndRun();

/// The one `T` of this run of the app, created on first use.
///
/// This takes the place of static variables, so that a test can close the app and start it again in one process.
template <class T>
T& PerRun()
{
    static std::unique_ptr<T> value;
    if (!value) {
        value = std::make_unique<T>();
        AtEndOfRun([] { value.reset(); });
    }
    return *value;
}

} // namespace Platform
