#include "Platform/Device/Device.h"
#include "Platform/Device/Preferences.h"
#include "Tests/Support/EngineTest.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

class PreferencesFrameTest : public Testing::EngineTest {
protected:
    static QString Stored() { return Device::Data().ReadText("preferences.json"); }
};

TEST_F(PreferencesFrameTest, TheChangesOfAFrameAreWrittenTogetherAtItsEnd)
{
    Preferences::SetInt("level", 1);
    Frames(1);
    ASSERT_TRUE(Stored().contains("\"level\": 1"));

    // Within one frame, as the end of a game has it: the file keeps the last frame's values until the frame ends.
    Preferences::SetInt("level", 2);
    Preferences::SetString("name", "Ann");
    Preferences::DeleteKey("level");
    EXPECT_TRUE(Stored().contains("\"level\": 1"));
    EXPECT_FALSE(Preferences::HasKey("level")) << "The app reads its own changes at once";
    Frames(1);
    EXPECT_FALSE(Stored().contains("level"));
    EXPECT_TRUE(Stored().contains("\"name\": \"Ann\""));

    // A paused app ends no frame, and may be killed at any moment: the pause stores them.
    Preferences::SetInt("level", 3);
    Phone().SetPaused(true);
    EXPECT_TRUE(Stored().contains("\"level\": 3"));
    Phone().SetPaused(false);

    // So does a call that asks for it, before whatever it writes next.
    Preferences::SetInt("level", 4);
    Preferences::StoreNow();
    EXPECT_TRUE(Stored().contains("\"level\": 4"));

    // What was changed in the frame in which the run ends is kept too.
    Preferences::SetString("name", "Bea");
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "Bea");
}

} // namespace
} // namespace Platform
