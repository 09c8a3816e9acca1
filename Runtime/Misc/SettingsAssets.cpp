/*
 * Loads settings in two steps: a reference is looked up in the map of the root asset, and the file
 * name found there is read as JSON into the caller's slot. A failure in either step comes out as a
 * `SettingsError`. Loaders that were declared are kept in a list, which `LoadAll` runs in the
 * order of declaration.
 */
#include "Runtime/Misc/SettingsAssets.h"

#include "Platform/Data/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/PerRun.h"

#include <map>

namespace Vorlane {

SettingsError::SettingsError(const QString& asset, const QString& fault)
    : std::runtime_error(Format("The settings asset \"{0}\" cannot be loaded: {1}", asset, fault).toStdString())
{
}

namespace SettingsAssets {
namespace {

constexpr auto rootAsset = "ProjectSettings";

Folder SettingsFolder()
{
    return Device::Content().Subfolder("Settings");
}

void ReadFile(const QString& name, Slot asset)
{
    try {
        ReadJson(SettingsFolder().ReadText(name + ".json"), asset, JsonCollections::Replace);
    } catch (const std::exception& error) {
        // The inner message need not say which file was being read, so the asset's name is added
        // here.
        throw SettingsError(name, error.what());
    }
}

struct References {
    // Read by its own file name and not through `Read`, which needs this map first.
    References() { ReadFile(rootAsset, Slot::Of(fileNames)); }
    std::map<QString, QString> fileNames;
};

/// Complete before `main` begins.
std::vector<void (*)()>& DeclaredAssets()
{
    // A local static is made at its first use, so static initialisers in other files can declare
    // assets whatever order they run in.
    static std::vector<void (*)()> loaders;
    return loaders;
}

} // namespace

void Read(const QString& reference, Slot asset)
{
    const auto& fileNames = PerRun<References>().fileNames;
    const auto found = fileNames.find(reference);
    // The error names the root asset, since the fault lies in its map and not in a file.
    if (found == fileNames.end())
        throw SettingsError(rootAsset, Format("it lacks the reference \"{0}\"", reference));
    ReadFile(found->second, asset);
}

std::optional<QString> ReadText(const QString& fileName)
{
    const Folder folder = SettingsFolder();
    return folder.Exists(fileName) ? std::optional(folder.ReadText(fileName)) : std::nullopt;
}

bool Declare(void (*load)())
{
    DeclaredAssets().push_back(load);
    // The result lets the initialiser of a static variable make the call.
    return true;
}

void LoadAll()
{
    for (const auto load : DeclaredAssets())
        load();
}

} // namespace SettingsAssets
} // namespace Vorlane
