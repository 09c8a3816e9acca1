#include "Platform/Data/EnumNames.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"
#include "Runtime/YatzyGame/YatzyGameData.h"
#include "Tests/Runtime/IAP/StoreJourney.h"
#include "Tests/Support/GameJourney.h"
#include "Tests/Support/ModelDisk.h"

#include <QTemporaryDir>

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

} // namespace
