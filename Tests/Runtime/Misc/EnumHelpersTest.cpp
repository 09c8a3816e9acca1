/*
 * Checks two kinds of enum that are looked up by name or by number. A StableEnum is stored with
 * both, and logs and keeps its value when neither is known. A PartialEnum numbers a list of
 * members, some of which bring their own value, and throws when a lookup has no single answer.
 */
#include "Platform/Data/Json.h"
#include "Runtime/Misc/PartialEnum.h"
#include "Runtime/Misc/StableEnum.h"
#include "Tests/Support/EngineTest.h"

namespace Vorlane {
namespace {

NAMED_ENUM(Size, Small, Medium, Large);

struct Power : PartialEnum<Power> {
    using PartialEnum::PartialEnum;
    // A member without a number takes one more than the member before it, so Swap gets 1001 after
    // Reroll. Undo and UNDO differ in case alone, which the lookups below rely on.
    static std::vector<Power> Members() { return {{"Hint"}, {"Undo"}, {1000, "Reroll"}, {"Swap"}, {5, "UNDO"}}; }
};

using StableEnumTest = Testing::EngineTest;

TEST_F(StableEnumTest, TrustsTheNameThenTheNumber)
{
    StableEnum size = Size::Medium;
    EXPECT_EQ(ToJson(size), R"({"_proxy":"Medium","_index":1})");

    PopulateFromJson(R"({"_proxy":"Large","_index":0})", size);
    EXPECT_EQ(size, Size::Large);
    // Stored names match by exact case: "large" is unknown, so the number 1 decides.
    PopulateFromJson(R"({"_proxy":"large","_index":1})", size);
    EXPECT_EQ(size, Size::Medium);

    ExpectLog(R"("Size" enum has neither "Huge" value, nor "9" index)");
    PopulateFromJson(R"({"_proxy":"Huge","_index":9})", size);
    EXPECT_EQ(ToJson(size), R"({"_proxy":"Medium","_index":1})");
}

TEST(PartialEnum, NumbersAndFindsItsMembers)
{
    const std::vector<Power> expected{{0, "Hint"}, {1, "Undo"}, {5, "UNDO"}, {1000, "Reroll"}, {1001, "Swap"}};
    EXPECT_EQ(Power::AllStatsTypes(), expected);
    EXPECT_TRUE(Power::FromName("swap").value().IsGameSpecific());
    EXPECT_FALSE(Power::FromValue(5).IsGameSpecific());
    EXPECT_FALSE(Power::IsDefined("Peek"));
    EXPECT_EQ(Power::FromName("UNDO", Qt::CaseSensitive).value().Value(), 5);
    // Ignoring case, "undo" fits both Undo and UNDO, so the lookup throws.
    EXPECT_THROW(Power::FromName("undo"), std::logic_error);
    EXPECT_THROW(Power::FromValue(2), std::logic_error);
}

} // namespace
} // namespace Vorlane
