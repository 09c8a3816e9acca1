/*
 * Checks at two depths when music and button sounds are heard. One group of tests reads the clip
 * name and the mute flags of the audio sources while scenes change, ads cover the game and options
 * are switched. The other has the mixed output written to a file and looks for bytes other than
 * zero, which proves that sound really comes out. Scene changes and customization take several
 * frames, so the helpers wait for them before a test goes on.
 */
#include "Runtime/Audio/AudioController.h"

#include "Platform/Engine/Templates.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/State/HomeState.h"
#include "Runtime/State/StateController.h"
#include "Runtime/VorlaneAdapter.h"
#include "Tests/Runtime/Ads/AdsJourney.h"
#include "Tests/Support/InlineTemplate.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace Vorlane::Audio {
namespace {

class AudioControllerTest : public Testing::AdsJourney {
protected:
    void EnterGame()
    {
        GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, 0);
        WaitForScene("GamePlay");
    }

    void GoHome()
    {
        StateController::SetState<HomeState>().Forget();
        WaitForScene("Home");
    }

    void ChooseMusic(const QString& variant)
    {
        const auto applied =
            Customization::CustomizationController::ApplyCustomizationSelection({{"sndbackground", variant}});
        WaitFor([&] { return !applied.IsRunning(); }, "the music " + variant);
        Wait(1);
    }

    static void SetOption(const QString& name, bool on)
    {
        VorlaneAdapter::GetOption<GameOptionBool>(name)->SaveValue(on);
    }

    static const AudioSource& Music() { return *AudioController::musicAudioSource(); }
    /// Empty while the music is not running.
    static QString Track() { return Music().IsPlaying() ? Music().Clip().Name() : QString(); }
};

TEST_F(AudioControllerTest, MusicPlaysOnlyInAnUncoveredGameAndGoesOnWhereItPaused)
{
    StartWithAds();
    EXPECT_EQ(Track(), "");
    EnterGame();
    EXPECT_EQ(Track(), "CornerTable");

    Phone().SetPaused(true);
    EXPECT_EQ(Track(), "");
    // Returning to the app brings up an ad, which covers the game, so the music may go on only
    // after the ad is closed.
    Phone().SetPaused(false);
    Frames(3);
    ASSERT_TRUE(Sees("btnCloseAd"));
    EXPECT_EQ(Track(), "");
    CloseAd();
    EXPECT_EQ(Track(), "CornerTable");

    GoHome();
    EXPECT_EQ(Interstitial(), "Interstitial");
    EXPECT_EQ(Track(), "");
    EnterGame();
    EXPECT_EQ(Track(), "CornerTable");

    for (const QString next : {"LastOrders", "CornerTable"}) {
        // The length is read afresh in each round, as the clip has changed by then. After the
        // second clip the playlist is back at the first.
        Wait(Music().Clip().Length());
        EXPECT_EQ(Track(), next);
    }
}

TEST_F(AudioControllerTest, MusicChoiceSwapsThePlaylistAndOffTurnsTheOptionOff)
{
    StartAtHome();
    EnterGame();
    ChooseMusic("Meadow");
    EXPECT_EQ(Track(), "Clover");

    ChooseMusic("Off");
    // The choice "Off" is kept in the music option itself, so it mutes the music source and leaves
    // the effects alone.
    EXPECT_EQ(VorlaneAdapter::TryGetOptionValue<bool>("Music"), false);
    EXPECT_TRUE(Music().IsMuted());
    EXPECT_FALSE(AudioController::sfxAudioSource()->IsMuted());

    SetOption("Music", true);
    // The default playlist returns here, not the Meadow one that played before "Off".
    WaitFor([] { return Track() == "CornerTable"; }, "the default playlist");
    EXPECT_FALSE(Music().IsMuted());
}

