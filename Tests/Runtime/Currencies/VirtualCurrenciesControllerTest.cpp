/*
 * Exercises the player's balances through the controller's static calls: grants, spending, payout
 * ratios and subscription dates. The fixture starts from 29 gems and records each announced change
 * as short code and difference, such as "GE 10". A Restart in the middle of a test separates what
 * was saved, such as balances and statistics, from what lives only for the run.
 */
#include "Runtime/Currencies/VirtualCurrenciesController.h"

#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserWallet.h"
#include "Tests/Support/EngineTest.h"

namespace Vorlane::Currencies {
namespace {

using enum VirtualCurrencyType;
using testing::ElementsAre;
using Controller = VirtualCurrenciesController;

class VirtualCurrenciesControllerTest : public Testing::EngineTest {
protected:
    VirtualCurrenciesControllerTest()
    {
        // Set before the subscription below, so the opening 29 does not turn up in changes.
        Controller::GetCurrency(GEMS).SetAmount(29);
        Controller::VCAmountChanged.Subscribe(&listener, [this](const VirtualCurrency& currency, int diff) {
            changes << Format("{0} {1}", currency.shortCode, diff);
        });
    }

    static int Gems() { return Controller::GetCurrency(GEMS).amount(); }
    static int Statistic(const QString& name) { return UserData::userStats().GetStatValue(name, 0); }
    bool Spend(int gems) { return Await(Controller::RequestToSpendGems("Test", "Thing", gems, false)); }

    QObject listener;
    QStringList changes;
};

TEST_F(VirtualCurrenciesControllerTest, GrantsAreAnnouncedCountedByReasonAndSaved)
{
    Controller::AddVCAmount(GEMS, 10, VCReceiveReason::Gift);
    Controller::AddVCAmount(GEMS, 1, VCReceiveReason::Purchased);
    // Rolls won as a reward must not count as gems won, so GemsWon stays at 0 below. The gems come
    // to 29 + 10 + 1 = 40.
    Controller::AddVCAmount(EXTRA_ROLL, 5, VCReceiveReason::Reward);
    EXPECT_THAT(changes, ElementsAre("GE 10", "GE 1", "ER 5"));

    Restart();
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(std::tuple(Statistic("GemsOffered"), Statistic("GemsPurchased"), Statistic("GemsWon")),
              std::tuple(10, 1, 0));
}

TEST_F(VirtualCurrenciesControllerTest, SpendsOnlyWhatThePlayerHas)
{
    // One gem more than the balance is refused outright, with nothing taken and nothing announced.
    // The full 29 may be spent, down to zero.
    EXPECT_FALSE(Spend(30));
    EXPECT_TRUE(Spend(29));
    // A short code that no currency has throws instead of returning false, so a mistake in the
    // code is not taken for an empty purse.
    EXPECT_THROW(Await(Controller::RequestToSpendVC("XX", "Test", "Thing", 1, false)), std::out_of_range);
    EXPECT_THAT(changes, ElementsAre("GE -29"));

    Restart();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Statistic("GemsSpent"), 29);
}

TEST_F(VirtualCurrenciesControllerTest, NegativeAmountsChangeNothingAndHugeOnesDoNotOverflow)
{
    Controller::AddGems(-5, VCReceiveReason::Reward);
    // A negative price must not work as a grant: spending -5 would otherwise raise 29 to 34.
    Spend(-5);
    EXPECT_EQ(std::tuple(Gems(), Statistic("GemsWon"), Statistic("GemsSpent")), std::tuple(29, 0, 0));

    // 29 + INT_MAX does not fit an int, so the balance stops at INT_MAX. The statistic reaches
    // that limit with the first grant and has to hold it through the second.
    Controller::AddGems(INT_MAX, VCReceiveReason::Reward);
    Controller::AddGems(INT_MAX, VCReceiveReason::Reward);
    EXPECT_EQ(std::tuple(Gems(), Statistic("GemsWon")), std::tuple(INT_MAX, INT_MAX));
}

TEST_F(VirtualCurrenciesControllerTest, ACurrencyNewToTheWalletStartsAtItsDefault)
{
    // Saves a wallet that lacks its last currency, the extra rolls, as if written before that
    // currency existed. The next start adds it with the default amount and leaves the gems alone.
    UserData::wallet().vCurrencies.pop_back();
    UserData::wallet().Save();

    Restart();
    EXPECT_EQ(Gems(), 29);
    EXPECT_EQ(Controller::GetCurrency(EXTRA_ROLL).amount(), Controller::GetCurrencySettings("ER").DefaultAmount);
}

TEST_F(VirtualCurrenciesControllerTest, APayoutRatioOnlyGrowsAndEndsWithTheRun)
{
    Controller::SetVCRatio(GEMS, 2);
    // A lower ratio does not replace a higher one, so 2 stands. It is not saved either: after the
    // restart the ratio is 1 again.
    Controller::SetVCRatio(GEMS, 1.5);
    EXPECT_EQ(Controller::VCRatios().at(GEMS), 2);

    Restart();
    EXPECT_EQ(Controller::VCRatios().at(GEMS), 1);
}

TEST_F(VirtualCurrenciesControllerTest, ASubscriptionIsDueOnceItsDateHasPassed)
{
    auto& wallet = UserData::wallet();
    wallet.SetSubscriptionRenewalDateUTC("monthly", DateTime::UtcNow().AddSeconds(1));
    EXPECT_FALSE(wallet.IsSubscriptionRenewalDatePassed("monthly"));
    Wait(2);
    EXPECT_TRUE(wallet.IsSubscriptionRenewalDatePassed("monthly"));
    wallet.ClearSubscriptionRenewalDate("monthly");
    // No date at all counts as not due, the same as a date still to come.
    EXPECT_FALSE(wallet.IsSubscriptionRenewalDatePassed("monthly"));
}

} // namespace
} // namespace Vorlane::Currencies
