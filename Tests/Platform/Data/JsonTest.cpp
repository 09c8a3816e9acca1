#include "Platform/Data/Json.h"

#include <QStringList>

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <map>
#include <set>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

NAMED_ENUM(Suit, None = -1, Hearts, Spades = 1 << 2, Any = Spades | 0x10, );

struct Hand {
    NESTED_ENUM(Side, Left, Right);

    QString owner;
    int bid = 7;
    float luck = 0;
    double stake = 0;
    Side side = Side::Left;
    Suit trump = Suit::None;
    std::optional<DateTime> dealt;
    std::vector<bool> open;
    std::array<int, 2> dice{};
    std::map<Suit, std::set<int>> cards;
    RawJson extra;

    bool operator==(const Hand&) const = default;

    void ListFields(auto& fields)
    {
        fields("owner_name", owner);
        fields(FIELDS(bid, luck, stake, side));
        fields("trump", trump, FieldOption::EnumAsName);
        fields(FIELDS(dealt, open, dice, cards));
        fields("extra", extra, FieldOption::OmitWhenNull);
        fields.Computed("doubled", bid * 2);
    }
};

struct Piece {
    virtual ~Piece() = default;
    static SubTypes ListSubTypes();

    int cost = 0;
    RECORD_FIELDS(cost)
};

struct Card : Piece {
    int rank = 0;

    void ListFields(auto& fields)
    {
        Piece::ListFields(fields);
        fields(FIELDS(rank));
    }
};

SubTypes Piece::ListSubTypes()
{
    return {"suit", {SubType::Of<Piece, Card>(Suit::Spades)}};
}

struct Link {
    std::vector<int> values{1};
    std::shared_ptr<Link> next;
    RECORD_FIELDS(values, next)
};

TEST(EnumNames, FollowTheDeclaredValues)
{
    EXPECT_THAT(EnumValues<Suit>(), ElementsAre(Suit::None, Suit::Hearts, Suit::Spades, Suit::Any));
    EXPECT_EQ(ToString(Hand::Side::Right), "Right");
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a value without a name, on purpose
    EXPECT_EQ(ToString(static_cast<Suit>(9)), "9");
    EXPECT_EQ(ParseEnum<Suit>("any"), std::nullopt);
    EXPECT_EQ(ParseEnum<Suit>("any", Qt::CaseInsensitive), Suit::Any);
}

TEST(Json, WritesTheStoredFormAndReadsItBack)
{
    const Hand hand{"Zoë",
                    3,
                    0.1F,
                    2,
                    Hand::Side::Right,
                    Suit::Spades,
                    DateTime(2026, 3, 5, 14, 7, 9, DateTimeKind::Utc).AddSeconds(0.25),
                    {true, false},
                    {4, 5},
                    {{Suit::Hearts, {1, 2}}},
                    {R"({"a":[1]})"}};
    const QString text = R"({"owner_name":"Zoë","bid":3,"luck":0.1,"stake":2.0,"side":1,"trump":"Spades",)"
                         R"("dealt":"2026-03-05T14:07:09.25Z","open":[true,false],"dice":[4,5],)"
                         R"("cards":{"Hearts":[1,2]},"extra":{"a":[1]},"doubled":6})";
    EXPECT_EQ(ToJson(hand).toStdString(), text.toStdString());
    EXPECT_EQ(FromJson<Hand>(text), hand);
    EXPECT_THAT(ToJson(Hand()).toStdString(), AllOf(HasSubstr(R"("dealt":null)"), Not(HasSubstr("extra"))));
}

TEST(Json, ReadsHandWrittenText)
{
    const auto hand = FromJson<Hand>(
        R"({"OWNER_NAME":12,"Stake":9,"stake":"1.5","side":"right","trump":4,"unknown":{},"open":null})");
    EXPECT_EQ(hand.owner, "12");
    EXPECT_EQ(hand.bid, 7);
    EXPECT_EQ(hand.stake, 1.5);
    EXPECT_EQ(hand.side, Hand::Side::Right);
    EXPECT_EQ(hand.trump, Suit::Spades);
    EXPECT_EQ(FromJson<std::optional<Hand>>(" "), std::nullopt);
}

TEST(Json, AddsToCollectionsUnlessToldToReplaceThem)
{
    EXPECT_THAT(FromJson<Link>(R"({"values":[2]})").values, ElementsAre(1, 2));
    EXPECT_THAT(FromJson<Link>(R"({"values":[2]})", JsonCollections::Replace).values, ElementsAre(2));
}

TEST(Json, BuildsOnlyListedSubTypes)
{
    using Pieces = std::vector<std::unique_ptr<Piece>>;
    const auto pieces = FromJson<Pieces>(R"([{"suit":"Spades","rank":9},{"suit":4,"cost":2},null])");
    EXPECT_EQ(ToJson(pieces), R"([{"cost":0,"rank":9,"suit":4},{"cost":2,"rank":0,"suit":4},null])");
    EXPECT_THROW(FromJson<Pieces>(R"([{"suit":"Hearts"}])"), DataError);
}

TEST(Json, LeavesOutAMemberThatClosesALoop)
{
    const auto first = std::make_shared<Link>();
    first->next = std::make_shared<Link>(Link{{2}, first});
    EXPECT_EQ(ToJson(first), R"({"values":[1],"next":{"values":[2]}})");
    first->next.reset();
}

TEST(Json, ReadsALongListOfObjectsInTimeThatGrowsWithItsLength)
{
    constexpr int count = 100'000;
    const QString text =
        "// Many links.\n[" + QStringList(count, R"({"values": [3] /* and no next */})").join(",") + "]";

    const auto start = std::chrono::steady_clock::now();
    const auto links = FromJson<std::vector<Link>>(text, JsonCollections::Replace);
    // Took minutes while the end of each object looked through all the objects read before it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(links.size(), count);
    EXPECT_THAT(links.back().values, ElementsAre(3));
}

TEST(Json, RefusesWhatDoesNotFit)
{
    for (const char* text : {"", "null", "[]", "{", R"({"bid":1.5})", R"({"bid":4294967296})", R"({"bid":null})",
                             R"({"trump":"Clubs"})", R"({"dealt":"2026-02-30"})", R"({"cards":{"Clubs":[]}})"})
        EXPECT_THROW(FromJson<Hand>(text), DataError) << text;

    EXPECT_THAT([] { FromJson<Hand>(R"({"open":[true,"x"]})"); }, ThrowsMessage<DataError>(HasSubstr("at open/1")));
    EXPECT_THAT([] { FromJson<RawJson>(QString(100'000, '[')); }, ThrowsMessage<DataError>(HasSubstr("too deeply")));
}

} // namespace
} // namespace Platform
