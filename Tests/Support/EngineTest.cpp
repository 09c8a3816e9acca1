/*
 * Replaces the test's phone with a new one built from the current setup.
 */
#include "Tests/Support/EngineTest.h"

#include "Tests/Support/InlineTemplate.h"

using namespace Platform;

namespace Testing {

void EngineTest::Restart(std::optional<Clock::TimePoint> now)
{
    // The old phone must go first: make_unique builds the new one before the assignment would free
    // the old.
    PowerOff();
    if (now)
        setup.now = now;
    phone = std::make_unique<HeadlessPhone>(setup);
}

Node* EngineTest::Build(const QString& qml)
{
    return InstantiateText(qml);
}

} // namespace Testing
