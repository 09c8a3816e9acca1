#include "Platform/Device/Preferences.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/RemoteConfig/RemoteConfigKey.h"
#include "Runtime/YatzyGame/YatzyGameData.h"
#include "Tests/Driver/Monkey.h"
#include "Tests/Robustness/Effort.h"
#include "Tests/Support/GameJourney.h"
#include "Tests/Support/StandInFiles.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

using namespace Testing;
using namespace Vorlane;

namespace {

/// What to damage in each round: everything at once and, in the long form, each by itself.
std::vector<QStringList> Rounds(const QStringList& all)
{
    std::vector rounds{all};
    if (Effort::OneByOne())
        std::ranges::transform(all, std::back_inserter(rounds), [](const QString& one) { return QStringList{one}; });
    return rounds;
}

class DamageTest : public GameJourney {
protected:
    DamageTest() { AllowLog(""); }

    /// Leaves the files of a player who has finished one game and is in the middle of another.
    void LiveIn()
    {
        StartAtHome();
        StartGame(Mode::Solo);
        Monkey monkey(Phone(), random());
        monkey.FinishAGame();
        monkey.GoHome();
        StartGame(Mode::Robot);
        PlayTurn();
        Close();
    }

    /// Starts the app, goes through a whole game and back to Home.
    void ExpectPlayable()
    {
        Start();
        Monkey monkey(Phone(), random());
        EXPECT_NO_THROW({
            monkey.GoHome();
            monkey.FinishAGame();
            monkey.GoHome();
        });
        EXPECT_EQ(Logged(".qml"), 0);
    }

    /// Closes the notice that what the player does is not being saved, if a save has failed.
    void CloseSaveNotice()
    {
        Wait(1);
        if (Sees("option-OK"))
            Tap("option-OK");
    }

    bool Complained(const QString& about)
    {
        return std::ranges::any_of(Phone().PeekLog(), [&](const LogLine& line) {
            return line.level >= Log::Level::Warning && line.text.contains(about);
        });
    }

    /// Round by round, spoils some of the files of a player who lives in the app (`LiveIn`), starts the app, goes on
    /// with the robot's game and expects each spoiled file to be reported and a whole game to be playable; `check`
    /// then looks at what the round left.
    void SpoilEachRound(const std::function<void(const Folder& data, const QString& file)>& spoil,
                        const std::function<void(const Folder& data, const QStringList& victims)>& check)
    {
        LiveIn();
        const Folder sound(dataFolder.path());
        for (const QStringList& victims : Rounds(sound.Files())) {
            SCOPED_TRACE(victims.join(", ").toStdString());
            const QTemporaryDir copy;
            setup.dataFolder = copy.path();
            const Folder data(copy.path());
            for (const QString& file : sound.Files()) {
                data.Write(file, sound.Read(file));
                if (victims.contains(file))
                    spoil(data, file);
            }

            StartAtHome();
            // Lost preferences find only a whole saved game again, and a damaged one must still be read to be reported.
            Preferences::SetInt("GameModePending_3", 1);
            ContinueGame(Mode::Robot);
            for (const QString& file : victims) {
                // The pool is written afresh at every start until the cloud has notifications.
                EXPECT_TRUE(file == "NotificationsPool" || Complained(file)) << file.toStdString();
            }
            ExpectPlayable();
            check(data, victims);
            PowerOff();
        }
    }

    std::mt19937 random{static_cast<unsigned>(Effort::Seed())};
};

NAMED_ENUM(Damage, Emptied, Truncated, Garbled, GarbledAfterItsHead, OneLetterFlipped, Padded);

class DamagedFileTest : public DamageTest, public testing::WithParamInterface<Damage> {
protected:
    static constexpr char caseBit = 0x20;
    static constexpr int padding = 16;

