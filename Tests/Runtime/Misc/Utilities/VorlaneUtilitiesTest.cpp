#include "Runtime/Misc/Utilities/VorlaneUtilities.h"
#include "Runtime/Misc/Extensions/EnumerableExtension.h"
#include "Runtime/Misc/Extensions/ExtensionMethods.h"
#include "Runtime/Misc/Extensions/StringBuilderExtensions.h"
#include "Runtime/Misc/Utilities/CryptoRandom.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;
using namespace testing;

namespace {

using VorlaneUtilitiesTest = Testing::EngineTest;

NAMED_ENUM(Topping, Plain = 0, Cheese = 1, Ham = 2, Both = 3, Egg = 4);

TEST_F(VorlaneUtilitiesTest, ProbabilitiesAreInPercent)
{
    const auto successesOf = [](double percent) {
        return std::ranges::count_if(std::views::iota(0, 1000),
                                     [&](int) { return VorlaneUtilities::CheckProbability(percent); });
    };
    EXPECT_EQ(successesOf(100), 1000);
    EXPECT_EQ(successesOf(-1), 0);
    EXPECT_THAT(successesOf(25), AllOf(Gt(200), Lt(300)));
}

TEST_F(VorlaneUtilitiesTest, DatesDifferByCalendarDays)
{
    EXPECT_EQ(VorlaneUtilities::CompareDate({2024, 2, 28, 23, 59}, {2024, 2, 29, 0, 1}), 1);
    EXPECT_EQ(VorlaneUtilities::CompareDate({2024, 3, 1, 0, 1}, {2024, 2, 28, 23, 59}), -2);
}

TEST_F(VorlaneUtilitiesTest, CryptoRandomCoversItsRangeAndRefusesAnInvertedOne)
{
    const CryptoRandom random;
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.Next(-1, 3));
        EXPECT_GE(random.Next(), 0);
        EXPECT_THAT(random.NextDouble(), AllOf(Ge(0), Lt(1)));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_THROW(random.Next(7, 3), std::out_of_range);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
}

TEST_F(VorlaneUtilitiesTest, PicksNeverRepeatAnElement)
{
    const std::vector numbers{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_THAT(EnumerableExtension::PickRandomRange(numbers, 20),
                AllOf(UnorderedElementsAreArray(numbers), Ne(numbers)));
    EXPECT_THAT(EnumerableExtension::PickRandomRange(numbers, 4), AllOf(SizeIs(4), IsSubsetOf(numbers)));
    EXPECT_THROW(EnumerableExtension::PickRandom(std::vector<int>()), std::out_of_range);
    EXPECT_EQ(ExtensionMethods::GetRandomItem(std::vector<int>()), 0);
}

TEST_F(VorlaneUtilitiesTest, ListsFlagsAndIndentsBlocks)
{
    using enum Topping;
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a combination of flags has no name of its own
    EXPECT_THAT(ExtensionMethods::FlagToList(Topping{5}), ElementsAre(Plain, Cheese, Egg));

    QString text = "list:\n";
    EXPECT_EQ(StringBuilderExtensions::AppendIndented(text, 2, "a\n \nb  \n"), "list:\n        a\n        b\n");
}

} // namespace
