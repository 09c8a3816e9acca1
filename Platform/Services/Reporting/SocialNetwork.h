#pragma once

#include "Platform/Engine/Task.h"

#include <memory>

namespace Platform {

/// The social network's kit, of which only the start is used.
class SocialNetwork {
public:
    static std::unique_ptr<SocialNetwork> CreateLocal();
    virtual ~SocialNetwork() = default;

    virtual QString Version() const = 0;

    /// Off unless it is set before `Initialize`.
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual Task<> Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
};

} // namespace Platform
