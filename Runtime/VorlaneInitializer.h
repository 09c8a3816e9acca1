#pragma once

#include "Runtime/IService.h"

namespace Vorlane {

struct ServiceInitialization {
    IService* service;
    /// These must be usable before the service is set up.
    std::vector<IService*> dependencies = {};
};

/// Creates and starts the app's long-lived services.
class VorlaneInitializer {
public:
    static void CreateServices();
    /// In the order in which they start.
    static const std::vector<ServiceInitialization>& ServiceInits();
    /// The same services, without their dependencies.
    static const std::vector<IService*>& Services();

    /// Starts every service. Ends when all have finished starting, and reports how long that took.
    static Task<> Inititalize();
    /// Ends when every service is usable.
    static Task<> WaitUntilSetupComplete();

private:
    /// Starts the services in order, so that each runs up to its first wait before the next begins, then waits
    /// for all of them.
    static Task<> InitServices(std::vector<ServiceInitialization> inits);
};

} // namespace Vorlane
