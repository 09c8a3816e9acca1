#pragma once

#include <functional>
#include <utility>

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
    // Only the end of a run destroys it. A process that exits in mid-run, as Qt's does when it loses the display,
    // leaves it to the system, because whatever its destructor would use may be gone by then.
    static T* value = nullptr;
    if (!value) {
        value = new T();
        AtEndOfRun([] { delete std::exchange(value, nullptr); });
    }
    return *value;
}

} // namespace Platform
