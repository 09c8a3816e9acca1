#include "Platform/Services/Local/LocalStore.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"
#include "Runtime/YatzyGame/YatzyGameData.h"
#include "Tests/Robustness/Effort.h"
#include "Tests/Support/GameJourney.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>

#include <csignal>

#include <iostream>
#include <map>
#include <random>

using namespace Testing;
using namespace Vorlane;
using testing::IsEmpty;

namespace {

class KillTest : public GameJourney {
protected:
    /// Starts the app on the test's data folder in a process of its own.
    void Launch(QProcess& app, const QStringList& options = {})
    {
        const auto now = QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(*setup.now));
        app.start(QCoreApplication::applicationDirPath() + "/yatzy-driver",
                  QStringList{"--data", setup.dataFolder, "--now", now.toString(Qt::ISODate), "--seed",
                              QString::number(random())} +
                      options);
    }

    void Spawn(QProcess& app, const QByteArray& commands)
    {
        Launch(app);
        app.write(commands);
        app.closeWriteChannel();
    }

    /// Kills the app once it has answered every command. Its input stays open, or it would quit on its end.
    static void KillOnceAnswered(QProcess& app, const QStringList& commands)
    {
        AwaitAnswers(app, commands);
        app.kill();
        app.waitForFinished(-1);
    }

