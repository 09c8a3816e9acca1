/*
 * Runs the bundle downloader against the local cloud and checks who is answered, in which order
 * and with how many bundles, when downloads succeed, fail, are cancelled or lose the network. The
 * tests hand over shared bundles with a listener that appends one line to a common list, then let
 * frames pass until the expected number of lines is there. The state of the bundles, the log and
 * the files in the device's data folder are checked next to the answers. The online status
 * controller is started along with the downloader, since going offline changes what is accepted
 * and what is cancelled.
 */
#include "Runtime/AssetBundles/RemoteBundleDownloader.h"

#include "Platform/Services/Local/LocalFaults.h"
#include "Runtime/AssetBundles/PrettyBytes.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Tests/Support/ServiceTest.h"

namespace Vorlane {
namespace {

using Downloader = RemoteBundleDownloader;
using testing::ElementsAre;

constexpr auto classicFile = "assetbundles/CustomizationStore/android/Dice/dice.classic_hd";

class RemoteBundleDownloaderTest : public Testing::ServiceTest {
protected:
    void SetUp() override
    {
        StartServices<OnlineStatusController, Downloader>();
        // The capital matters: the path keeps "Dice" as its folder, while the file name and the
        // log lines use "dice".
        classic = std::make_shared<RemoteBundle>("Dice", "Classic");
        gold = std::make_shared<RemoteBundle>("dice", "gold");
        meadow = std::make_shared<RemoteBundle>("sndbackground", "meadow");
    }

    /// Notes each answer as "name outcome bundle-count".
    DownloadListener Listener(const QString& name)
    {
        return {&Phone(), [this, name](DownloadOutcome outcome, const RemoteBundles& bundles) {
                    // The number of the outcome picks the word, so these have to stay in the order
                    // of DownloadOutcome.
                    const std::array outcomes{"completed", "failed", "cancelled"};
                    answers.append(
                        Format("{0} {1} {2}", name, outcomes.at(static_cast<std::size_t>(outcome)), bundles.size()));
                }};
    }

    void WaitForAnswers(int count)
    {
        // A surplus answer also ends the wait, so that it shows up in the list comparison and not
        // as a timeout.
        WaitFor([&] { return answers.size() >= count; });
    }

