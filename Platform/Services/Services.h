#pragma once

#include "Platform/Engine/PerRun.h"

#include <memory>

/// The outside services of this run of the app.
///
/// Any interface can be asked for once it declares `static std::unique_ptr<Interface> CreateLocal()`, which makes the
/// implementation that is used unless another was provided.
namespace Platform::Services {

template <class Interface>
struct Slot {
    std::unique_ptr<Interface> service;
};

template <class Interface>
Interface& Get()
{
    std::unique_ptr<Interface>& service = PerRun<Slot<Interface>>().service;
    if (!service)
        service = Interface::CreateLocal();
    return *service;
}

/// Makes `service` this run's `Interface`. Call it before the first use.
template <class Interface, std::derived_from<Interface> Implementation>
Implementation& Provide(std::unique_ptr<Implementation> service)
{
    Implementation& provided = *service;
    PerRun<Slot<Interface>>().service = std::move(service);
    return provided;
}

} // namespace Platform::Services
