#pragma once

#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Runtime/Files/LocalFile.h"

#include <QObject>

namespace Vorlane {

/// Whose texts these are. The game's replace the framework's.
enum class LocalizationSource { VORLANE, GAME };

/// Texts by key. A key without a text hides the text of every source before it.
using StringLibrary = std::map<QString, std::optional<QString>>;

/// A packaged JSON object of key to text, such as languages/gmlocalization_en.json.
class LocalFileLanguage final : public LocalFile {
public:
    LocalFileLanguage(QString code, LocalizationSource source);
    QString GetRelativeFileName() const override;

    QString isoCode;
    LocalizationSource localizationSource;
};

/// A cloud document whose id is an ISO code and whose fields are texts.
struct RemoteDocumentLanguage {
    /// A failed read is logged and gives no texts.
    Task<StringLibrary> GetContentAsync() const;

    /// Applies in debug mode only.
    bool development = false;
    LocalizationSource localizationSource = LocalizationSource::VORLANE;
    DocumentReference document;
};

/// The texts of one language, merged from its files, then its documents, then its development documents.
class LocalizationData final : public QObject {
public:
    LocalizationData(std::vector<LocalFileLanguage> files, std::vector<RemoteDocumentLanguage> documents);

    /// The files are merged before this first suspends. Failures are logged.
    Task<> Load();
    /// A text that does not format is answered as it is stored, with a warning.
    std::optional<QString> GetString(const QString& key, const QStringList& args) const;

private:
    void LoadLanguageFile(const LocalFileLanguage& file);
    Task<> LoadLanguageRemoteFile(RemoteDocumentLanguage remote);
    void Merge(StringLibrary texts);

    std::vector<LocalFileLanguage> fileLanguages;
    std::vector<RemoteDocumentLanguage> remoteDocumentLanguages;
    StringLibrary stringLibrary;
};

} // namespace Vorlane
