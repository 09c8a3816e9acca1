#include "Platform/Device/AudioSource.h"

#include "Tests/Support/EngineTest.h"

namespace Platform {
namespace {

using AudioSourceTest = Testing::EngineTest;

TEST_F(AudioSourceTest, ClipRunsOutAfterItsLengthNotCountingPauses)
{
    AudioSource source;
    source.SetClip(AudioClip::Load("Loading"));
    ASSERT_DOUBLE_EQ(source.Clip().Length(), 2);
    source.SetMuted(true);
    source.Play();
    Wait(1.5);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Wait(5);
    source.UnPause();
    Wait(0.4);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.UnPause();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DamagedRecordingsAreRefused)
{
    const QByteArray wav = AudioClip::Load("ButtonClick").Bytes();
    for (const QByteArray& bytes : QByteArrayList{"", "RIFF", "OggS", "OggS\1vorbis", wav.first(30), wav.chopped(1)})
        EXPECT_THROW(std::ignore = AudioClip::FromBytes("clip", bytes), std::invalid_argument) << bytes.size();
}

} // namespace
} // namespace Platform
