/*
 * Answers text keys from two libraries, one for the active language and one for the English
 * fallback, both built by LibraryOf from shared lists of files and cloud documents. Set-up reads
 * the offered codes, lists their packaged files and loads both libraries from these.
 * Initialization then waits for Firebase, lists the documents and builds both again with them. A
 * change of language puts a new library in place of the old one, and OnActiveLocalizationChanged
 * follows once it has loaded.
 */
#include "Runtime/Localization/LocalizationController.h"

#include "Platform/Device/Folder.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Localization/LocalizationCommon.h"
#include "Runtime/Localization/LocalizationData.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserLocalization.h"

#include <algorithm>

namespace Vorlane {
namespace {

constexpr auto fallbackIsoCode = "en";
constexpr auto remoteLanguageCollectionPath = "localization";
constexpr auto remoteLanguageCollectionPath_DEV = "localization_dev";
constexpr std::array sources{LocalizationSource::VORLANE, LocalizationSource::GAME};

DocumentDatabase& DatabaseOf(LocalizationSource source)
{
    return source == LocalizationSource::VORLANE ? FirebaseManager::VorlaneFirestore()
                                                 : FirebaseManager::ProjectFirestore();
}

} // namespace

LocalizationController::LocalizationController() = default;
LocalizationController::~LocalizationController() = default;

QString LocalizationController::GetString(const LocalizationKeyGroup& text)
{
    return GetString(text, text.args);
}

QString LocalizationController::GetString(const LocalizationKeyGroup& key, const QStringList& args)
{
    // Not `IsUsable`: those who are told of the first language ask while the set-up step is still ending.
    const LocalizationController& self = instance();
    // Both pointers are null until set-up has come far enough, so an early caller gets the bare
    // key instead of a crash.
    if (!self.activeLocalization || !self.fallbackLocalization) {
        Debug::LogWarning("Localization Controller Not Initialized. Returning default value for " + key.key);
        return key.key;
    }
    // Empty both for a key that the active language lacks and for one stored without a text;
    // either way English is asked next.
    if (const std::optional<QString> text = self.activeLocalization->GetString(key.key, args))
        return *text;
    return self.fallbackLocalization->GetString(key.key, args).value_or(key.key);
}

Task<> LocalizationController::ApplyLanguage(const QString& isoCode, bool applyRemote)
{
    return instance().Apply(isoCode, applyRemote);
}

Task<> LocalizationController::ApplyLanguage(SystemLanguage language, bool applyRemote)
{
    // Hindi and Unknown have no code of their own, so they apply English.
    return ApplyLanguage(LocalizationCommon::LanguageToIso(language), applyRemote);
}

QString LocalizationController::GetPackagedString(const LocalizationKeyGroup& text)
{
    // The device's language is tried in full before English, so a key missing from its files can
    // still be found in the second pass.
    for (const QString& isoCode : {SystemLanguageISO(), QString(fallbackIsoCode)}) {
        std::vector<LocalFileLanguage> files;
        for (const LocalizationSource source : sources) {
            if (LocalFileLanguage file(isoCode, source); file.Exists())
                files.push_back(std::move(file));
        }
        LocalizationData packaged(std::move(files), {});
        packaged.Load().Forget(); // Without documents it is done before it returns.
        if (std::optional<QString> found = packaged.GetString(text.key, text.args))
            return *found;
    }
    return text.key;
}

QString LocalizationController::SystemLanguageISO()
{
    return LocalizationCommon::LanguageToIso(LocalizationCommon::DeviceLanguage());
}

QString LocalizationController::selectedLanguageIsoCode()
{
    return UserData::userLocalization().selectedLanguageIsoCode();
}

void LocalizationController::TryPromptToAddUsersLanguage()
{
    const QString deviceCode = SystemLanguageISO();
    // The second test looks at the files listed during set-up, so a language that exists just as a
    // cloud document is not offered.
    if (deviceCode == selectedLanguageIsoCode() ||
        std::ranges::count(instance().languageFiles, deviceCode, &LocalFileLanguage::isoCode) == 0)
        return;

    // This is the enum member's name, so the prompt names the language in English, as in "German",
    // whatever language the prompt itself is in.
    const QString languageName = ToString(LocalizationCommon::DeviceLanguage());
    UI::ModalManager::RequestConfirmationPrompt(GetString("New_language_Prompt_Title"),
                                                GetString("New_language_Prompt_Message", {languageName}),
                                                ConfirmationOption::Accept | ConfirmationOption::Cancel, "NEW_LANGUAGE")
        .SetCallback(&NewLanguagePromptResult)
        .Show();
}

void LocalizationController::NewLanguagePromptResult(ConfirmationOption answer)
{
    // Any other answer leaves the selection as it was. The device's language is read afresh here,
    // not carried over from the prompt.
    if (answer == ConfirmationOption::Accept)
        UserData::userLocalization().SetSelectedLanguageIsoCode(SystemLanguageISO());
}

Task<> LocalizationController::SetupInternal()
{
    // Subscribed before Apply runs below, so that the first language is logged too.
    OnActiveLocalizationChanged.Subscribe(this,
                                          [this] { Log("ACTIVE LOCALIZATION : " + GetString("VL_LocalizationTest")); });
    // The order matters: the codes decide which files are listed, and the libraries are filled
    // from that list. English is no exception, so the fallback has packaged texts only if "en" is
    // among the codes.
    RefreshAvailableLanguages();
    LoadLocalLanguagesFiles();
    co_await RefreshFallbackLocalization();
    co_await Apply(selectedLanguageIsoCode(), false);
}

Task<> LocalizationController::InitializeInternal()
{
    RefreshAvailableLanguages();
    co_await FirebaseManager::instance().WaitUntilInitialized();
    co_await LoadAllFirestoreLanguages();
    // The fallback was built during set-up without documents, so it is built again now that they
    // are listed.
    co_await RefreshFallbackLocalization();
    // Not awaited, so initialization ends without waiting for the selected language's documents.
    Apply(selectedLanguageIsoCode(), true).Forget();
}

void LocalizationController::RefreshAvailableLanguages()
{
    availableLanguages.clear();
    for (const QString& code :
         RemoteConfigController::GetRCValueForStruct(RCVorlaneInternal::RCVL_LOCALIZATION_CONFIG, QStringList())) {
        // A code becomes part of a file name in LocalFileLanguage, so one that is not a plain name
        // is dropped before it can reach a path.
        if (Folder::IsPlainName(code))
            availableLanguages.append(code);
        else
            LogError("Refused the language code '" + code + "'");
    }
    Log("AvailableLanguages : " + availableLanguages.join(' '));
}

void LocalizationController::LoadLocalLanguagesFiles()
{
    QStringList codes = availableLanguages;
    // A repeated code would list its files twice. The copy is thinned out, and availableLanguages
    // stays as configured.
    codes.removeDuplicates();
    for (const QString& code : codes) {
        for (const LocalizationSource source : sources) {
            if (const LocalFileLanguage file(code, source); file.Exists())
                languageFiles.push_back(file);
        }
    }
}

Task<> LocalizationController::LoadAllFirestoreLanguages()
{
    // One failure ends the whole round, but documents listed before it stay. The regular
    // collections come first, so trouble in a development collection does not cost them.
    try {
        for (const bool development : {false, true}) {
            const char* collection = development ? remoteLanguageCollectionPath_DEV : remoteLanguageCollectionPath;
            for (const LocalizationSource source : sources)
                co_await LoadFirestoreLanguages(collection, development, source);
        }
    } catch (const std::exception& error) {
        LogException(error);
    }
}

Task<> LocalizationController::LoadFirestoreLanguages(QString collection, bool development, LocalizationSource source)
{
    const auto documents = co_await DatabaseOf(source).Collection(collection).GetAll();
    // What is kept is the reference; the texts are read from it when a library loads.
    for (const DocumentSnapshot& document : documents)
        remoteDocumentLanguages.push_back({development, source, document.reference});
}

Task<> LocalizationController::RefreshFallbackLocalization()
{
    // The member is the sole owner of the library while it loads, so the returned task should end
    // before this is called again.
    fallbackLocalization = LibraryOf(fallbackIsoCode, true);
    return fallbackLocalization->Load();
}

// The code is taken by value because a coroutine outlives the call, and a reference could dangle
// after the first suspension.
Task<> LocalizationController::Apply(QString isoCode, bool applyRemote)
{
    // Held here too, since another language may take its place while it loads.
    const std::shared_ptr<LocalizationData> library = LibraryOf(isoCode, applyRemote);
    // Set before loading, so a lookup in the meantime finds what has been merged so far and takes
    // the rest from the fallback.
    activeLocalization = library;
    co_await library->Load();
    OnActiveLocalizationChanged.Raise();
}

// Without a match this gives an empty library, never null, so an unknown code makes lookups fall
// through to English.
std::shared_ptr<LocalizationData> LocalizationController::LibraryOf(const QString& isoCode, bool withRemote) const
{
    std::vector<LocalFileLanguage> files;
    std::ranges::copy_if(languageFiles, std::back_inserter(files),
                         [&](const LocalFileLanguage& file) { return file.isoCode == isoCode; });
    std::vector<RemoteDocumentLanguage> documents;
    std::ranges::copy_if(
        remoteDocumentLanguages, std::back_inserter(documents),
        [&](const RemoteDocumentLanguage& remote) { return withRemote && remote.document.Id() == isoCode; });
    return std::make_shared<LocalizationData>(std::move(files), std::move(documents));
}

} // namespace Vorlane