    QByteArray Damaged(QByteArray bytes)
    {
        const auto garbleFrom = [&](qsizetype start) {
            std::generate(bytes.begin() + start, bytes.end(), [&] { return static_cast<char>(random()); });
            return bytes;
        };
        switch (GetParam()) {
        case Damage::Truncated: return bytes.left(bytes.size() / 2);
        case Damage::Garbled: return garbleFrom(0);
        case Damage::GarbledAfterItsHead: return garbleFrom(bytes.size() / 4);
        case Damage::OneLetterFlipped: { // The case of a letter past the middle, which leaves a text a text.
            const auto letter = std::find_if(bytes.begin() + bytes.size() / 2, bytes.end(),
                                             [](char byte) { return std::isalpha(static_cast<unsigned char>(byte)); });
            if (letter != bytes.end())
                *letter ^= caseBit;
            return bytes;
        }
        case Damage::Padded: return bytes + QByteArray(padding, '\0');
        case Damage::Emptied: break;
        }
        return {};
    }
};

TEST_P(DamagedFileTest, IsReportedAndAGameCanBePlayed)
{
    SpoilEachRound([this](const Folder& data, const QString& file) { data.Write(file, Damaged(data.Read(file))); },
                   [this](const Folder&, const QStringList&) {
                       for (const LogLine& line : Phone().PeekLog())
                           EXPECT_LT(line.level, Log::Level::Error)
                               << "It outlasts a restart: " << line.text.toStdString();
                   });
}

// A binary record has no checksum, so that a flipped letter in a name of it goes unnoticed.
INSTANTIATE_TEST_SUITE_P(, DamagedFileTest,
                         testing::Values(Damage::Emptied, Damage::Truncated, Damage::Garbled,
                                         Damage::GarbledAfterItsHead),
                         [](const auto& each) { return ToString(each.param).toStdString(); });

class StandInFileTest : public DamageTest, public testing::WithParamInterface<StandIn> {};

TEST_P(StandInFileTest, IsSetAsideUnreadAndAGameCanBePlayed)
{
    SpoilEachRound(
        [](const Folder& data, const QString& file) { ASSERT_TRUE(PutStandIn(GetParam(), data.PathOf(file))); },
        [](const Folder& data, const QStringList& victims) {
            for (const QString& file : victims) {
                EXPECT_FALSE(HoldsStandIn(GetParam(), data.PathOf(file)))
                    << file.toStdString() << " would be met again at every start";
                const QString aside = data.PathOf(file + ".damaged");
                EXPECT_TRUE(!QFileInfo::exists(aside) || HoldsStandIn(GetParam(), aside)) << "Not copied";
            }
        });
}

INSTANTIATE_TEST_SUITE_P(, StandInFileTest, testing::ValuesIn(EnumValues<StandIn>()),
                         [](const auto& each) { return ToString(each.param).toStdString(); });

TEST_F(DamageTest, WithoutAThreadForItsFilesTheAppWritesThemAtOnce)
{
    LiveIn();
    StartAtHome();
    Folder::RefuseThreads();
    ExpectLog("no thread can be had");
    StartGame(Mode::Solo);
    PlayTurn();
    WaitForTurn();
    Tap("backButton");
    WaitForScene("Home");
    Wait(1);
    PowerOff();

    StartAtHome();
    EXPECT_TRUE(HasGameToContinue());
    ExpectPlayable();
}

class DamagedPreferencesTest : public DamagedFileTest {};

TEST_P(DamagedPreferencesTest, LeaveTheGameInProgressToContinue)
{
    LiveIn();
    const Folder data(dataFolder.path());
    const QString savedGame = "GameStates/LastGMS_GT_VsRobot.dat";
    const QByteArray saved = data.Read(savedGame);
    data.Write("preferences.json", Damaged(data.Read("preferences.json")));

    StartAtHome();
    EXPECT_TRUE(Complained("preferences.json"));
    EXPECT_TRUE(HasGameToContinue());
    StartGame(Mode::Solo);
    EXPECT_EQ(data.Read(savedGame), saved) << "A game of another mode leaves it alone";
    Close();

    StartAtHome();
    ContinueGame(Mode::Robot);
    EXPECT_EQ(Logged("Sending evt Game_Resume"), 1) << "The saved game is continued, not replaced by a new one";
}

INSTANTIATE_TEST_SUITE_P(, DamagedPreferencesTest,
                         testing::Values(Damage::Emptied, Damage::Truncated, Damage::OneLetterFlipped, Damage::Padded),
                         [](const auto& each) { return ToString(each.param).toStdString(); });

TEST_F(DamageTest, LostPreferencesBringBackNoGameThatIsOver)
{
    StartAtHome();
    StartGame(Mode::Solo);
    PlayTurn();
    WaitForTurn();
    Tap("backButton");
    WaitForScene("Home");
    ContinueGame(Mode::Solo);
    PlayToEndScreen();
    Monkey(Phone(), random()).GoHome();
    Close();
    Folder(dataFolder.path()).Write("preferences.json", "");

    StartAtHome();
    EXPECT_FALSE(HasGameToContinue()) << "The game left half-way before its end was written";
}

// Where a damaged file is seen, these give no sign: the file of the markers is simply not there.
TEST_F(DamageTest, PreferencesThatAreMissingOrLeadNowhereLeaveTheGameInProgressToContinue)
{
    LiveIn();
    const QByteArray preferences = QFile::encodeName(dataFolder.filePath("preferences.json"));
    const std::vector<std::pair<const char*, std::function<void()>>> losses{
        {"missing", [] {}},
        {"a link to nothing", [&] { symlink(QFile::encodeName(dataFolder.filePath("gone")), preferences); }},
        {"a link to itself", [&] { symlink(preferences, preferences); }},
    };
    for (const auto& [loss, lose] : losses) {
        QFile::remove(preferences);
        lose();
        StartAtHome();
        EXPECT_TRUE(HasGameToContinue()) << loss;
        ContinueGame(Mode::Robot);
        EXPECT_EQ(Logged("Sending evt Game_Resume"), 1) << loss;
        Close();
    }
}

TEST_F(DamageTest, AFolderInThePlaceOfAFileIsReportedAndAGameCanBePlayed)
{
    LiveIn();
    const Folder sound(dataFolder.path());
    std::vector<QStringList> rounds = Rounds(sound.Files());
    // Its record is the first to be saved once the others have been: with those in order, nothing forgives a failure.
    if (!Effort::OneByOne())
        rounds.push_back({"Localization"});

    for (const QStringList& victims : rounds) {
        SCOPED_TRACE(victims.join(", ").toStdString());
        const QTemporaryDir copy;
        setup.dataFolder = copy.path();
        for (const QString& file : sound.Files()) {
            if (victims.contains(file))
                QDir().mkpath(Folder(copy.path()).PathOf(file));
            else
                Folder(copy.path()).Write(file, sound.Read(file));
        }

        StartAtHome();
        CloseSaveNotice();
        Preferences::SetInt("GameModePending_3", 1);
        ContinueGame(Mode::Robot);
        for (const QString& file : victims)
            EXPECT_TRUE(file == "NotificationsPool" || Complained(file)) << file.toStdString();
        ExpectPlayable();
        PowerOff();
    }
}

TEST_F(DamageTest, AStoreFileCutShortBySomeoneElseInPlayDoesNotStopTheGame)
{
    StartAtHome();
    StartGame(Mode::Solo);
    PlayTurn();
    // Where the local services' log keeps its index, if anywhere on disk: a file mapped into memory faults once cut.
    QFile index(Device::Data().PathOf(QString(Platform::LocalStore::fileName) + "-shm"));
    ASSERT_TRUE(index.open(QIODevice::ReadWrite));
    index.resize(0);
    for (int turn = 0; turn < 3; ++turn)
        PlayTurn();
    PowerOff();
    StartAtHome();
}

class UnwritableFolderTest : public DamageTest {
protected:
    /// Until the result is destroyed. Also for root, whom file permissions otherwise do not bind.
    [[nodiscard]] auto MakeReadOnly()
    {
        SetWritable(false);
        return qScopeGuard([this] { SetWritable(true); });
    }

