#pragma once

#include "Platform/Services/Reporting/SocialNetwork.h"

#include <QObject>

namespace Platform {

/// Writes each start to a journal of the local store, with whether the advertiser id may be collected.
/// Nobody is ever logged in.
class LocalSocialNetwork final : public QObject, public SocialNetwork {
public:
    static constexpr auto journal = "social";

    QString Version() const override { return "local"; }
    void SetAdvertiserIdCollectionEnabled(bool enabled) override { collectsAdvertiserId = enabled; }
    Task<> Initialize() override;
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return false; }

private:
    bool collectsAdvertiserId = false;
    bool initialized = false;
};

} // namespace Platform