    std::shared_ptr<RemoteBundle> classic;
    std::shared_ptr<RemoteBundle> gold;
    std::shared_ptr<RemoteBundle> meadow;
    QStringList answers;
};

TEST_F(RemoteBundleDownloaderTest, DownloadsToTheBundlesPathWithProgressAndAgainAfterADeletion)
{
    EXPECT_TRUE(Downloader::RequestDownload(classic, Listener("first")));
    // Catches the transfer midway. A frame that jumped from 0.4 or less to 0.5 or more would fail
    // the check below, so progress has to grow in small steps.
    WaitFor([] { return Downloader::Progress() > 0.4; });
    EXPECT_TRUE(classic->IsDownloading());
    EXPECT_LT(Downloader::Progress(), 0.5);
    WaitForAnswers(1);
    EXPECT_EQ(Device::Data().Read(classicFile), content.Read(QString("CloudFiles/Game/") + classicFile));
    EXPECT_EQ(Downloader::ProgressInfo(), "0B / 0B");

    // The file vanishes behind the bundle's back, so the second request has to load it again. The
    // count of 1 in its answer shows that it did, because a bundle that is already there is
    // answered with 0.
    Device::Data().Remove(classicFile);
    Downloader::RequestDownload(classic, Listener("second"));
    WaitForAnswers(2);
    EXPECT_THAT(answers, ElementsAre("first completed 1", "second completed 1"));
    EXPECT_TRUE(classic->IsDownloaded());
}

TEST_F(RemoteBundleDownloaderTest, PacksRunInOrderWithPriorityBehindTheHead)
{
    // The null entry does not count: the head is answered with 1 bundle.
    Downloader::RequestDownloads({classic, nullptr}, Listener("head"), true);
    Downloader::RequestDownloads({gold}, Listener("last"), true);
    // The head is already under way, so the urgent pack goes behind it but ahead of "last", which
    // was requested earlier.
    Downloader::RequestDownloadsImmediate({meadow}, Listener("urgent"), true);
    // Asks for the bundle that the head is loading. It is answered twice, with 0 before the head
    // completes and with 1 after, which makes five answers for four requests.
    Downloader::RequestDownload(classic, Listener("joiner"));

    WaitForAnswers(5);
    EXPECT_THAT(answers, ElementsAre("joiner completed 0", "head completed 1", "joiner completed 1",
                                     "urgent completed 1", "last completed 1"));
    // A single start proves that the joiner shared the running transfer.
    EXPECT_EQ(Logged("Download started: dice.classic_hd"), 1);
}

TEST_F(RemoteBundleDownloaderTest, CancellingAnswersThePendingPacksAndSparesTheHead)
{
    Downloader::RequestDownload(classic, Listener("head"));
    Downloader::RequestDownloads({gold, meadow}, Listener("pending"), true);

    ExpectLog("BundlePack Download cancelled: dice.gold<br>- sndbackground.meadow");
    Downloader::CancelPendingDownloads();
    // Gives a pack that wrongly survived the time to answer, which would make the list longer.
    Wait(2);
    EXPECT_THAT(answers, ElementsAre("pending cancelled 2", "head completed 1"));
    EXPECT_TRUE(gold->IsDownloadable());
}

TEST_F(RemoteBundleDownloaderTest, AFailureIsReportedLeavesNoFileAndCanBeTriedAgain)
{
    const QString served = QString("CloudFiles/Game/") + classicFile;
    const QByteArray intact = content.Read(served);
    // Each row pairs a way to break the download with the log line it must cause. The third serves
    // a file that is one byte short, and the fourth puts a plain file where the folder should be.
    const std::pair<std::function<void()>, QString> failures[] = {
        {[] { LocalFaults() = {Fault::FileTransfer}; }, "The cloud did not answer"},
        {[] { LocalFaults() = {Fault::FileCorruption}; }, "does not match its size and checksum"},
        {[&] { content.Write(served, intact.chopped(1)); }, "The bundle does not match its checksum"},
        {[] { Device::Data().WriteText("assetbundles", "in the way"); }, "its folder cannot be created"},
    };
    ExpectLog("An exception occured during dice.classic download");
    for (const auto& [prepare, line] : failures) {
        ExpectLog(line);
        prepare();
        Downloader::RequestDownload(classic, Listener("request"));
        WaitForAnswers(1);
        // Taking the answer out empties the list, so the next round counts from zero again.
        EXPECT_EQ(answers.takeFirst(), "request failed 1");
        EXPECT_TRUE(classic->IsDownloadable());
        // Undoes the damage of the first three rows. The file in the folder's place stays until
        // after the loop, so that row has to be the last.
        LocalFaults().clear();
        content.Write(served, intact);
    }
    EXPECT_EQ(Logged("Download completed"), 0);

    Device::Data().Remove("assetbundles");
    Downloader::RequestDownload(classic);
    WaitFor([&] { return classic->IsDownloaded(); });
}

TEST_F(RemoteBundleDownloaderTest, ADownloadCutByTheNetworkIsReportedAndResumesWhenItReturns)
{
    AllowOfflineLog();
    AllowLog("Download cancelled");
    AllowLog("An exception occured during");
    // Either the monitor or the transfer notices first, depending on whether the frame has a fixed step.
    for (int frames = 5; frames < 12; ++frames) {
        // The file of the round before has to go, or the request would find the bundle present.
        Device::Data().Remove(classicFile);
        Downloader::RequestDownload(classic, Listener("cut"));
        Frames(frames);
        Device::SetOnline(false);
        Wait(2);
        // This was the listener's only answer. The download that resumes later completes without
        // telling it, which is why the list is still empty at the end.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre("cut cancelled 1"));
        EXPECT_TRUE(classic->IsDownloadable());

        Device::SetOnline(true);
        WaitFor([&] { return classic->IsDownloaded(); });
        Frames(2);
    }
    EXPECT_TRUE(answers.empty());
}

TEST_F(RemoteBundleDownloaderTest, OfflineOnlyWhatIsThereAlreadyIsAccepted)
{
    Device::SetOnline(false);
    // Time for the loss of the network to be noticed.
    Wait(0.1);
    const auto packaged = std::make_shared<RemoteBundle>("dice", "default");

    // One bundle that is not there refuses the whole pack, and its listener hears nothing.
    EXPECT_FALSE(Downloader::RequestDownloads({packaged, classic}, Listener("refused"), true));
    EXPECT_TRUE(Downloader::RequestDownload(packaged, Listener("present")));
    // There is no wait before this check, because a bundle that is present is answered inside the
    // call.
    EXPECT_THAT(answers, ElementsAre("present completed 0"));
}

TEST_F(RemoteBundleDownloaderTest, SizesTakeTheLargestUnitAboveOne)
{
    // 1075 / 1024 is 1.0498, which is 1.0 at one decimal and so not above one: it stays in bytes.
    // 1280 / 1024 is 1.25 and gives 1.2, and a whole result such as 5 is written without a
    // decimal.
    for (const auto& [bytes, text] : std::map<qint64, QString>{{1024, "1024B"},
                                                               {1075, "1075B"},
                                                               {1280, "1.2Kb"},
                                                               {1536, "1.5Kb"},
                                                               {5'242'880, "5Mb"},
                                                               {3LL << 40, "3Tb"}})
        EXPECT_EQ(PrettyBytes::ToPrettySize(bytes, 1), text);
}

} // namespace
} // namespace Vorlane