    /// Until the result is destroyed, no file grows past `room` bytes: by default, files can be created but not
    /// written to.
    [[nodiscard]] static auto FillTheDisk(rlim_t room = 0)
    {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit nothing{room, before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &nothing);
        return qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
    }

    /// The start tells that saves fail, and a game played after the notice is closed does not tell again.
    void ExpectTheNoticeOnceFromHomeThroughAGame()
    {
        constexpr auto notice = "Your progress cannot be saved right now.";
        StartAtHome();
        Wait(1);
        ASSERT_TRUE(Reads(notice));
        Tap("option-OK");
        StartGame(Mode::Solo);
        PlayTurn();
        Wait(1);
        EXPECT_FALSE(Reads(notice));
    }

    /// Until the result is destroyed, root too may read and write only what file permissions allow.
    [[nodiscard]] static auto BoundByPermissions()
    {
        SetOverriding(false);
        return qScopeGuard([] { SetOverriding(true); });
    }

private:
    static void SetOverriding(bool overriding)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
        syscall(SYS_capget, &header, sets.data());
        const auto overrides = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);
        sets[0].effective = sets[0].permitted & ~(overriding ? 0 : overrides);
        syscall(SYS_capset, &header, sets.data());
    }

    void SetWritable(bool writable)
    {
        constexpr auto readable = QFile::ReadOwner | QFile::ExeOwner;
        for (QDirIterator entries(dataFolder.path(), QDir::AllEntries | QDir::NoDotDot, QDirIterator::Subdirectories);
             entries.hasNext();)
            QFile::setPermissions(entries.next(), writable ? readable | QFile::WriteOwner : readable);

        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
        syscall(SYS_capget, &header, sets.data());
        sets[0].effective = sets[0].permitted & ~(writable ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &header, sets.data());
    }
};

