#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

#include <QString>

#include <exception>
#include <vector>

namespace Vorlane {

NAMED_ENUM(ServiceStatus, Idle, WaitingForDependencies, Failure, Usable, Initializing, InitializedWithFailure,
           Initialized);

/// A long-lived service. It starts in two steps: after its set-up it is *usable*, on local data and defaults; after
/// its initialisation it is *initialized*, having tried whatever it needs from other services and the network.
class IService {
public:
    virtual ~IService() = default;

    virtual QString ServiceName() const = 0;
    virtual ServiceStatus Status() const = 0;
    /// Logs the new status. Only the life cycle itself changes it.
    virtual void SetStatus(ServiceStatus status) = 0;
    virtual bool IsUsable() const = 0;
    /// True once the initialisation has ended, even in failure.
    virtual bool IsInitialized() const = 0;
    /// What the last failed step threw.
    virtual std::exception_ptr InitializationException() const = 0;
    virtual const std::vector<IService*>& Dependencies() const = 0;

    /// Runs both steps as soon as every dependency is usable. A step that fails becomes a status and a log entry.
    virtual Task<> InitializeService(std::vector<IService*> dependencies) = 0;

    /// These waits end on a later frame, even for a service that is ready, and never for one whose set-up failed.
    virtual Task<> WaitUntilUsable() = 0;
    virtual Task<> WaitUntilInitialized() = 0;
};

} // namespace Vorlane
