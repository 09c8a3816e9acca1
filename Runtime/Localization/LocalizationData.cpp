/*
 * Holds one language's texts as a single map, laid together from packaged JSON files and cloud
 * documents. The constructor sorts the sources from weakest to strongest, Load merges them in that
 * order, and a later source replaces the same key of an earlier one. GetString then reads the
 * merged map and fills in the arguments.
 */
#include "Runtime/Localization/LocalizationData.h"

#include "Platform/Services/Cloud/CloudError.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Localization/LocalizationController.h"

#include <algorithm>

namespace Vorlane {
namespace {

Task<StringLibrary> ReadTexts(DocumentReference document)
{
    // Cloud errors end here and cost just this document. Other exceptions pass on to Load, which
    // logs them and skips the documents that remain.
    try {
        co_return (co_await document.Get()).Texts();
    } catch (const CloudError& error) {
        Debug::LogException(error);
        Debug::LogErrorFormat("RemoteDocumentLanguage {0} : failed to get content ({1})", document.Id(), error.code);
    }
    co_return StringLibrary();
}

} // namespace

LocalFileLanguage::LocalFileLanguage(QString code, LocalizationSource source)
    : LocalFile(InternalFileLocation::StreamingAssets), isoCode(std::move(code)), localizationSource(source)
{
}

QString LocalFileLanguage::GetRelativeFileName() const
{
    const char* prefix = localizationSource == LocalizationSource::VORLANE ? "vl" : "gm";
    return Format("languages/{0}localization_{1}.json", prefix, isoCode);
}

Task<StringLibrary> RemoteDocumentLanguage::GetContentAsync() const
{
    return ReadTexts(document);
}

LocalizationData::LocalizationData(std::vector<LocalFileLanguage> files, std::vector<RemoteDocumentLanguage> documents)
    : fileLanguages(std::move(files)), remoteDocumentLanguages(std::move(documents))
{
    // Later merges win, so the enum's order, VORLANE before GAME, is what lets the game's texts
    // replace the framework's.
    std::ranges::stable_sort(fileLanguages, {}, &LocalFileLanguage::localizationSource);
    std::ranges::stable_sort(remoteDocumentLanguages, {}, [](const RemoteDocumentLanguage& remote) {
        // False sorts before true, so both regular sources come before both development ones, and
        // within each pair the game comes last.
        return std::pair(remote.development, remote.localizationSource);
    });
}

Task<> LocalizationData::Load()
{
    try {
        for (const LocalFileLanguage& file : fileLanguages)
            LoadLanguageFile(file);
        for (const RemoteDocumentLanguage& remote : remoteDocumentLanguages) {
            if (!remote.development || DebugController::IsDebugActive())
                co_await LoadLanguageRemoteFile(remote);
        }
    } catch (const std::exception& error) {
        LocalizationController::instance().LogException(error);
    }
}

std::optional<QString> LocalizationData::GetString(const QString& key, const QStringList& args) const
{
    const auto entry = stringLibrary.find(key);
    if (entry == stringLibrary.end())
        return std::nullopt;
    // Found but possibly empty: a key stored without a text skips formatting, is warned about
    // below and is returned as empty.
    const std::optional<QString>& text = entry->second;
    try {
        if (text)
            return FormatList(*text, std::vector<FormatArg>(args.begin(), args.end()));
    } catch (const DataError&) {
        // Reported below, like a key without a text.
    }
    Debug::LogWarningFormat("Localized Text format error. Key: '{0}' || Arguments count: {1}", key, args.size());
    return text;
}

void LocalizationData::LoadLanguageFile(const LocalFileLanguage& file)
{
    if (!file.Exists()) {
        Debug::LogWarning("Locale file not found. [" + file.GetAbsolutePath() + "]");
        return;
    }
    try {
        // A file that holds just a JSON null counts as having no texts.
        Merge(FromJson<std::optional<StringLibrary>>(file.ReadAlltext()).value_or(StringLibrary()));
    } catch (const std::exception& error) {
        // Caught per file, so a malformed one does not keep the next from loading.
        LocalizationController::instance().LogException(error);
    }
}

Task<> LocalizationData::LoadLanguageRemoteFile(RemoteDocumentLanguage remote)
{
    Merge(co_await remote.GetContentAsync());
}

void LocalizationData::Merge(StringLibrary texts)
{
    // std::map::merge takes over only keys that the target lacks, so the new texts win: {b: 3}
    // merged over {a: 1, b: 2} gives {a: 1, b: 3}.
    texts.merge(stringLibrary);
    stringLibrary = std::move(texts);
}

} // namespace Vorlane
