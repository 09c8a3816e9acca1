/*
 * Checks how random bytes are turned into whole numbers, fractions and ranges. ScriptedBytes feeds
 * a CryptoRandom with known 32-bit draws, so results can be worked out by hand, and the draws left
 * over show how many were taken. The last test uses the system's own bytes and therefore checks
 * the set of outcomes, not their order.
 */
#include "Runtime/YatzyGame/CryptoRandom.h"

#include <gmock/gmock.h>

#include <cstring>
#include <deque>
#include <limits>

namespace Yatzy {
namespace {

using testing::ElementsAre;

/// Hands out the given 32-bit draws, little-endian, and counts the bytes taken.
struct ScriptedBytes {
    explicit ScriptedBytes(std::deque<std::uint32_t> draws) : draws(std::move(draws)) {}

    // The result holds a pointer to this object, so this object must outlive it and stay where it
    // is.
    CryptoRandom Random()
    {
        return CryptoRandom([this](std::span<std::byte> buffer) {
            for (std::size_t offset = 0; offset < buffer.size(); offset += sizeof(std::uint32_t)) {
                // at() throws when the script has run out, where front() would be undefined.
                const std::uint32_t draw = draws.at(0);
                draws.pop_front();
                const std::array<std::byte, 4> bytes{std::byte(draw), std::byte(draw >> 8U), std::byte(draw >> 16U),
                                                     std::byte(draw >> 24U)};
                // The last draw may be cut short: a buffer of 6 bytes takes 4 from the first draw
                // and the low 2 from the second.
                std::memcpy(buffer.data() + offset, bytes.data(), std::min(bytes.size(), buffer.size() - offset));
            }
        });
    }

    std::deque<std::uint32_t> draws;
};

constexpr std::uint32_t top = std::numeric_limits<std::uint32_t>::max();
constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

TEST(CryptoRandomTest, ARangeTakesTheRemainderOfTheFirstDrawBelowItsLimit)
{
    const struct {
        int min;
        int max;
        std::deque<std::uint32_t> draws;
        int expected;
        std::size_t drawsLeft;
    } cases[] = {
        {0, 6, {7}, 1, 0},
        // The largest multiple of 6 up to 2^32 is 2^32 - 4: draws from there on come again.
        {0, 6, {top - 3, top, 11}, 5, 0},
        {0, 6, {top - 4}, 5, 0},
        {-3, 3, {10, 99}, 1, 1},
        {5, 5, {1}, 5, 1},
        {0, 2'194'704, {2'194'705}, 1, 0},
        {least, most, {top, 0}, least, 0},
        {least, most, {top - 1}, most - 1, 0},
    };
    // The remainder is added to min: 10 % 6 is 4, and -3 + 4 is 1. The empty range from 5 to 5
    // returns its bound without a draw. From least to most there are 2^32 - 1 values, too many for
    // an int; top is the one draw refused, and top - 1 gives least + 2^32 - 2, which is most - 1.
    for (const auto& [min, max, draws, expected, drawsLeft] : cases) {
        ScriptedBytes bytes(draws);
        EXPECT_EQ(bytes.Random().Next(min, max), expected) << "from " << min << " to " << max;
        EXPECT_EQ(bytes.draws.size(), drawsLeft) << "from " << min << " to " << max;
    }
}

TEST(CryptoRandomTest, WholeDrawsKeepTheirBitsAndBoundsAreChecked)
{
    ScriptedBytes bytes({top, 0x8000'0001, top, 4});
    CryptoRandom random = bytes.Random();
    EXPECT_EQ(random.Next(), most) << "the top bit is cleared";
    EXPECT_EQ(random.Next(), 1);
    // The draw is divided by 2^32, so even the largest stays below 1.
    EXPECT_EQ(random.NextDouble(), 1 - std::ldexp(1.0, -32));
    EXPECT_EQ(random.Next(3), 1);
    // The four draws are used up by now, so a limit of 0 must not ask for another.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_THROW(random.Next(7, 3), std::out_of_range);
    EXPECT_THROW(random.Next(-1), std::out_of_range);

    ScriptedBytes filled({0x04030201, 0x0605});
    std::array<std::byte, 6> buffer{};
    filled.Random().NextBytes(buffer);
    EXPECT_THAT(buffer,
                ElementsAre(std::byte(1), std::byte(2), std::byte(3), std::byte(4), std::byte(5), std::byte(6)));
}

TEST(CryptoRandomTest, TheSystemsBytesCoverTheRangeWhateverTheSeed)
{
    CryptoRandom random(12345);
    std::set<int> faces;
    for (int draw = 0; draw < 300; ++draw)
        faces.insert(random.Next(2'194'704) % 6);
    // 2'194'704 is a multiple of 6, so the faces are equally likely, and the chance that 300 draws
    // miss one is negligible.
    EXPECT_THAT(faces, ElementsAre(0, 1, 2, 3, 4, 5));
}

} // namespace
} // namespace Yatzy