TEST_F(UnwritableFolderTest, OneThatCannotBeCreated)
{
    const auto readOnly = MakeReadOnly();
    setup.dataFolder = dataFolder.filePath("yatzy");
    ExpectPlayable();
    EXPECT_TRUE(Complained("cannot be created"));
}

TEST_F(UnwritableFolderTest, OneThatHasBecomeReadOnly)
{
    LiveIn();
    const auto readOnly = MakeReadOnly();
    ExpectPlayable();
    EXPECT_TRUE(Complained(dataFolder.filePath("Stats")));
}

TEST_F(UnwritableFolderTest, ADiskThatFillsUpDuringAFirstStartStillLetsThePlayerConsentAndSaysSoOnce)
{
    constexpr auto notice = "Dein Fortschritt kann gerade nicht gespeichert werden.";
    setup.profile.country = "DE";
    setup.profile.locale = "de-DE";
    // The records have been written, and the next saves are the first to fail.
    std::optional<decltype(FillTheDisk())> fullDisk;
    const QObject owner;
    Log::Written.Subscribe(&owner, [&](Log::Level, const QString& text) {
        if (text == "UserData FinishedLoading")
            fullDisk.emplace(FillTheDisk());
    });

    Start();
    WaitForScene("GDPR");
    Wait(1);
    ASSERT_TRUE(Reads(notice));
    Tap("option-OK");
    Tap("GiveConsentButton");
    WaitForScene("GameplayTutorial");
    Wait(1);
    EXPECT_FALSE(Reads(notice));
}

