#include "Platform/Device/Folder.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/YatzyGame/YatzyGameData.h"
#include "Tests/Support/GameJourney.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Testing;

namespace {

/// The system's own calls on a disk so busy that a sync takes for ever: each is held until the test lets it go. A
/// frame that waits for one would wait as long, so a sync on the main thread while they are held, or one that is
/// still held when the longest wait is up, is a frame that waited for the disk. A test that waits for none takes
/// far less than that wait.
class HeldSyncs : public Platform::DiskCalls {
public:
    int Sync(int handle) override
    {
        std::unique_lock lock(mutex);
        if (holding && std::this_thread::get_id() == mainThread)
            ++syncsInFrames;
        else if (!released.wait_for(lock, longestWait, [this] { return !holding; })) {
            // The frame that waits for it is told once, and goes on.
            ++syncsWaitedFor;
            holding = false;
        }
        lock.unlock();
        return DiskCalls::Sync(handle);
    }

    void Hold()
    {
        const std::scoped_lock lock(mutex);
        holding = true;
    }

    void Release()
    {
        {
            const std::scoped_lock lock(mutex);
            holding = false;
        }
        released.notify_all();
    }

    int syncsInFrames = 0;
    /// Far more than any step of a test takes without waiting for a sync.
    static constexpr std::chrono::seconds longestWait{10};
    int syncsWaitedFor = 0;

private:
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
};

class HeldSyncTest : public GameJourney {
protected:
    HeldSyncTest()
    {
        setup.writesLandEachFrame = false;
        Platform::Folder::UseDiskCalls(&disk);
    }
    ~HeldSyncTest() override
    {
        disk.Release();
        Platform::EndRun();
        Platform::Folder::UseDiskCalls(nullptr);
    }

    /// No frame synced a file, nor waited for a held sync, since the disk began to hold them.
    void ExpectNoFrameWaited()
    {
        EXPECT_EQ(disk.syncsInFrames, 0);
        EXPECT_EQ(disk.syncsWaitedFor, 0);
    }

    /// What the held syncs were to bring onto the disk is there at the next start.
    void RestartWithTheDiskFree()
    {
        disk.Release();
        Close();
        StartAtHome();
    }

    HeldSyncs disk;
};

TEST_F(HeldSyncTest, ARobotGameGoesOnWhileTheDiskHoldsItsSyncs)
{
    // Long enough for the records that a game saves now and then, such as the ads' counts, to be saved.
    constexpr int turns = 12;
    StartAtHome();
    disk.Hold();
    StartGame(Mode::Robot);
    for (int turn = 0; turn < turns; ++turn) {
        PlayTurn();
        ASSERT_TRUE(WaitForTurn());
    }
    EXPECT_EQ(disk.syncsInFrames, 0);
    EXPECT_EQ(disk.syncsWaitedFor, 0);

    disk.Release();
    Phone().SetPaused(true);
    Phone().SetPaused(false);
    ASSERT_TRUE(HasGameToContinue());
}

TEST_F(HeldSyncTest, WhatIsDownloadedWhileADialogOpensIsKeptWithoutAFrameWaiting)
{
    // The customization store downloads the thumbnails of its bundles, and "More games" its pictures.
    StartAtHome();
    disk.Hold();
    Tap("home-Customization");
    WaitFor([&] { return Logged("Download started") > 0; }, "a download");
    Wait(3);
    Tap("btnClose");
    WaitFor([&] { return !Sees("btnSave"); }, "the store to close");
    Tap("menuButton");
    Wait(1);
    ScrollTo("menu-CrossPromotion");
    Tap("menu-CrossPromotion");
    Wait(2);
    EXPECT_EQ(disk.syncsInFrames, 0);
    EXPECT_EQ(disk.syncsWaitedFor, 0);

    disk.Release();
    Phone().SetPaused(true);
    Phone().SetPaused(false);
    Wait(1);
    EXPECT_GT(Logged("Download completed"), 0);
    EXPECT_EQ(Logged("File successfully downloaded"), 3);
}

TEST_F(HeldSyncTest, TheEndOfAGameIsKeptWhileTheDiskHoldsItsSyncs)
{
    SetKnownEarnings();
    StartAtHome();
    const Earnings before = EarningsNow();
    ContinueFrom(LastBoxOpen(Mode::Robot));
    disk.Hold();
    // The robot fills the last box, and the end screen counts up what the game earned.
    EXPECT_FALSE(WaitForTurn());
    Wait(4);
    ExpectNoFrameWaited();

    RestartWithTheDiskFree();
    EXPECT_EQ(EarningsNow(), AfterKnownGame(before));
}

TEST_F(HeldSyncTest, AnAbandonedGameIsForgottenWhileTheDiskHoldsItsSyncs)
{
    StartAtHome();
    StartGame(Mode::Solo);
    Roll();
    disk.Hold();
    Tap("btnReplay");
    Tap("btnRestart");
    WaitFor([&] { return Logged("FORCE_NEW_GAME") > 0; }, "the restart");
    Wait(1);
    ExpectNoFrameWaited();

    RestartWithTheDiskFree();
    EXPECT_FALSE(HasGameToContinue());
}

TEST_F(HeldSyncTest, AGameLeftForHomeIsOfferedAgainWhileTheDiskHoldsItsSyncs)
{
    StartAtHome();
    StartGame(Mode::Solo);
    Roll();
    disk.Hold();
    Tap("backButton");
    WaitForScene("Home");
    Wait(1);
    EXPECT_TRUE(HasGameToContinue());
    ExpectNoFrameWaited();

    RestartWithTheDiskFree();
    EXPECT_TRUE(HasGameToContinue());
}

// The game left for Home is marked before its file lands, so that a new game of the mode started meanwhile counts it
// as abandoned, and its cleared marker and removal land after it: the new game is the one offered.
TEST_F(HeldSyncTest, ANewGameStartedBeforeTheOneLeftHasLandedTakesItsPlace)
{
    StartAtHome();
    StartGame(Mode::Solo);
    // Not even the roll has landed when the new game starts.
    disk.Hold();
    Roll();
    Tap("backButton");
    WaitForScene("Home");
    Tap("mode-0");
    Tap("btnNewGame");
    WaitForScene("GamePlay");
    Tap("backButton");
    WaitForScene("Home");
    Wait(1);
    EXPECT_FALSE(HasGameToContinue());
    ExpectNoFrameWaited();

    RestartWithTheDiskFree();
    EXPECT_FALSE(HasGameToContinue());
}

} // namespace
