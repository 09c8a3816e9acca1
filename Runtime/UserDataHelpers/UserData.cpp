/*
 * Opens the player's records once a run and hands out references to them. Each accessor goes
 * through `LoadedFiles`, so whichever record is used first loads all of them; later uses just
 * check the `loaded` flag. Loading has a fixed order: the failure notice starts listening, all
 * files are opened, the flag is set, and then each record gets its `OnLoad`. The records lie in
 * one `UserFiles` object, which `PerRun` holds.
 */
#include "Runtime/UserDataHelpers/UserData.h"

#include "Platform/Engine/PerRun.h"
#include "Runtime/Customization/UserCustomization.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/UserDataHelpers/SaveFailureNotice.h"
#include "Runtime/UserDataHelpers/UserAchievements.h"
#include "Runtime/UserDataHelpers/UserLocalization.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserTutorial.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"
#include "Runtime/UserDataHelpers/UserWallet.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {

using namespace UserDataHelpers;

namespace {

struct UserFiles {
    ObjectLocalFile<UserUniqueID> UserUniqueIdFile{"UniqueID"};
    ObjectLocalFile<UserPreferences> UserPreferencesFile{"Prefs"};
    ObjectLocalFile<UserWallet> UserWalletFile{"Wallet"};
    ObjectLocalFile<UserStatistics> UserStatisticsFile{"Stats"};
    ObjectLocalFile<UserLocalization> UserLocalizationFile{"Localization"};
    ObjectLocalFile<UserTutorial> UserTutorialFile{"Tutorial"};
    ObjectLocalFile<UserAchievements> AchievementsFile{"Achievements"};
    ObjectLocalFile<Customization::UserCustomization> CustomizationFile{"Customization"};
    bool loaded = false;

    // Dereferences each instance, so it must come after `OpenAll`. The records differ in type, so
    // `visit` has to be generic.
    void ForEachRecord(auto visit)
    {
        visit(*UserUniqueIdFile.instance);
        visit(*UserPreferencesFile.instance);
        visit(*UserWalletFile.instance);
        visit(*UserStatisticsFile.instance);
        visit(*UserLocalizationFile.instance);
        visit(*UserTutorialFile.instance);
        visit(*AchievementsFile.instance);
        visit(*CustomizationFile.instance);
    }
};

/// True when the record is a fresh one.
template <class T>
bool Open(ObjectLocalFile<T>& file)
{
    const bool isNew = file.LoadOrCreate();
    // Set here already, because `OpenAll` saves some records before `LoadAll` gets to its own
    // loop.
    file.instance->objectFile.toleratesSaveErrors = true;
    return isNew;
}

// `loaded` is still false here, so a call to an accessor such as `preferences` from one of these
// steps would start the loading again.
void OpenAll(UserFiles& files)
{
    if (Open(files.UserUniqueIdFile))
        files.UserUniqueIdFile.instance->SaveNewUniqueID();

    // Fresh preferences alone decide what counts as a new install, whatever the other files hold.
    const bool newInstall = Open(files.UserPreferencesFile);
    files.UserPreferencesFile.instance->Initialize(newInstall);

    const bool newWallet = Open(files.UserWalletFile);
    files.UserWalletFile.instance->Init(newWallet);
    files.UserWalletFile.instance->Save();

    Open(files.UserStatisticsFile);
    Open(files.UserLocalizationFile);
    Open(files.UserTutorialFile);
    Open(files.AchievementsFile);
    Open(files.CustomizationFile);
}

UserFiles& LoadedFiles()
{
    UserData::LoadAll();
    return PerRun<UserFiles>();
}

} // namespace

void UserData::LoadAll()
{
    UserFiles& files = PerRun<UserFiles>();
    if (files.loaded)
        return;
    // Before the first file is opened, so that a failed write during the loading reaches the
    // player too.
    SaveFailureNotice::Start();

    OpenAll(files);
    // Set before `OnLoad` runs: a record that uses another one there finds all of them open
    // instead of loading them again.
    files.loaded = true;
    files.ForEachRecord([](auto& record) { record.OnLoad(); });

    // A disk that fills up would otherwise fail the callers of every later change, such as a screen that counts its
    // views, and leave the game unplayable: the records are kept in memory, and the player is told once.
    files.ForEachRecord([](auto& record) { record.objectFile.toleratesSaveErrors = true; });

    Debug::Log("UserData FinishedLoading");
}

UserUniqueID& UserData::uniqueId()
{
    return *LoadedFiles().UserUniqueIdFile.instance;
}

UserPreferences& UserData::preferences()
{
    return *LoadedFiles().UserPreferencesFile.instance;
}

UserWallet& UserData::wallet()
{
    return *LoadedFiles().UserWalletFile.instance;
}

UserStatistics& UserData::userStats()
{
    return *LoadedFiles().UserStatisticsFile.instance;
}

UserLocalization& UserData::userLocalization()
{
    return *LoadedFiles().UserLocalizationFile.instance;
}

UserTutorial& UserData::userTutorial()
{
    return *LoadedFiles().UserTutorialFile.instance;
}

UserAchievements& UserData::achievements()
{
    return *LoadedFiles().AchievementsFile.instance;
}

Customization::UserCustomization& UserData::customization()
{
    return *LoadedFiles().CustomizationFile.instance;
}

// `UserPreferences::Initialize` sets `AppVersionSemantic` to the running version at each start.
// Any difference counts, an older version included: installed as 1.2 and running 1.3 gives true.
bool UserData::OldUser()
{
    return preferences().AppVersionSemantic != preferences().AppInstallVersionSemantic;
}

QString UserData::playfabPlayerId()
{
    return preferences().playfabPlayerId;
}

// Failures end here: an unknown statistic is thrown and logged within the method, so the caller
// does not learn of it.
void UserData::AddConnectedAchievementToStatistic(const Achievement& achievement, UserGameStatisticType statistic)
{
    try {
        UserStatistic* connected = userStats().GetUserStatistic(statistic);
        if (!connected)
            throw DataError("There is no statistic " + ToString(statistic));
        if (connected->AddConnectedAchievement(achievement))
            userStats().Save();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void UserData::AchievementCompleted(const Achievement& achievement)
{
    VorlaneAdapter::AchievementCompleted(achievement);
    // Last, so that the save takes in whatever the adapter's call changes in the statistics.
    userStats().Save();
}

} // namespace Vorlane