    /// Then hands it `next`, which it begins as soon as the last command has been answered.
    static void AwaitAnswers(QProcess& app, const QStringList& commands, const QByteArray& next = {})
    {
        app.write(commands.join('\n').toUtf8() + '\n' + next);
        for (qsizetype answered = 0; answered < commands.size();) {
            if (!app.canReadLine() && !app.waitForReadyRead(60'000)) {
                ADD_FAILURE() << "No answer to " << commands.at(answered).toStdString();
                break;
            }
            for (; app.canReadLine(); ++answered) {
                const QByteArray answer = app.readLine();
                EXPECT_FALSE(answer.contains("\"error\""))
                    << commands.at(answered).toStdString() << ": " << answer.toStdString();
            }
        }
    }

    /// Plays from Home with this journey's settings, then kills the app.
    void PlayAndKill(const QStringList& commands)
    {
        QProcess app;
        Play(app, commands);
        app.kill();
        app.waitForFinished(-1);
    }

    /// Answers the commands with this journey's settings, and leaves the app running.
    void Play(QProcess& app, const QStringList& commands, const QByteArray& next = {})
    {
        QJsonObject keys;
        for (const auto& [key, value] : config)
            keys.insert(key, value);
        QTemporaryFile overrides;
        ASSERT_TRUE(overrides.open());
        overrides.write(QJsonDocument(keys).toJson());
        overrides.flush();
        Launch(app, {"--config", overrides.fileName()});
        AwaitAnswers(app, commands, next);
    }

    /// In milliseconds, on this machine and in this build.
    int MeasureStartUp()
    {
        QElapsedTimer timer;
        timer.start();
        QProcess app;
        Spawn(app, "wait 2\n");
        app.waitForFinished(-1);
        return static_cast<int>(timer.elapsed());
    }

    void PlayAndKillAfter(int milliseconds)
    {
        QProcess app;
        Spawn(app, "monkey 1000000\n");
        ASSERT_FALSE(app.waitForFinished(milliseconds))
            << "It ended by itself: " << (app.readAllStandardOutput() + app.readAllStandardError()).toStdString();
        app.kill();
        app.waitForFinished(-1);
    }

    /// Starts the app again on the same data, which it must refuse at once.
    void ExpectASecondStartRefused()
    {
        QProcess second;
        Spawn(second, "wait 5\n");
        ASSERT_TRUE(second.waitForFinished(30000));
        EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
        EXPECT_THAT(second.readAllStandardOutput().toStdString(),
                    testing::HasSubstr("is in use by another run of the app"));
    }

    /// What a reset of the statistics would lower.
    static std::vector<int> Counters()
    {
        using enum UserGameStatisticType;
        std::vector<int> counters;
        for (const UserGameStatisticType statistic : {Session, GamesStarted, GamesPlayed, GemsWon, GemsSpent})
            counters.push_back(UserData::userStats().GetStatValue(statistic, 0));
        return counters;
    }

    /// Kills a playing app again and again, after up to three start-ups' time, so that a third of the kills meet the
    /// start-up, which saves nearly every record; each next start must find them all.
    void KillAgainAndAgain(const std::function<void(int milliseconds)>& playAndKillAfter)
    {
        StartAtHome();
        const QString userId = UserData::uniqueId().KTRID;
        const QString deviceId = Device::Id();
        const DateTime installed = UserData::userStats().GetInstallDateTimeUTC();
        std::vector<int> counters = Counters();
        Close();

        std::uniform_int_distribution moment(1, 3 * MeasureStartUp());
        int kills = 0;
        for (; kills < Effort::Kills() && !HasFailure(); ++kills) {
            const QStringList filesBefore = Folder(setup.dataFolder).Files();
            playAndKillAfter(moment(random));
            StartAtHome();

            EXPECT_EQ(UserData::uniqueId().KTRID, userId);
            EXPECT_EQ(Device::Id(), deviceId);
            EXPECT_EQ(UserData::userStats().GetInstallDateTimeUTC(), installed);
            EXPECT_THAT(Counters(), testing::Pointwise(testing::Ge(), counters));
            EXPECT_THAT(Device::Data().Files().filter(".damaged"), IsEmpty());
            EXPECT_EQ(Logged("afresh"), 0);
            for (const QString& file : filesBefore)
                EXPECT_EQ(Logged("File NOT FOUND: " + Device::Data().PathOf(file) + '.'), 0) << file.toStdString();
            counters = Counters();
            PowerOff();
        }
        std::cout << kills << " kills, " << counters.at(1) << " games started\n";
    }

    std::mt19937 random{static_cast<unsigned>(Effort::Seed())};
};

TEST_F(KillTest, EveryStartAfterAKillFindsThePlayersRecords)
{
    KillAgainAndAgain([this](int milliseconds) { PlayAndKillAfter(milliseconds); });
}

// A phone kills paused apps all the time. The marker of a saved game whose file is gone would fail its restore, which
// the log shows.
TEST_F(KillTest, EveryStartAfterAKillWhilePausedFindsWhatThePauseSaved)
{
    // The kill comes after some actions rather than at a moment, since the pause must be answered first. A few hundred
    // reach every screen and the middle of games, and take seconds even under the sanitizers.
    std::uniform_int_distribution actions(1, 250);
    KillAgainAndAgain([&](int /*moment*/) {
        QProcess app;
        Launch(app);
        KillOnceAnswered(app, {QString("monkey %1").arg(actions(random)), "pause", "wait 5"});
    });
}

TEST_F(KillTest, AGameKilledWhilePausedGoesOnWithItsLastBox)
{
    constexpr int chance = 12;
    StartAtHome();
    Close();
    PlayAndKill({"wait 5", "tap mode-0", "wait 3", "tap btnRoll", "wait 3", "tap " + Tile(0, chance), "tap btnSubmit",
                 "wait 2", "pause", "wait 5"});

    StartAtHome();
    ASSERT_TRUE(HasGameToContinue());
    ContinueGame(Mode::Solo);
    EXPECT_FALSE(RunningGame().mainPlayer().Category(chance).CanBeFilled());
}

TEST_F(KillTest, AGameKilledInPlayGoesOnWithEveryFilledBox)
{
    constexpr int boxes = 5;
    StartAtHome();
    Close();
    QStringList turns{"wait 5", "tap mode-0", "wait 3"};
    for (int box = 0; box < boxes; ++box)
        turns << "tap btnRoll" << "wait 3" << "tap " + Tile(0, box) << "tap btnSubmit" << "wait 2";
    PlayAndKill(turns);

    StartAtHome();
    ASSERT_TRUE(HasGameToContinue());
    ContinueGame(Mode::Solo);
    EXPECT_EQ(RunningGame().mainPlayer().GetRulesSubmitedCount(), boxes);
}

// Whatever moment the kill meets, the start finds the last turn as it stood or the finished game with all it earned.
TEST_F(KillTest, AFinishedGameKilledAtAnyMomentIsKeptWholeOrNotAtAll)
{
    constexpr int chance = 12;
    SetKnownEarnings();
    std::uniform_int_distribution milliseconds(0, 12'000);
    for (int kill = 0; kill < 6 && !HasFailure(); ++kill) {
        // Each kill on a player of its own, who has the last box of a game to fill.
        const QTemporaryDir player;
        setup.dataFolder = player.path();
        StartAtHome();
        Earnings before = EarningsNow();
        Offer(LastBoxOpen(Mode::Solo));
        before.toContinue = true;
        const Earnings after = AfterKnownGame(before);
        Close();

        // The first kill comes as soon as the box is filled, the others at random moments of the end screen.
        const int moment = kill == 0 ? 0 : milliseconds(random);
        PlayAndKill({"wait 5", "tap mode-0", "wait 1", "tap btnContinue", "wait 3", "tap btnRoll", "wait 3",
                     "tap " + Tile(0, chance), "tap btnSubmit", QString("wait %1").arg(moment / 1000.0)});

        StartAtHome();
        EXPECT_THAT(EarningsNow(), testing::AnyOf(testing::Eq(before), testing::Eq(after))) << moment << " ms";
        if (moment >= 1000)
            EXPECT_EQ(EarningsNow(), after) << moment << " ms";
        Close();
    }
}

// Whoever stops the app with a signal, rather than kills it, lets it end as closing its window does: paused, with the
// turn as it stands saved and the local store closed, whether it waits for a command or steps through a long one.
TEST_F(KillTest, AStopBySignalPausesAndQuitsAsClosingTheWindowDoes)
{
    const QString storeLog = QString(Platform::LocalStore::fileName) + "-wal";
    const struct {
        int signal;
        QByteArray underWay;
    } stops[] = {{SIGTERM, ""}, {SIGINT, ""}, {SIGTERM, "wait 1000000\n"}};
    for (const auto& [signal, underWay] : stops) {
        const auto stop = QString("%1 during \"%2\"").arg(signal).arg(underWay.trimmed()).toStdString();
        const QTemporaryDir player;
        setup.dataFolder = player.path();
        StartAtHome();
        Close();
        QProcess app;
        Play(app, {"wait 5", "tap mode-0", "wait 3", "tap btnRoll", "wait 3"}, underWay);
        ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), signal), 0);
        ASSERT_TRUE(app.waitForFinished(30'000)) << stop;
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << stop;
        EXPECT_EQ(app.exitCode(), EXIT_SUCCESS) << stop;
        EXPECT_FALSE(Folder(setup.dataFolder).Exists(storeLog)) << stop;

        StartAtHome();
        ASSERT_TRUE(HasGameToContinue()) << stop;
        ContinueGame(Mode::Solo);
        EXPECT_FALSE(RunningGame().mainPlayer().BeforeFirstRoll()) << stop;
        Close();
    }
}

TEST_F(KillTest, ASecondStartOnTheSameDataChangesNothingAndLeavesTheFirstToPlayOn)
{
    StartAtHome();
    Wait(1);
    const Folder data(setup.dataFolder);
    // The records, not the store, which holds the lock: a file closed anywhere in a process drops the process's locks.
    const auto contents = [&data] {
        std::map<std::string, std::string> files;
        for (const QString& file : data.Files()) {
            if (!file.startsWith(Platform::LocalStore::fileName))
                files[file.toStdString()] =
                    QCryptographicHash::hash(data.Read(file), QCryptographicHash::Sha256).toHex();
        }
        return files;
    };
    // As a write of the first run leaves it between making its file and renaming it into place.
    const QString unfinished = "Wallet.Qx7b2K.unfinished";
    ASSERT_TRUE(QFile(data.PathOf(unfinished)).open(QIODevice::WriteOnly));
    const auto before = contents();

    ExpectASecondStartRefused();
    EXPECT_EQ(contents(), before);

    Tap("mode-0");
    WaitForScene("GamePlay");
    Tap("btnRoll");
    WaitFor([this] { return CanTap("die-0"); }, "the dice");
}

TEST_F(KillTest, ASecondStartWritesNoDeviceIdWhereTheFirstHasNone)
{
    StartAtHome();
    Device::Data().Remove("device-id");
    ExpectASecondStartRefused();
    EXPECT_FALSE(Device::Data().Exists("device-id"));
}

// Whoever deletes the saved data of a running game leaves it writing into a folder of the same name.
TEST_F(KillTest, ASecondStartIsRefusedOnADataFolderMadeAnewUnderTheFirst)
{
    StartAtHome();
    ASSERT_TRUE(QDir(setup.dataFolder).removeRecursively() && QDir().mkpath(setup.dataFolder));
    ExpectASecondStartRefused();
}

TEST_F(KillTest, AStartRemovesWhatWritesCutShortByAKillLeftAndNothingElse)
{
    StartAtHome();
    Close();
    PlayAndKill(
        {"wait 5", "tap mode-0", "wait 3", "tap btnRoll", "wait 3", "tap " + Tile(0, 0), "tap btnSubmit", "wait 2"});
    const Folder data(setup.dataFolder);
    const QStringList games = data.Files().filter("GameStates/");
    ASSERT_THAT(games, testing::SizeIs(1));
    const QStringList leftovers{"Wallet.Qx7b2K.unfinished", games[0] + ".09azAZ.unfinished"};
    const QStringList kept{"Wallet.damaged", "Notes.unfinished", "Notes.Qx7b2K", "Notes.Qx7b2K.unfinished.txt"};
    for (const QString& file : leftovers + kept)
        data.Write(file, "x");

    StartAtHome();
    for (const QString& file : leftovers)
        EXPECT_FALSE(data.Exists(file)) << file.toStdString();
    for (const QString& file : kept)
        EXPECT_TRUE(data.Exists(file)) << file.toStdString();
    ASSERT_TRUE(HasGameToContinue());
    ContinueGame(Mode::Solo);
    EXPECT_EQ(RunningGame().mainPlayer().GetRulesSubmitedCount(), 1);
}

TEST_F(KillTest, ASecondStartIsRefusedWhileTheFirstKeepsItsLocalServicesInMemory)
{
    // The store cannot be opened, so the first holds no lock on it.
    ASSERT_TRUE(QDir(setup.dataFolder).mkpath(Platform::LocalStore::fileName));
    AllowLog("keep nothing of this run");
    StartAtHome();
    ExpectASecondStartRefused();
}

} // namespace
