#pragma once

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Event.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/IService.h"
#include "Runtime/Misc/SingletonBehaviour.h"

namespace Vorlane {

/// The life cycle that all services share. Derive from `BaseService`.
class ServiceBehaviour : public Behaviour, public IService {
public:
    QString ServiceName() const final;
    ServiceStatus Status() const final { return serviceStatus; }
    void SetStatus(ServiceStatus status) final;
    bool IsUsable() const final { return serviceUsable; }
    bool IsInitialized() const final { return serviceInitialized; }
    std::exception_ptr InitializationException() const final { return serviceFailure; }
    const std::vector<IService*>& Dependencies() const final { return serviceDependencies; }

    Task<> InitializeService(std::vector<IService*> dependencies) final;
    Task<> WaitUntilUsable() final;
    Task<> WaitUntilInitialized() final;

    /// The step that is running, or else the one that ran last.
    Task<> InitializationTask() const { return serviceStep; }

    /// Raised when a step has succeeded, just before `IsUsable` or `IsInitialized` turns true.
    Event<> OnReadyToUse;
    Event<> OnInitialized;

    /// These log with the service as context.
    void Log(const QString& message) const;
    void LogWarning(const QString& message) const;
    void LogError(const QString& message) const;
    void LogException(const std::exception& exception) const;
    void LogException(const std::exception_ptr& exception) const;

protected:
    /// Makes the service usable. It must not wait for another service: name that one as a dependency instead.
    virtual Task<> SetupInternal();
    virtual Task<> InitializeInternal();

    virtual void OnServiceUsable();
    virtual void OnServiceInitialized();

private:
    void Fail(ServiceStatus status, const std::exception_ptr& exception);
    /// The message and the seconds since the set-up began, such as "Usable (1.500)".
    QString TimedMessage(const QString& message) const;

    ServiceStatus serviceStatus = ServiceStatus::Idle;
    bool serviceUsable = false;
    bool serviceInitialized = false;
    Task<> serviceStep;
    std::exception_ptr serviceFailure;
    std::vector<IService*> serviceDependencies;
    double initStartTime = Clock::RealTime();
};

/// The base of the service `T`, whose one object is `T::instance()`.
template <class T>
class BaseService : public SingletonBehaviour<T, ServiceBehaviour> {
public:
    /// The instance, once it is usable.
    static Task<T*> GetSafeInstance()
    {
        co_await T::instance().WaitUntilUsable();
        co_return &T::instance();
    }
};

} // namespace Vorlane
