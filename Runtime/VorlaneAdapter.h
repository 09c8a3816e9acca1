#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Task.h"
#include "Runtime/DPI/ScreenQualityVariant.h"
#include "Runtime/Game/GameOptions.h"
#include "Runtime/Misc/SingletonBehaviour.h"
#include "Runtime/Misc/Utilities/SemanticVersion.h"

#include <QLocale>

#include <optional>

namespace Vorlane {

namespace UserDataHelpers {
struct Achievement;
class UserPreferences;
class UserStatistics;
} // namespace UserDataHelpers

/// The framework's own options, by name.
NAMED_ENUM(VL_Option, sndbackground, sndfx, notificationPreference);

/// The facade through which the game and its screens reach the framework.
class VorlaneAdapter : public SingletonBehaviour<VorlaneAdapter> {
public:
    /// An option or a customization choice of this name was saved.
    static inline Event<QString> OnGameOptionModifiedEvent;
    static inline Event<bool> OnNotificationsOptInChanged;
    /// Yatzy raises neither of these two.
    static inline Event<> OnDpiChangedEvent;
    static inline Event<> OnRoundStartedEvent;
    /// `RequestEndAnimation` has run to its end.
    static inline Event<> OnEndAnimationComplete;

    static UserDataHelpers::UserPreferences& userPreferences();
    static UserDataHelpers::UserStatistics& userStatistics();
    static QString userKTRID();
    /// The player's two segments, such as "LC3, ENG1".
    static QString GetSGT();
    static SemanticVersion AppVersion();
    static SemanticVersion SDKVersion();
    /// The versions of the app, the framework and what they are built on, one per line.
    static QString GenerateVersionReport();
    /// Whether gems are shown, offered and spent.
    static bool GemEnabled();
    static ScreenQualityVariant screenResolutionVariant();
    static bool IsSingleModeGame();

    /// The option of the game or else of the app; null when there is none. Throws when one list has the name twice.
    static GameOption* GetOption(const QString& name);

    /// Null also when the option is of another kind.
    template <std::derived_from<GameOption> Option>
    static Option* GetOption(const QString& name)
    {
        return dynamic_cast<Option*>(GetOption(name));
    }

    /// The value of a yes/no (`bool`), number (`int`) or choice (`QString`) option; none without such an option.
    template <class T>
    static std::optional<T> TryGetOptionValue(const QString& key)
    {
        using Option = std::conditional_t<std::same_as<T, QString>, GameOptionList, GameOptionBase<T>>;
        auto* option = GetOption<Option>(key);
        return option ? std::optional(option->LoadValue()) : std::nullopt;
    }

    /// Whoever saves an option calls this.
    static void OnGameOptionModified(const QString& optionName);

    /// Stores the player's choice about push notifications and applies it.
    static void ToggleNotificationsOptIn(bool optIn);

    /// Pays the award and congratulates the player.
    static void AchievementCompleted(const UserDataHelpers::Achievement& achievement);
    /// Asks the player when the question is due, and ends with the answer. "Later" postpones it by some active days.
    /// A caller that must not ask again after a yes checks the stored consent first.
    static Task<> AskForPushNotificationsConsent();

    /// The framework's own close of a round or game, for a game without an end screen: banner of the result, reward,
    /// interstitial. Without `isWon` the player is shown a win.
    static Task<> RequestEndAnimation(bool isEndGame, std::optional<bool> isWon, QString customContent = {},
                                      QString customContentAdditional = {});

    /// Turns the screen as the game's settings ask for this class of device, and notes the device's culture.
    void Initialize();
    QLocale CurrentCulture;

    /// The first call starts the periodic writing of the player's cloud document.
    void OnMainStateFirstTime();
    /// Writes the player's cloud document now and again after every interval, until the app quits. A chain that was
    /// waiting for its next write gives way to this one.
    void TriggerFirestoreUpdate();
    /// Greets the player once per run: triggered actions, daily reward, rate prompt and privacy notice, as they are
    /// due.
    void OnMainSceneFirstTime();

protected:
    void OnApplicationQuit() override;

private:
    Task<> RunFirstMainSceneSequence();
    Task<> UpdateFirestoreThenWait();

    bool firstTimeOnMainState = true;
    bool firstTimeOnMainScene = true;
    /// The wait after the latest write of the cloud document; cancelling it ends the chain of writes.
    Task<> firestoreDelayedUpdateCts;
};

} // namespace Vorlane
