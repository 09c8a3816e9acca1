#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"

namespace Vorlane {

enum class ConfirmationOption;
enum class LocalizationSource;
enum class SystemLanguage;
class LocalFileLanguage;
class LocalizationData;
struct RemoteDocumentLanguage;

/// Raised once a language has been applied.
using OnLanguageChanged = Event<>;

/// Turns keys into texts: in the player's language, else in English, else the key itself.
///
/// The packaged texts are there once the service is usable; those of the cloud are laid over them when they arrive.
class LocalizationController : public BaseService<LocalizationController> {
public:
    LocalizationController();
    ~LocalizationController() override;

    /// A language has been applied, and what shows text should look it up again.
    static inline OnLanguageChanged OnActiveLocalizationChanged;

    static QString GetString(const LocalizationKeyGroup& text);
    static QString GetString(const LocalizationKeyGroup& key, const QStringList& args);

    /// Lookups go to the new language at once; the task ends when all of its texts are there.
    static Task<> ApplyLanguage(const QString& isoCode, bool applyRemote);
    static Task<> ApplyLanguage(SystemLanguage language, bool applyRemote);

    /// The ISO codes of the languages on offer.
    static const QStringList& AvailableLanguages() { return instance().availableLanguages; }
    static void SetAvailableLanguages(QStringList isoCodes) { instance().availableLanguages = std::move(isoCodes); }

    /// The packaged text of the phone's language, else of English, else the key itself. Needs nothing but the device,
    /// so that it serves before the service has set up, as when the launch is refused.
    static QString GetPackagedString(const LocalizationKeyGroup& text);

    static QString SystemLanguageISO();
    static QString selectedLanguageIsoCode();

    /// Offers to switch to the device's language, if that is packaged and not in use.
    static void TryPromptToAddUsersLanguage();
    static void NewLanguagePromptResult(ConfirmationOption answer);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    void RefreshAvailableLanguages();
    void LoadLocalLanguagesFiles();
    Task<> LoadAllFirestoreLanguages();
    Task<> LoadFirestoreLanguages(QString collection, bool development, LocalizationSource source);
    Task<> RefreshFallbackLocalization();
    Task<> Apply(QString isoCode, bool applyRemote);
    std::shared_ptr<LocalizationData> LibraryOf(const QString& isoCode, bool withRemote) const;

    QStringList availableLanguages;
    std::vector<LocalFileLanguage> languageFiles;
    std::vector<RemoteDocumentLanguage> remoteDocumentLanguages;
    std::shared_ptr<LocalizationData> activeLocalization;
    std::shared_ptr<LocalizationData> fallbackLocalization;
};

} // namespace Vorlane
