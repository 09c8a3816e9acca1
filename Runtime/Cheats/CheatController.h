#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Cheats/CheatsSettings.h"

#include <QStringList>

#include <functional>

namespace Vorlane::Cheats {

/// Sells power-ups, for currency or for a watched video. Applying one is up to the caller.
class CheatController : public BaseService<CheatController> {
public:
    /// True when the use is granted and has been paid for. The first request for a power-up may explain it first.
    static Task<bool> RequestToUseCheatAsync(QString cheatName);
    static Task<> RequestToUseCheat(QString cheatName, std::function<void(bool granted)> resultCallback);

    static bool IsCheatActive(const QString& cheatName) { return ConfigOf(cheatName).Active; }
    /// Whether it is always paid with a video, whatever its price.
    static bool IsRewardedVideoCheat(const QString& cheatName);
    static Currencies::VirtualCurrencyType GetCheatCurrency(const QString& cheatName);
    static int GetCheatVCCost(const QString& cheatName) { return ConfigOf(cheatName).Amount; }
    static bool IsPricedInGems(const QString& cheatName);

    /// "PWR_EXTRA_ROLL" is "ExtraRoll" in the names of its texts and pictures.
    static QString GetCheatNameCamelCase(const QString& cheatName);
    /// How it is paid, in those names: "RewardedVideo", "Gems" or nothing.
    static QString GetCheatCostCamelCaseSuffix(const QString& cheatName);
    static QString GetCheatTitle(const QString& cheatName);
    static QString GetCheatMessage(const QString& cheatName);

    /// Counts and reports one granted use.
    static void OnCheatUsed(const QString& cheatName, int vcValue);

protected:
    Task<> SetupInternal() override;

private:
    static CheatConfig ConfigOf(const QString& cheatName);
    static bool NeedsExplaining(const QString& cheatName);
    /// True when the player wants to go on.
    static Task<bool> DisplayCheatTutorial(QString cheatName);
    static Task<bool> Pay(QString cheatName);

    std::map<QString, CheatConfig> cheatSettings;
    QStringList rewardedVideoCheats;
};

} // namespace Vorlane::Cheats
