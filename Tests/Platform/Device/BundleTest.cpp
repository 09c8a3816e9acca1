#include "Platform/Device/Bundle.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Qt::StringLiterals;

const std::vector<Bundle::Entry> entries{
    {Bundle::Kind::Picture, "Dé", "<svg/>"},
    {Bundle::Kind::Sound, "Click", "\0\1\2"_ba},
    {Bundle::Kind::Object, "Empty", ""},
};

TEST(BundleTest, ReadsWhatWasWritten)
{
    const Bundle bundle = Bundle::Parse(Bundle(entries).Serialize());

    EXPECT_TRUE(std::ranges::equal(bundle.Entries(), entries));
    EXPECT_TRUE(bundle.Contains("Dé"));
    EXPECT_FALSE(bundle.Contains("click"));
}

TEST(BundleTest, RefusesEveryTruncationAndEveryChangedByte)
{
    const QByteArray file = Bundle(entries).Serialize();
    for (qsizetype position = 0; position < file.size(); ++position) {
        QByteArray changed = file;
        changed[position] ^= 1;
        EXPECT_THROW(std::ignore = Bundle::Parse(changed), BundleError) << position;
        EXPECT_THROW(std::ignore = Bundle::Parse(file.first(position)), BundleError) << position;
    }
}

TEST(BundleTest, RefusesAMalformedBodyUnderACorrectChecksum)
{
    for (const QByteArray& body :
         {"\0"_ba, "\0\xFF\xFF\xFF\xFF"_ba, "\0\1\0\0\0x\2\0\0\0y"_ba, "\3\0\0\0\0\0\0\0\0"_ba})
        EXPECT_THROW(std::ignore = Bundle::Parse(Bundle::Seal(body)), BundleError) << body.toHex().data();
}

} // namespace
} // namespace Platform
