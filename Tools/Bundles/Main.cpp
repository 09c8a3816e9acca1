// Packs source folders of the form <bundle>/<variant>/<Asset>.<suffix> into the bundle files that the app opens.

#include "Platform/Device/Bundle.h"
#include "Platform/Device/Folder.h"
#include "Runtime/AssetBundles/BundleNaming.h"

#include <QFile>
#include <QFileInfo>

#include <iostream>
#include <map>
#include <span>

namespace {

using namespace Platform;
namespace BundleNaming = Vorlane::BundleNaming;

/// The entries of each bundle, by its name and variant.
using Sources = std::map<std::pair<QString, QString>, std::vector<Bundle::Entry>>;
/// The bytes of each file, by its relative path.
using Files = std::map<QString, QByteArray>;

Bundle::Kind KindOf(const QFileInfo& file)
{
    static const std::map<QString, Bundle::Kind> kinds{
        {"svg", Bundle::Kind::Picture},
        {"wav", Bundle::Kind::Sound},
        {"ogg", Bundle::Kind::Sound},
        {"json", Bundle::Kind::Object},
    };
    const auto kind = kinds.find(file.suffix());
    if (kind == kinds.end())
        throw FileError(file.filePath(), "a bundle cannot hold this kind of file");
    return kind->second;
}

void Collect(const Folder& root, Sources& sources)
{
    for (const QString& name : root.Files()) {
        const QFileInfo file(root.PathOf(name));
        const QStringList parts = name.toLower().split('/');
        if (parts.size() != 3)
            throw FileError(file.filePath(), "expected <bundle>/<variant>/<Asset>.<suffix>");
        sources[{parts[0], parts[1]}].push_back({KindOf(file), file.completeBaseName(), root.Read(name)});
    }
}

/// Pictures stay vectors and are drawn at the size they are shown in, so one source serves every screen quality.
Files Pack(const Sources& sources, bool lowerCasePaths)
{
    Files files;
    for (const auto& [id, entries] : sources) {
        const auto& [name, variant] = id;
        const QByteArray bytes = Bundle(entries).Serialize();
        for (const char* quality : {"sd", "md", "hd"}) {
            const QString path =
                BundleNaming::RelativePath(name, BundleNaming::QualifiedVariant(name, variant, quality));
            files[lowerCasePaths ? path.toLower() : path] = bytes;
        }
    }
    return files;
}

/// Makes `files` the only bundles under `output`, and touches none that is up to date.
void Install(const Files& files, const Folder& output)
{
    const QString bundleFolder = "assetbundles/";
    for (const QString& name : output.Subfolder(bundleFolder).Files()) {
        if (!files.contains(bundleFolder + name))
            output.Remove(bundleFolder + name);
    }
    for (const auto& [path, bytes] : files) {
        // Earlier builds wrote bundles for their owner alone; written anew, one has the ordinary mode.
        const bool isPrivate =
            output.Exists(path) && !(QFile::permissions(output.PathOf(path)) & (QFile::ReadGroup | QFile::ReadOther));
        if (!isPrivate && output.Exists(path) && output.Read(path) == bytes)
            continue;
        if (isPrivate)
            output.Remove(path);
        output.Write(path, bytes);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 3) {
        std::cerr << "Usage: yatzy-bundles PACKAGED_OUTPUT CLOUD_OUTPUT CONTENT_FOLDER...\n";
        return 2;
    }
    try {
        Sources packaged;
        Sources cloud;
        for (const char* path : arguments.subspan(3)) {
            const Folder content(path);
            Collect(content.Subfolder("Bundles"), packaged);
            Collect(content.Subfolder("Cloud/Bundles"), cloud);
        }
        // The app looks packaged files up in lower case.
        Install(Pack(packaged, true), Folder(arguments[1]));
        Install(Pack(cloud, false), Folder(arguments[2]));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
