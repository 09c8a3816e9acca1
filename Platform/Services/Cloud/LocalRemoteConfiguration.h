#pragma once

#include "Platform/Device/Folder.h"
#include "Platform/Services/Cloud/RemoteConfiguration.h"

#include <QObject>

namespace Platform {

/// Fetches from the file RemoteConfig.json of a project's folder: an object whose values are texts or any other JSON.
/// `SetDefaults` and `Activate` finish without suspending.
class LocalRemoteConfiguration final : public QObject, public RemoteConfiguration {
public:
    explicit LocalRemoteConfiguration(Folder projectFolder);

    Task<> SetDefaults(Values values) override;
    Task<> Fetch() override;
    Task<bool> Activate() override;
    FetchInfo LastFetch() const override;
    const Values& Current() const override { return current; }

private:
    QString ReadPublished() const;
    void Refresh();

    Folder project;
    Values defaults;
    Values current;
};

} // namespace Platform
