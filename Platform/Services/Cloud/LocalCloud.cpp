/*
 * Builds the cloud that runs on this machine, with one project object per id, made when it is
 * first asked for and kept as long as the `LocalCloud`. A project derives the folders of its
 * documents and files from its id and keeps its sign-in in `LocalStore`. The remote configuration
 * belongs to the default project's folder, whichever project is opened.
 */
#include "Platform/Services/Cloud/LocalCloud.h"

#include "Platform/Engine/Waits.h"
#include "Platform/Services/Cloud/LocalDocumentDatabase.h"
#include "Platform/Services/Cloud/LocalFileStore.h"
#include "Platform/Services/Cloud/LocalRequest.h"
#include "Platform/Services/Local/LocalStore.h"

namespace Platform {
namespace {

constexpr auto defaultProjectId = "Game";

Folder ProjectFolder(const Folder& content, const QString& id)
{
    return content.Subfolder("Cloud/" + id);
}

class LocalProject final : public QObject, public CloudProject {
public:
    // `documents` only keeps the reference to this half-built project; it asks for the sign-in
    // state later, at each request.
    LocalProject(const QString& id, const Folder& content)
        : userKey("cloud.user." + id),
          documents(*this, id, ProjectFolder(content, id).Subfolder("Documents")),
          files(content.Subfolder("CloudFiles/" + id))
    {
    }

    Task<> SignInAnonymously() override
    {
        co_await NextFrame();
        RequireLocalCloud(Fault::SignIn);
        // Draws a user identifier at the first sign-in and keeps it afterwards. Its mere presence
        // is what `IsSignedIn` looks for, so the result is not needed here.
        LocalStore::Identifier(userKey);
        IdTokenChanged.Raise();
    }

    bool IsSignedIn() const override { return LocalStore::Value(userKey).has_value(); }
    DocumentDatabase& Documents() override { return documents; }
    FileStore& Files() override { return files; }

private:
    QString userKey;
    LocalDocumentDatabase documents;
    LocalFileStore files;
};

} // namespace

std::unique_ptr<Cloud> Cloud::CreateLocal()
{
    return std::make_unique<LocalCloud>(Device::Content());
}

// `content` is declared before `remoteConfiguration` and so is filled first; `contentFolder` has
// been moved from by the time the project folder is derived.
LocalCloud::LocalCloud(Folder contentFolder)
    : content(std::move(contentFolder)), remoteConfiguration(ProjectFolder(content, defaultProjectId))
{
}

Task<Cloud::DependencyStatus> LocalCloud::CheckAndFixDependencies()
{
    co_await NextFrame();
    co_return LocalFaults().contains(Fault::CloudDependencies) ? DependencyStatus::UnavailableOther
                                                               : DependencyStatus::Available;
}

CloudProject& LocalCloud::DefaultProject()
{
    return Project(defaultProjectId);
}

CloudProject& LocalCloud::OpenProject(const QString& configuration)
{
    const auto id = ParseObject(configuration, "The configuration").value("projectId", QString());
    // The id becomes part of folder paths, so it is checked before a project is made from it.
    if (!Folder::IsPlainName(id))
        throw CloudError(CloudError::Code::InvalidArgument, "The configuration names no project");
    return Project(id);
}

Task<QString> LocalCloud::InstallationToken()
{
    co_await NextFrame();
    co_return LocalStore::Identifier("cloud.installation");
}

CloudProject& LocalCloud::Project(const QString& id)
{
    // A new id gets an empty entry, filled below. References handed out earlier stay valid as the
    // map grows, because each project has its own allocation.
    std::unique_ptr<CloudProject>& project = projects[id];
    if (!project)
        project = std::make_unique<LocalProject>(id, content);
    return *project;
}

} // namespace Platform
