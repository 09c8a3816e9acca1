#include "Platform/Services/Local/LocalStore.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"
#include "Tests/Robustness/Effort.h"
#include "Tests/Support/Journey.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>

#include <iostream>
#include <map>
#include <random>

using namespace Testing;
using namespace Vorlane;
using testing::IsEmpty;

namespace {

class KillTest : public Journey {
protected:
    /// Starts the app on the test's data folder in a process of its own.
    void Spawn(QProcess& app, const QByteArray& commands)
    {
        const auto now = QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(*setup.now));
        app.start(
            QCoreApplication::applicationDirPath() + "/yatzy-driver",
            {"--data", setup.dataFolder, "--now", now.toString(Qt::ISODate), "--seed", QString::number(random())});
        app.write(commands);
        app.closeWriteChannel();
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

    /// What a reset of the statistics would lower.
    static std::vector<int> Counters()
    {
        using enum UserGameStatisticType;
        std::vector<int> counters;
        for (const UserGameStatisticType statistic : {Session, GamesStarted, GamesPlayed, GemsWon, GemsSpent})
            counters.push_back(UserData::userStats().GetStatValue(statistic, 0));
        return counters;
    }

    std::mt19937 random{static_cast<unsigned>(Effort::Seed())};
};

TEST_F(KillTest, EveryStartAfterAKillFindsThePlayersRecords)
{
    StartAtHome();
    const QString userId = UserData::uniqueId().KTRID;
    const QString deviceId = Device::Id();
    const DateTime installed = UserData::userStats().GetInstallDateTimeUTC();
    std::vector<int> counters = Counters();
    Close();

    // A third of the kills meet the start-up, which saves nearly every record.
    std::uniform_int_distribution moment(1, 3 * MeasureStartUp());
    int kills = 0;
    for (; kills < Effort::Kills() && !HasFailure(); ++kills) {
        const QStringList filesBefore = Folder(setup.dataFolder).Files();
        PlayAndKillAfter(moment(random));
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
    const auto before = contents();

    QProcess second;
    Spawn(second, "wait 5\n");
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(second.readAllStandardOutput().toStdString(),
                testing::HasSubstr("is in use by another run of the app"));
    EXPECT_EQ(contents(), before);

    Tap("mode-0");
    WaitForScene("GamePlay");
    Tap("btnRoll");
    WaitFor([this] { return CanTap("die-0"); }, "the dice");
}

} // namespace
