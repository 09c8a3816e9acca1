/*
 * Checks small helpers for chance, calendar days, random picks, enum annotations and indented
 * text. Topping and the two functions after it supply the annotations that the enum tests read
 * back through ExtensionMethods. Where chance is involved, a test asks for a certain result or for
 * bounds so wide that ordinary scatter stays within them.
 */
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

// Both is the union of bits 1 and 2 and Plain has no bit, so the enum serves the flag test as well
// as the annotation tests.
NAMED_ENUM(Topping, Plain = 0, Cheese = 1, Ham = 2, Both = 3, Egg = 4);

struct CheeseRecord {};
struct HamRecord {};

// The argument counts only by its type, which selects the overload. Plain is left out on purpose:
// its text must come back empty.
constexpr auto StringValuesOf(Topping /*topping*/)
{
    using Text = ExtensionMethods::StringValue<Topping>;
    return std::array{Text{Topping::Cheese, "CH"}, Text{Topping::Ham, "HA"}};
}

// Cheese has two types told apart by key, Ham has one and Plain none, which gives a lookup its
// three outcomes: found, key unknown, and nothing annotated.
auto TypeValuesOf(Topping /*topping*/)
{
    using Type = ExtensionMethods::TypeValue<Topping>;
    return std::array{Type{Topping::Cheese, "record", &typeid(CheeseRecord)},
                      Type{Topping::Cheese, "view", &typeid(HamRecord)},
                      Type{Topping::Ham, "record", &typeid(HamRecord)}};
}

TEST_F(VorlaneUtilitiesTest, ProbabilitiesAreInPercent)
{
    const auto successesOf = [](double percent) {
        return std::ranges::count_if(std::views::iota(0, 1000),
                                     [&](int) { return VorlaneUtilities::CheckProbability(percent); });
    };
    EXPECT_EQ(successesOf(100), 1000);
    EXPECT_EQ(successesOf(-1), 0);
    // 250 successes are expected with a standard deviation of about 14, so each bound lies over
    // three deviations away.
    EXPECT_THAT(successesOf(25), AllOf(Gt(200), Lt(300)));
}

TEST_F(VorlaneUtilitiesTest, DatesDifferByCalendarDays)
{
    // Two minutes apart, yet one midnight lies between, so the result is 1. In the next line the
    // leap day makes it two days, negative because the second date is the earlier.
    EXPECT_EQ(VorlaneUtilities::CompareDate({2024, 2, 28, 23, 59}, {2024, 2, 29, 0, 1}), 1);
    EXPECT_EQ(VorlaneUtilities::CompareDate({2024, 3, 1, 0, 1}, {2024, 2, 28, 23, 59}), -2);
}

TEST_F(VorlaneUtilitiesTest, CryptoRandomCoversItsRangeAndRefusesAnInvertedOne)
{
    CryptoRandom random;
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.Next(-1, 3));
        EXPECT_GE(random.Next(), 0);
        EXPECT_THAT(random.NextDouble(), AllOf(Ge(0), Lt(1)));
    }
    // The upper bound 3 is excluded. Missing one of four values in 200 draws has a chance of about
    // (3/4)^200, practically none.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_THROW(random.Next(7, 3), std::out_of_range);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
}

TEST_F(VorlaneUtilitiesTest, PicksNeverRepeatAnElement)
{
    const std::vector numbers{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Asking for 20 of 9 gives all nine, in another order; a shuffle hits the original order once
    // in 9! = 362880 runs.
    EXPECT_THAT(EnumerableExtension::PickRandomRange(numbers, 20),
                AllOf(UnorderedElementsAreArray(numbers), Ne(numbers)));
    EXPECT_THAT(EnumerableExtension::PickRandomRange(numbers, 4), AllOf(SizeIs(4), IsSubsetOf(numbers)));
    EXPECT_THROW(EnumerableExtension::PickRandom(std::vector<int>()), std::out_of_range);
    // On an empty list this helper returns the value-initialised element, where PickRandom throws.
    EXPECT_EQ(ExtensionMethods::GetRandomItem(std::vector<int>()), 0);
    EXPECT_EQ(EnumerableExtension::PickRandom(std::vector{7}), 7);
}

TEST_F(VorlaneUtilitiesTest, AShuffleDrawsItsOrderEachTimeItIsWalked)
{
    const auto numbers = EnumerableExtension::ToList(std::views::iota(0, 20));
    const auto shuffled = EnumerableExtension::Shuffle(numbers);
    const auto first = EnumerableExtension::ToList(shuffled);
    EXPECT_THAT(first, UnorderedElementsAreArray(numbers));
    EXPECT_NE(EnumerableExtension::ToList(shuffled), first);

    // The order belongs to the iterator, not to the range: stepping the copy and stepping the
    // original must reach the same second element.
    const auto walk = shuffled.begin();
    auto copy = walk;
    EXPECT_EQ(*++copy, *std::next(walk)) << "copies of one iterator walk one order";
}

TEST_F(VorlaneUtilitiesTest, MembersCarryTextsAndTypes)
{
    using enum Topping;
    EXPECT_EQ(ExtensionMethods::GetStringValue(Cheese), "CH");
    EXPECT_EQ(ExtensionMethods::GetStringValue(Plain), "");
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a value that no member has is what is tried.
    EXPECT_THROW(ExtensionMethods::GetStringValue(Topping{7}), std::invalid_argument);

    EXPECT_EQ(ExtensionMethods::GetTypeValue(Cheese, "view"), std::type_index(typeid(HamRecord)));
    EXPECT_EQ(ExtensionMethods::GetTypeValue(Ham, "record"), std::type_index(typeid(HamRecord)));
    // A member without any type gives nullopt, while one that has types but lacks the key throws.
    EXPECT_EQ(ExtensionMethods::GetTypeValue(Plain, "record"), std::nullopt);
    EXPECT_THROW(ExtensionMethods::GetTypeValue(Ham, "view"), std::out_of_range);
}

// 5 is 4 + 1, so Egg and Cheese are listed; Plain is 0 and fits in any value; Both needs bit 2 as
// well and is left out.
TEST_F(VorlaneUtilitiesTest, ListsFlagsAndIndentsBlocks)
{
    using enum Topping;
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a combination of flags has no name of its own
    EXPECT_THAT(ExtensionMethods::FlagToList(Topping{5}), ElementsAre(Plain, Cheese, Egg));

    QString text = "list:\n";
    // Two levels make eight spaces. The line of a single blank vanishes and the blanks after b are
    // cut.
    EXPECT_EQ(StringBuilderExtensions::AppendIndented(text, 2, "a\n \nb  \n"), "list:\n        a\n        b\n");
}

} // namespace
