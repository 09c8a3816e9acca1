#pragma once

#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Tests/Support/EditableContent.h"
#include "Tests/Support/EngineTest.h"

namespace Testing {

/// An engine on editable content, on which a test starts the few services it is about.
class ServiceTest : public EngineTest {
protected:
    ServiceTest()
    {
        setup.contentFolder = content.Path();
        Restart();
    }

    /// Starts the cloud and remote configuration, then these services, and waits until all are initialized.
    template <class... Services>
    void StartServices()
    {
        const std::vector starts{Vorlane::FirebaseManager::instance().InitializeService({}),
                                 Vorlane::RemoteConfigController::instance().InitializeService({}),
                                 Services::instance().InitializeService({})...};
        for (const auto& start : starts)
            Await(start);
    }

    /// Lets pass what the cloud logs while the device has no network.
    void AllowOfflineLog() { AllowLog("The cloud cannot be reached"); }

    EditableContent content;
};

} // namespace Testing