TEST_F(UnwritableFolderTest, ANearlyFullDiskAtAFirstStartSaysSoOnceAndLeavesEveryBoardPlayable)
{
    constexpr auto notice = "Your progress cannot be saved right now.";
    // The records fit, and the log of the local services soon outgrows the room, as on a disk with 150 KiB free.
    const auto nearlyFull = FillTheDisk(48 * 1024);
    Start();
    WaitForScene("GameplayTutorial");
    Wait(1);
    EXPECT_TRUE(Reads(notice));
    if (Sees("option-OK"))
        Tap("option-OK");
    Tap("introPlayButton");
    Tap("introSkipButton");
    WaitForScene("Home");

    Monkey monkey(Phone(), random());
    for (const Mode mode : {Mode::Solo, Mode::TwoGrids, Mode::TwoPlayers, Mode::Robot}) {
        SCOPED_TRACE(static_cast<int>(mode));
        StartGame(mode);
        PlayTurn();
        monkey.GoHome();
    }
    EXPECT_FALSE(Reads(notice));
    EXPECT_TRUE(Complained("local services keep nothing of this run"));
}

TEST_F(UnwritableFolderTest, AStoreThatCannotBeOpenedAtAllIsToldOnceAndTheGameIsPlayable)
{
    constexpr auto notice = "Your progress cannot be saved right now.";
    LiveIn();
    // Nothing the store could open, so that it keeps this run in memory from its start.
    QFile::remove(dataFolder.filePath(Platform::LocalStore::fileName));
    ASSERT_TRUE(QDir(dataFolder.path()).mkpath(Platform::LocalStore::fileName));
    StartAtHome();
    Wait(1);
    ASSERT_TRUE(Reads(notice));
    Shot("save-notice");
    Tap("option-OK");
    StartGame(Mode::Solo);
    PlayTurn();
    Wait(1);
    EXPECT_FALSE(Reads(notice));
}

TEST_F(UnwritableFolderTest, OnAFullDiskThePlayerIsToldOnceThatTheGameIsNotSaved)
{
    LiveIn();
    const auto fullDisk = FillTheDisk();
    ExpectTheNoticeOnceFromHomeThroughAGame();
}

