#include "Platform/Data/EnumNames.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"
#include "Runtime/YatzyGame/YatzyGameData.h"
#include "Tests/Driver/Monkey.h"
#include "Tests/Robustness/Effort.h"
#include "Tests/Runtime/IAP/StoreJourney.h"
#include "Tests/Support/GameJourney.h"
#include "Tests/Support/ModelDisk.h"

#include <QTemporaryDir>

#include <iostream>
#include <memory>
#include <optional>
#include <random>

using namespace Testing;
using namespace Vorlane;

namespace {

/// Plays on a model of the disk, which after every call of the app's files and database looks at what a power cut
/// then could leave; and starts the app again on what a cut leaves at worst.
template <class Base>
class PowerCut : public Base {
protected:
    PowerCut() { Platform::Folder::UseDiskCalls(&disk); }
    ~PowerCut() override
    {
        // The database's connection of the last run uses the model until the run ends.
        Platform::EndRun();
        Platform::Folder::UseDiskCalls(nullptr);
    }

    /// Cuts the power and starts on what the disk then holds. The cut comes before the run ends, since the end of a
    /// run closes the database as a quit does.
    void CutAndStartAtHome()
    {
        disk.CutInto(afterCut.path());
        this->PowerOff();
        this->setup.dataFolder = afterCut.path();
        this->StartAtHome();
    }

    /// At no call so far could a cut have left a file without the bytes that it was given whole.
    void ExpectNoCutToEmptyAFile()
    {
        ASSERT_GT(disk.Calls(), 0);
        for (const ModelDisk::Loss& loss : disk.Losses())
            ADD_FAILURE() << "A cut after call " << loss.call << " of " << disk.Calls() << " leaves "
                          << loss.name.toStdString() << " with " << loss.kept << " of its " << loss.written << " bytes";
    }

    ModelDisk disk{this->setup.dataFolder};
    QTemporaryDir afterCut;
};

using GameOnAModelDisk = PowerCut<GameJourney>;

/// A phone cuts the power of a paused app as well as of one that has quit.
NAMED_ENUM(Leaving, Pause, Quit);
class StoreOnAModelDisk : public PowerCut<StoreJourney>, public testing::WithParamInterface<Leaving> {};

TEST_F(GameOnAModelDisk, ACutKeepsTheRecordsOfTheFirstStartAndEveryBoxOfTheGame)
{
    constexpr int chance = 12;
    StartAtHome();
    const QString userId = UserData::uniqueId().KTRID;
    const QString deviceId = Platform::Device::Id();
    StartGame(Mode::Solo);
    Roll();
    Assign(0, chance);
    Wait(8);
    ExpectNoCutToEmptyAFile();

    CutAndStartAtHome();
    EXPECT_EQ(UserData::uniqueId().KTRID, userId);
    EXPECT_EQ(Platform::Device::Id(), deviceId);
    ASSERT_TRUE(HasGameToContinue());
    ContinueGame(Mode::Solo);
    EXPECT_FALSE(RunningGame().mainPlayer().Category(chance).CanBeFilled());
}

TEST_F(GameOnAModelDisk, ACutAfterAPauseKeepsTheGameThatItsMarkerNames)
{
    StartAtHome();
    StartGame(Mode::Solo);
    for (int box = 0; box < 2; ++box) {
        Roll();
        Assign(0, box);
        Wait(2);
    }
    Phone().SetPaused(true);
    Phone().SetPaused(false);
    Roll();
    Assign(0, 2);
    Wait(2);
    ExpectNoCutToEmptyAFile();

    CutAndStartAtHome();
    ASSERT_TRUE(HasGameToContinue());
    ContinueGame(Mode::Solo);
    EXPECT_EQ(RunningGame().mainPlayer().GetRulesSubmitedCount(), 3);
}

TEST_P(StoreOnAModelDisk, ASubscriptionBoughtSurvivesACutOnceTheAppIsLeft)
{
    StartWithAds();
    OpenStore();
    Buy("vip_monthly");
    const int gems = Gems();
    if (GetParam() == Leaving::Pause)
        Phone().SetPaused(true);
    else
        Close();
    ExpectNoCutToEmptyAFile();

    CutAndStartAtHome();
    EXPECT_TRUE(IAP::IAPController::IsVIP());
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Logged("Subscription vip_monthly cleared"), 0);
}

INSTANTIATE_TEST_SUITE_P(, StoreOnAModelDisk, testing::ValuesIn(Platform::EnumValues<Leaving>()),
                         [](const auto& leaving) { return Platform::ToString(leaving.param).toStdString(); });

/// The long form, for the soak: the app is used at random on a model of the disk, and the power is cut at a random
/// moment, again and again, each time starting on what the cut left at worst.
class PowerCutAgainAndAgain : public Journey {
protected:
    PowerCutAgainAndAgain()
    {
        setup.seed = random();
        for (const QString& text : Monkey::RightfulComplaints())
            AllowLog(text);
    }
    ~PowerCutAgainAndAgain() override
    {
        Platform::EndRun();
        Platform::Folder::UseDiskCalls(nullptr);
    }

    std::mt19937_64 random{static_cast<std::uint64_t>(Effort::Seed())};
    std::optional<ModelDisk> disk;
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
};

TEST_F(PowerCutAgainAndAgain, EveryStartAfterACutFindsThePlayersRecordsWhole)
{
    constexpr int mostActions = 250;
    StartAtHome();
    const QString userId = UserData::uniqueId().KTRID;
    const QString deviceId = Platform::Device::Id();
    Close();
    int cuts = 0;
    for (; cuts < Effort::Setting("YATZY_CUTS", 2) && !HasFailure(); ++cuts) {
        disk.emplace(setup.dataFolder);
        Platform::Folder::UseDiskCalls(&*disk);
        Start();
        Monkey monkey(Phone(), random());
        const int actions = 1 + static_cast<int>(random() % mostActions);
        for (int action = 0; action < actions; ++action) {
            monkey.Act();
            for (const LogLine& line : Phone().TakeLog())
                EXPECT_FALSE(IsUnexpected(line))
                    << line.text.toStdString() << "\nafter " << monkey.Trail().toStdString();
        }
        for (const ModelDisk::Loss& loss : disk->Losses())
            ADD_FAILURE() << "A cut after call " << loss.call << " leaves " << loss.name.toStdString() << " with "
                          << loss.kept << " of its " << loss.written << " bytes, after "
                          << monkey.Trail().toStdString();

        const auto& afterCut = folders.emplace_back(std::make_unique<QTemporaryDir>());
        disk->CutInto(afterCut->path());
        PowerOff();
        Platform::Folder::UseDiskCalls(nullptr);
        disk.reset();
        setup.dataFolder = afterCut->path();
        StartAtHome();
        EXPECT_EQ(UserData::uniqueId().KTRID, userId);
        EXPECT_EQ(Platform::Device::Id(), deviceId);
        EXPECT_THAT(Platform::Device::Data().Files().filter(".damaged"), testing::IsEmpty());
        EXPECT_EQ(Logged("afresh"), 0);
        EXPECT_EQ(Logged("Trying to load last game state failed"), 0);
        Close();
    }
    std::cout << cuts << " cuts\n";
}

} // namespace
