#pragma once

#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Rewards/Reward.h"
#include "Tests/Support/Journey.h"

namespace Testing {

/// The app, with shortcuts to the wallet and to what a reward pop-up asks of the player.
class RewardsJourney : public Journey {
protected:
    using Currency = Vorlane::Currencies::VirtualCurrencyType;

    static Vorlane::Reward Gems(int amount) { return {{{Currency::GEMS, amount}}}; }

    /// What the wallet holds beyond a new player's balance.
    static int Earned(Currency type = Currency::GEMS)
    {
        using Vorlane::Currencies::VirtualCurrenciesController;
        return VirtualCurrenciesController::GetCurrency(type).amount() -
               VirtualCurrenciesController::GetCurrencySettings(type).DefaultAmount;
    }

    void WatchVideo(double seconds = 5.5)
    {
        Wait(seconds);
        Tap("btnCloseAd");
    }

    template <class T>
    T Finish(const Platform::Task<T>& task)
    {
        WaitFor([&] { return !task.IsRunning(); }, "the task");
        return task.Result();
    }

    /// Lets an animation play, with a picture every so often.
    void Film(const QString& name, int pictures, double interval)
    {
        for (int picture = 0; picture < pictures; ++picture) {
            Wait(interval);
            Shot(QString("%1-%2").arg(name).arg(picture, 2, 10, QChar('0')));
        }
    }
};

} // namespace Testing