TEST_F(UnwritableFolderTest, ASavedGameThatCannotBeReadIsSetAsideAndThePlayerIsTold)
{
    constexpr auto notice = "Your saved game could not be opened, so a new one begins.";
    const Folder data(dataFolder.path());
    const QString file = "GameStates/LastGMS_GT_Solo.dat";
    StartAtHome();
    StartGame(Mode::Solo);
    PlayTurn();
    WaitForTurn();
    Tap("backButton");
    WaitForScene("Home");
    Close();
    const QByteArray saved = data.Read(file);
    QFile::setPermissions(data.PathOf(file), {});

    {
        const auto bound = BoundByPermissions();
        StartAtHome();
        ContinueGame(Mode::Solo);
        WaitFor([&] { return Reads(notice); }, "the notice");
        Tap("option-OK");
        PlayTurn();
        WaitForTurn();
    }
    QFile::setPermissions(data.PathOf(file + ".damaged"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(data.Read(file + ".damaged"), saved);
    EXPECT_NE(data.Read(file), saved) << "the new game takes its place";
}

// The cleared marker of a game that is given up cannot be stored, so that its file must stay for the marker that is.
TEST_F(UnwritableFolderTest, AGameGivenUpOnAFullDiskLeavesItsFileToTheMarkerThatStays)
{
    StartAtHome();
    StartGame(Mode::Solo);
    PlayTurn();
    WaitForTurn();
    {
        const auto fullDisk = FillTheDisk();
        GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, GameflowController::anyMode);
        PowerOff();
    }
    StartAtHome();
    ASSERT_TRUE(HasGameToContinue());
    ContinueGame(Mode::Solo);
    EXPECT_TRUE(WaitForTurn());
    EXPECT_EQ(Logged("Trying to load last game state failed"), 0);
    EXPECT_EQ(RunningGame().mainPlayer().GetRulesSubmitedCount(), 1);
}

/// Takes what is written, and fails to bring any of it onto the disk itself, as a failing disk does.
class UnsyncableDisk : public DiskCalls {
public:
    int Sync(int /*handle*/) override
    {
        errno = EIO;
        return -1;
    }
};

TEST_F(UnwritableFolderTest, ADiskThatFailsItsSyncsIsToldOnceAndNoMarkerNamesTheGameThatItDidNotKeep)
{
    StartAtHome();
    Close();
    UnsyncableDisk failing;
    Folder::UseDiskCalls(&failing);
    const auto heal = [] { Folder::UseDiskCalls(nullptr); };
    auto healed = qScopeGuard(heal);
    ExpectTheNoticeOnceFromHomeThroughAGame();
    EXPECT_TRUE(Complained("could not be synced"));
    Close();

    heal();
    healed.dismiss();
    StartAtHome();
    EXPECT_FALSE(HasGameToContinue());
}

TEST_F(UnwritableFolderTest, AFullDiskCostsNoRecord)
{
    LiveIn();
    const Folder data(dataFolder.path());
    const QByteArray statistics = data.Read("Stats");
    {
        const auto fullDisk = FillTheDisk();
        ExpectPlayable();
    }
    EXPECT_TRUE(Complained(data.PathOf("Stats")));
    EXPECT_EQ(data.Read("Stats"), statistics);
}

TEST_F(UnwritableFolderTest, OnAFullDiskNothingIsSoldAndThePlayerIsToldThatThePhoneHasNoRoom)
{
    LiveIn();
    const auto fullDisk = FillTheDisk();
    StartAtHome();
    CloseSaveNotice();
    Tap("add-GEMS");
    ScrollTo("pack-gems_small");
    Tap("pack-gems_small");
    WaitFor([&] { return Reads("Nothing can be bought while the phone has no free storage."); }, "the refusal");
    EXPECT_FALSE(Reads("connection"));
    EXPECT_FALSE(Sees("system-0")) << "the checkout";
}

TEST_F(UnwritableFolderTest, ADataFolderWhosePathIsTooLongForTheLocalServicesIsNoMatterOfFreeStorage)
{
    // The local services take a path of some 512 characters at most; the records take far longer ones.
    QString folder = dataFolder.path();
    while (folder.size() <= 600)
        folder += '/' + QString(100, 'd');
    setup.dataFolder = folder;
    StartAtHome();
    Wait(1);
    EXPECT_TRUE(Reads("Your progress cannot be saved right now."));
    EXPECT_FALSE(Reads("free storage"));
    Tap("option-OK");
    StartGame(Mode::Solo);
    PlayTurn();
    EXPECT_TRUE(Complained("local services keep nothing of this run"));
}

struct BadValue {
    const char* name;
    const char* text;
};

class BadConfigTest : public DamageTest, public testing::WithParamInterface<BadValue> {};

TEST_P(BadConfigTest, AGameCanBePlayed)
{
    QStringList keys;
    for (const RemoteConfigKey key : EnumValues<RCVorlaneInternal>())
        keys.append(key.Key);
    for (const RemoteConfigKey key : EnumValues<RCGameKeys>())
        keys.append(key.Key);

    for (const QStringList& victims : Rounds(keys)) {
        SCOPED_TRACE(victims.first(1).join("").toStdString() + (victims.size() > 1 ? " and all others" : ""));
        const QTemporaryDir fresh;
        setup.dataFolder = fresh.path();
        config = {{"RCVL_TUTORIAL_CONFIG", "{}"}};
        for (const QString& key : victims)
            config[key] = GetParam().text;
        ExpectPlayable();
        if (victims == keys && GetParam().name == std::string("Garbage")) {
            EXPECT_TRUE(Complained("RCVL_HOME_CONFIG"));
            EXPECT_TRUE(Complained("RCG_EXTRA_YATZY"));
        }
        PowerOff();
    }
}

INSTANTIATE_TEST_SUITE_P(, BadConfigTest,
                         testing::Values(BadValue{"Garbage", "}{ \"%1 ../{0 ☠"}, BadValue{"Null", "null"},
                                         BadValue{"List", R"([null, {}])"}, BadValue{"Object", R"({"default": null})"},
                                         BadValue{"Negative", "-1"}, BadValue{"Huge", "2147483647"},
                                         BadValue{"Least", "-2147483648"}),
                         [](const auto& each) { return each.param.name; });

} // namespace
