/*
 * Checks the cryptographic functions against published test vectors, and the random source for its
 * range and for the lifetime of a seed.
 */
#include "Platform/Data/Crypto.h"

#include "Platform/Data/DataError.h"
#include "Platform/Data/SecureRandom.h"
#include "Platform/Engine/PerRun.h"

#include <gmock/gmock.h>

#include <set>

namespace Platform {
namespace {

TEST(Crypto, MatchesThePublishedVectors)
{
    // FIPS 180-2, B.1 and B.2, and the digest of nothing
    EXPECT_EQ(Crypto::Sha256("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq").toHex(),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Crypto::Sha256({}).toHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

    // RFC 6070
    EXPECT_EQ(Crypto::Pbkdf2("password", "salt", 2, 20).toHex(), "ea600e44311f192490414fa62d3027f05da0c066");

    // NIST SP 800-38A, F.2.5
    const Crypto::Aes aes{QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                          QByteArray::fromHex("000102030405060708090a0b0c0d0e0f")};
    const QByteArray plain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a");
    const QByteArray cipher = aes.Encrypt(plain);
    // The 16 bytes fill a block exactly, so padding adds a second one. Only the first can be
    // compared with the published result.
    EXPECT_EQ(cipher.left(16).toHex(), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(aes.Decrypt(cipher), plain);
    // Cut to one block, the text ends in the byte 2a, which is 42 and cannot be a padding length.
    // Cut to 31 bytes, it no longer consists of whole blocks.
    EXPECT_THROW(aes.Decrypt(cipher.left(16)), DataError);
    EXPECT_THROW(aes.Decrypt(cipher.left(31)), DataError);
}

TEST(SecureRandom, CoversItsRange)
{
    std::set<int> seen;
    // The upper bound is excluded. With four possible values, 1000 draws practically cannot miss
    // one.
    for (int draw = 0; draw < 1000; ++draw)
        seen.insert(SecureRandom::Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(SecureRandom, ASeedLastsForOneRun)
{
    const auto twoGuids = [] {
        SecureRandom::UseSeed(5);
        const QString seeded = SecureRandom::NewGuid();
        // Ends the run and the seed with it: the first identifiers of both calls agree, the ones
        // drawn after this line differ.
        EndRun();
        return std::pair(seeded, SecureRandom::NewGuid());
    };
    const auto first = twoGuids();
    const auto second = twoGuids();
    EXPECT_EQ(first.first, second.first);
    EXPECT_NE(first.second, second.second);
}

} // namespace
} // namespace Platform
