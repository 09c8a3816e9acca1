/*
 * Checks the shared helpers for day numbers, statistic placeholders, cultures, the data folder and
 * the support report. The tests do not build on each other and use the engine fixture for the
 * device's files, the user data and the log.
 */
#include "Runtime/Common.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;

namespace {

using CommonTest = Testing::EngineTest;

TEST_F(CommonTest, DayNumbersAreTruncatedTowardsTheMillennium)
{
    EXPECT_EQ(Common::DaysFromMillenium({2000, 1, 1, 23, 59}), 0);
    EXPECT_EQ(Common::DaysFromMillenium({2000, 1, 2}), 1);
    // Noon on the day before is -0.5 days, which is cut to 0 and not rounded down to -1.
    EXPECT_EQ(Common::DaysFromMillenium({1999, 12, 31, 12}), 0);
    // 2000 was a leap year, so day 366 is the first of 2001.
    EXPECT_EQ(Common::MilleniumTimestampToDate(366), DateTime(2001, 1, 1));
}

TEST_F(CommonTest, FillsStatisticPlaceholders)
{
    UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesPlayed)->UpdateStatistic(12);
    UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesWon)->UpdateStatistic(5);

    // In the first text 12 and 5 stand side by side and give "125", and neither case nor the space
    // before the bracket matters. Unknown names stay as they are. One bracket left open keeps the
    // whole text unchanged, even the valid placeholder before it.
    const std::map<QString, QString> cases{
        {"[Stat.GamesPlayed][stat.gameswon ] of [Stat.GamesPlayed]", "125 of 12"},
        {"[Stat.Luck], [Other] and [Stat.GamesWon]", "[Stat.Luck], [Other] and 5"},
        {"[Stat.GamesWon] and [Stat.GamesPlayed", "[Stat.GamesWon] and [Stat.GamesPlayed"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(Common::ReplaceLocalKeywords(text), filled);
}

TEST_F(CommonTest, FindsCulturesByExactNameOrCurrency)
{
    EXPECT_EQ(Common::GetCultureInfoLanguageAndCountry("fr", "CH"), QLocale("fr_CH"));
    // QLocale by itself would fall back to a similar locale, so a pair that does not exist has to
    // be refused explicitly.
    EXPECT_EQ(Common::GetCultureInfoLanguageAndCountry("fr", "JP"), std::nullopt);
    EXPECT_EQ(Common::GetCultureInfoFromISOCurrencyCode("JPY").value().territory(), QLocale::Japan);
}

TEST_F(CommonTest, ProbingAFolderLeavesNothingBehind)
{
    // Compared with the list afterwards, this shows that the probe removes its own file and does
    // not create the missing folder.
    const QStringList before = Device::Data().Files();
    EXPECT_TRUE(Common::IsDirectoryWritable(Common::persistentDataPath()));
    EXPECT_FALSE(Common::IsDirectoryWritable(Common::persistentDataPath() + "/missing"));
    EXPECT_EQ(Device::Data().Files(), before);
}

TEST_F(CommonTest, ADataFolderIsCreatedOnlyBelowAnExistingOne)
{
    const QStringList here = Common::persistentDataPath().split('/', Qt::SkipEmptyParts);
    Device::Data().WriteText("taken", "by a file");

    // Only the last part of the path may be created, and here its parent is missing too.
    EXPECT_EQ(Common::GetPersistentDataPath(here + QStringList{"missing", "files"}), std::nullopt);
    EXPECT_EQ(Common::GetPersistentDataPath(here + QStringList{"files"}), Device::Data().PathOf("files"));
    // A plain file has the name already, so no folder can be made.
    EXPECT_EQ(Common::GetPersistentDataPath(here + QStringList{"taken"}), std::nullopt);
    EXPECT_EQ(Logged("persistent data path not writable"), 1);
}

TEST_F(CommonTest, TheSupportReportNamesThePlayerAndEndsWithTheErrors)
{
    ExpectLog("torn");
    Debug::LogError("torn felt", "Table");
    Debug::LogWarning("dusty");
    Debug::LogException(std::logic_error("torn sheet"));

    const std::string report = Common::GenerateSupportReport().toStdString();

    EXPECT_THAT(report, testing::StartsWith("AppName: Yatzy\nApp version: v"));
    EXPECT_THAT(report, testing::ContainsRegex("Language: English\nCountry: US\nScreen: 1170:2532\nAppVersion: .*\n"
                                               "VLVersion: .*\nDep1: 6.*\nDep4: .+\nSGT: LC1, ENG1\n"));
    // The warning "dusty" is left out. An error carries its tag in bold, an exception its type,
    // and a blank line separates them.
    EXPECT_THAT(report, testing::EndsWith("Support Number: " + VorlaneAdapter::userKTRID().toStdString() +
                                          "\n\n\nLogs : \n<b>Table</b> : torn felt\n\nlogic_error: torn sheet"));
}

} // namespace
