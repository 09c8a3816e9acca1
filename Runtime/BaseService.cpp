/*
 * Takes a service from idle to initialized in two stages, each a task that a subclass may
 * override. InitializeService waits for the dependencies, runs SetupInternal and reports the
 * service usable, then runs InitializeInternal and reports it initialized. A failure in the first
 * stage ends the start; one in the second is recorded, and the service still counts as
 * initialized.
 */
#include "Runtime/BaseService.h"

#include "Platform/Engine/Waits.h"
#include "Runtime/Debug/Elapsed.h"

#include <algorithm>

namespace Vorlane {

QString ServiceBehaviour::ServiceName() const
{
    return TypeName(typeid(*this));
}

Task<> ServiceBehaviour::InitializeService(std::vector<IService*> dependencies)
{
    // A failed setup may be tried again, but a service that ended as InitializedWithFailure may
    // not.
    if (serviceStatus != ServiceStatus::Idle && serviceStatus != ServiceStatus::Failure) {
        Debug::LogWarningFormat("Service {0}. Initialization request ignored.", serviceStatus);
        co_return;
    }

    serviceDependencies = std::move(dependencies);
    if (!serviceDependencies.empty()) {
        SetStatus(ServiceStatus::WaitingForDependencies);
        // Dependencies need only be usable, so their own second stage may still be running.
        co_await WaitUntil([this] { return std::ranges::all_of(serviceDependencies, &IService::IsUsable); });
    }

    // The clock starts after the wait, so the times logged from here on leave it out.
    initStartTime = Clock::RealTime();
    try {
        serviceStep = SetupInternal();
        co_await serviceStep;
        OnServiceUsable();
        // The flag follows the event, so WaitUntilUsable cannot end before OnServiceUsable has
        // returned.
        serviceUsable = true;
    } catch (...) {
        Fail(ServiceStatus::Failure, std::current_exception());
        co_return;
    }

    try {
        SetStatus(ServiceStatus::Initializing);
        serviceStep = InitializeInternal();
        co_await serviceStep;
        OnServiceInitialized();
    } catch (...) {
        Fail(ServiceStatus::InitializedWithFailure, std::current_exception());
    }
    // This is set after a failure in the second stage too, or WaitUntilInitialized would never
    // end. After a failed setup it is not reached, and those who wait go on waiting until a later
    // attempt gets this far.
    serviceInitialized = true;
}

Task<> ServiceBehaviour::WaitUntilUsable()
{
    co_await WaitUntil([this] { return serviceUsable; });
}

Task<> ServiceBehaviour::WaitUntilInitialized()
{
    co_await WaitUntil([this] { return serviceInitialized; });
}

void ServiceBehaviour::Log(const QString& message) const
{
    Debug::Log(message, this);
}

void ServiceBehaviour::LogWarning(const QString& message) const
{
    Debug::LogWarning(message, this);
}

void ServiceBehaviour::LogError(const QString& message) const
{
    Debug::LogError(message, this);
}

void ServiceBehaviour::LogException(const std::exception& exception) const
{
    Debug::LogException(exception, this);
}

void ServiceBehaviour::LogException(const std::exception_ptr& exception) const
{
    Debug::LogException(exception, this);
}

Task<> ServiceBehaviour::SetupInternal()
{
    return Completed();
}

Task<> ServiceBehaviour::InitializeInternal()
{
    return Completed();
}

void ServiceBehaviour::OnServiceUsable()
{
    SetStatus(ServiceStatus::Usable);
    OnReadyToUse.Raise();
}

void ServiceBehaviour::OnServiceInitialized()
{
    SetStatus(ServiceStatus::Initialized);
    OnInitialized.Raise();
}

void ServiceBehaviour::SetStatus(ServiceStatus status)
{
    serviceStatus = status;
    Log(TimedMessage(ToString(status)));
}

QString ServiceBehaviour::TimedMessage(const QString& message) const
{
    return Format("{0} ({1})", message, ElapsedSince(initStartTime));
}

void ServiceBehaviour::Fail(ServiceStatus status, const std::exception_ptr& exception)
{
    SetStatus(status);
    serviceFailure = exception;
    Debug::LogException(exception);
}

} // namespace Vorlane
