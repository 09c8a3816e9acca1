#pragma once

#include "Platform/Services/Cloud/Cloud.h"
#include "Platform/Services/Cloud/LocalRemoteConfiguration.h"

#include <map>

namespace Platform {

/// A cloud on this machine. It works while the device is online.
///
/// What its server holds lies in the content folder: Cloud/<project>/Documents, Cloud/<project>/RemoteConfig.json and
/// CloudFiles/<project>. The default project is "Game".
class LocalCloud final : public QObject, public Cloud {
public:
    explicit LocalCloud(Folder contentFolder);

    Task<DependencyStatus> CheckAndFixDependencies() override;
    CloudProject& DefaultProject() override;
    CloudProject& OpenProject(const QString& configuration) override;
    RemoteConfiguration& Configuration() override { return remoteConfiguration; }
    Task<QString> InstallationToken() override;

private:
    CloudProject& Project(const QString& id);

    Folder content;
    LocalRemoteConfiguration remoteConfiguration;
    std::map<QString, std::unique_ptr<CloudProject>> projects;
};

} // namespace Platform