TEST_F(AudioControllerTest, SwitchesWorkWithoutAPlaylist)
{
    // With an empty store configuration there is no playlist to find. It has to be set before the
    // start.
    config["RCVL_CUSTOM_STORE_CONFIG"] = "{}";
    AllowLog("not found");
    StartAtHome();
    AudioController::StartPlaylist();
    Frames(2);
    EXPECT_EQ(Track(), "");

    SetOption("SFX", false);
    EXPECT_TRUE(AudioController::sfxAudioSource()->IsMuted());
}

/// Sends the sound to a file through SDL's disk driver, which writes it at the pace of the machine's clock.
class RecordedAudioTest : public AudioControllerTest {
protected:
    // SDL reads both variables when it opens the audio, so they are set before a test starts the
    // app. The member holding the file name is already initialized when this body runs.
    RecordedAudioTest()
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", recording.fileName().toUtf8());
    }

    // Otherwise later tests in the same process would use the disk driver too.
    ~RecordedAudioTest() override { qunsetenv("SDL_AUDIODRIVER"); }

    /// Whether there is any sound in the third of a second of output that follows the action.
    bool Sounds(const std::function<void()>& action)
    {
        // 44100 samples a second at four bytes each are 176,400 bytes, and a third of that is
        // 58,800.
        constexpr qint64 bytesToHear = 44100 * 4 / 3;
        const qint64 start = recording.size();
        action();
        // Measured after the action, so a slow action does not use up the listening time. The
        // search still begins at the start mark, so sound made during the action counts.
        const qint64 end = recording.size() + bytesToHear;
        // Sleeps on the real clock and lets no frames pass, since the recording grows by itself.
        for (const QDeadlineTimer deadline(std::chrono::seconds(20)); recording.size() < end; QThread::msleep(5)) {
            if (deadline.hasExpired())
                throw std::runtime_error("Nothing is being recorded");
        }
        QFile output(recording.fileName());
        output.open(QIODevice::ReadOnly);
        return std::ranges::any_of(output.readAll().sliced(start), [](char byte) { return byte != 0; });
    }

    void WaitForSilence()
    {
        // Each attempt listens for another third of a second with an action that does nothing.
        for (int attempt = 0; Sounds([] {}); ++attempt)
            ASSERT_LT(attempt, 10) << "The sound never stops";
    }

    // Never opened here, so size() asks the file system each time and sees what the driver has
    // added.
    QFile recording{dataFolder.filePath("sound.raw")};
};

TEST_F(RecordedAudioTest, ButtonsAndMusicAreHeardUnlessSwitchedOff)
{
    StartAtHome();
    Instantiate("IconButton", nullptr, {{"objectName", "btnAny"}, {"y", 300}, {"z", 100'000}});
    const auto press = [&] {
        Tap("btnAny");
        Frames(1);
    };

    SetOption("SFX", false);
    // What is left of an earlier sound would be taken for the sound of the press, so silence comes
    // before each measurement.
    WaitForSilence();
    EXPECT_FALSE(Sounds(press));
    SetOption("SFX", true);
    EXPECT_TRUE(Sounds(press));

    WaitForSilence();
    EXPECT_TRUE(Sounds(AudioController::StartPlaylist));
    SetOption("Music", false);
    WaitForSilence();
    // Moving on to another clip must not bring the sound back while the option is off.
    EXPECT_FALSE(Sounds(AudioController::PlayNextClip));
}

TEST_F(RecordedAudioTest, TemplatesPlaySoundsOfTheirOwn)
{
    StartAtHome();
    auto* button = Testing::InstantiateText<Button>("Button { ButtonSFX { buttonSFX: 'DiceSelect' } }");
    Frames(1);
    WaitForSilence();
    // Raises the event directly, without a tap.
    EXPECT_TRUE(Sounds([&] { button->Clicked.Raise(); }));

    WaitForSilence();
    EXPECT_TRUE(Sounds([&] {
        // The player sounds as soon as it exists, so it is created inside the action. Created
        // earlier, it would be heard before the start mark.
        Testing::InstantiateText("Node { LoadingAudioPlayer { logoSFX: 'DiceSelect' } }");
        Frames(1);
    }));
}

} // namespace
} // namespace Vorlane::Audio
