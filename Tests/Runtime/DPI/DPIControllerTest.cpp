/*
 * Checks how pixel size and density decide the device class, scale and quality variant, and how an
 * entry for the device's own model replaces the density. Both tests set the screen with UseScreen,
 * which restarts the app, so each case starts without a density worked out for the one before.
 */
#include "Runtime/DPI/DPIController.h"
#include "Runtime/Common.h"
#include "Runtime/DPI/DPISettings.h"
#include "Runtime/DPI/ScaleFactorUtilities.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;

namespace {

class DPIControllerTest : public Testing::EngineTest {
protected:
    // The profile holds its size in points, so the pixels are divided by PixelsPerPoint and
    // rounded. The density is set before that conversion.
    void UseScreen(int pixelWidth, int pixelHeight, double dpi)
    {
        setup.profile.dpi = dpi;
        setup.profile.width = qRound(pixelWidth / setup.profile.PixelsPerPoint());
        setup.profile.height = qRound(pixelHeight / setup.profile.PixelsPerPoint());
        Restart();
    }
};

TEST_F(DPIControllerTest, TheScreenDecidesClassScaleAndVariant)
{
    using enum ScreenQualityVariant;
    // A phone's scale is its density, cut to a whole number, over 160: 420.6 counts as 420, and
    // 420 / 160 = 2.625. The tablet gets 1.4 times that: 320 / 160 = 2 becomes 2.8.
    const std::vector<std::tuple<int, int, double, MobileDeviceType, double, ScreenQualityVariant>> cases{
        {320, 480, 160, MobileDeviceType::Phone, 1, sd},
        {1080, 2400, 420.6, MobileDeviceType::Phone, 2.625, md},
        {1080, 1920, 480, MobileDeviceType::Phone, 3, hd},
        {1600, 2560, 320, MobileDeviceType::Tablet, 2.8, md},
        {1200, 1920, 323, MobileDeviceType::Phone, 2.01875, md}, // Seven inches, but under six in whole inches.
        {1000, 2000, 160, MobileDeviceType::Phone, 1, sd},       // Large, but too narrow.
    };
    for (const auto& [width, height, dpi, type, scale, variant] : cases) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        UseScreen(width, height, dpi);
        EXPECT_EQ(Common::GetDeviceType(), type);
        EXPECT_DOUBLE_EQ(ScaleFactorUtilities::ScaleFactor(), scale);
        EXPECT_EQ(Common::GetScreenQualityVariant(), variant);
    }
}

TEST_F(DPIControllerTest, AListedModelTakesTheEntryOfTheNearestHeight)
{
    const std::vector<CustomDPI> heights{{1920, 400}, {2400, 440}};
    // 2340 is 60 from 2400 and 420 from 1920, so it takes 440. 2160 is 240 from both, and the
    // first entry wins. Without entries the screen's own 480 stays, and an entry of 0 gives 160.
    const std::vector<std::tuple<int, std::vector<CustomDPI>, int>> cases{
        {2340, heights, 440}, {2160, heights, 400}, {2340, {}, 480}, {2340, {{2340, 0}}, 160}};
    for (const auto& [height, entries, dpi] : cases) {
        UseScreen(1080, height, 480);
        // The other model's entry fits the height exactly, so a look-up that ignored the model
        // would answer 1.
        DPISettings::Edit().CustomDynamicDPIs = {{"Another model", {{height, 1}}}, {setup.profile.model, entries}};
        int announced = 0;
        const QObject listener;
        DPIController::DPIChanged.Subscribe(&listener, [&] { ++announced; });

        EXPECT_EQ(DPIController::DPI(), dpi);
        // The second call answers from the value already worked out, so it announces nothing more.
        EXPECT_EQ(DPIController::DPI(), dpi);
        EXPECT_EQ(announced, 1);
    }
}

} // namespace
