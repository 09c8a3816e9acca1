#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Task.h"

#include <QString>

#include <memory>

namespace Platform {

class DocumentDatabase;
class FileStore;
class RemoteConfiguration;

/// One backend project, with its own users, documents and files.
class CloudProject {
public:
    virtual ~CloudProject() = default;

    /// Fails with CloudError. The user stays signed in across runs.
    virtual Task<> SignInAnonymously() = 0;
    virtual bool IsSignedIn() const = 0;

    /// Answers only while a user is signed in.
    virtual DocumentDatabase& Documents() = 0;
    virtual FileStore& Files() = 0;

    Event<> IdTokenChanged;
};

/// The cloud backend.
class Cloud {
public:
    NESTED_ENUM(DependencyStatus, Available, UnavailableOther);

    static std::unique_ptr<Cloud> CreateLocal();
    virtual ~Cloud() = default;

    /// Whether the device has all that the backend needs.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;

    /// The project that the app was packaged for. Remote configuration and the installation belong to it.
    virtual CloudProject& DefaultProject() = 0;
    /// `configuration` is a JSON object that names the project in "projectId". Throws when it does not.
    virtual CloudProject& OpenProject(const QString& configuration) = 0;

    virtual RemoteConfiguration& Configuration() = 0;
    /// A secret: never log it.
    virtual Task<QString> InstallationToken() = 0;
};

} // namespace Platform
