/*
 * Downloads packs of bundles one pack after another from a shared queue. Request filters the
 * bundles and queues the rest as a pack, ProcessQueue starts the pack at the front, and
 * StartPackDownload fetches its bundles, removes it and starts the next. The front pack alone can
 * be downloading, and the other methods rely on that. Losing the connection puts the front pack
 * back to pending, where it waits to be started again.
 */
#include "Runtime/AssetBundles/RemoteBundleDownloader.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/AssetBundles/PrettyBytes.h"
#include "Runtime/Online/OnlineStatusController.h"

#include <algorithm>

namespace Vorlane {

void RemoteBundleDownloader::BundlePackDownload::Add(const DownloadListener& listener)
{
    if (listener.onEnded)
        OnDownloadCompleted.Subscribe(listener.owner, listener.onEnded);
}

// Clearing the listeners afterwards means that a pack which was cancelled by a lost connection and
// later runs again does not answer the same subscriptions twice.
void RemoteBundleDownloader::BundlePackDownload::Answer(DownloadOutcome outcome)
{
    Platform::Log::Guard([&] { OnDownloadCompleted.Raise(outcome, Bundles); });
    OnDownloadCompleted.Clear();
}

bool RemoteBundleDownloader::RequestDownloads(RemoteBundles bundles, const DownloadListener& listener,
                                              bool cancelIfOffline)
{
    return instance().Request(std::move(bundles), listener, cancelIfOffline, false);
}

bool RemoteBundleDownloader::RequestDownloadsImmediate(RemoteBundles bundles, const DownloadListener& listener,
                                                       bool cancelIfOffline)
{
    return instance().Request(std::move(bundles), listener, cancelIfOffline, true);
}

bool RemoteBundleDownloader::RequestDownload(std::shared_ptr<RemoteBundle> bundle, const DownloadListener& listener)
{
    return RequestDownloads({std::move(bundle)}, listener, true);
}

void RemoteBundleDownloader::CancelPendingDownloads()
{
    const auto isPending = [](const Pack& pack) { return pack->Status == DownloadStatus::Pending; };
    std::vector<Pack> cancelled;
    std::ranges::copy_if(instance().downloadQueue, std::back_inserter(cancelled), isPending);
    // The packs leave the queue before any listener is called, so a callback may request new
    // downloads without disturbing the loop below. The copies keep the packs alive until they have
    // answered.
    std::erase_if(instance().downloadQueue, isPending);

    for (const Pack& pack : cancelled) {
        QStringList names;
        for (const auto& bundle : pack->Bundles)
            names.append(bundle->Definition().Fullname());
        instance().Log("BundlePack Download cancelled: " + names.join("<br>- "));
        pack->Answer(DownloadOutcome::Cancelled);
    }
}

RemoteBundles RemoteBundleDownloader::DownloadingRemoteBundles()
{
    const std::deque<Pack>& queue = instance().downloadQueue;
    const bool running = !queue.empty() && queue.front()->Status == DownloadStatus::Downloading;
    return running ? queue.front()->Bundles : RemoteBundles();
}

double RemoteBundleDownloader::Progress()
{
    const auto [transferred, total] = ByteCounts();
    // The total is 0 while nothing runs or no transfer has reported yet, and must not be divided
    // by.
    return total > 0 ? static_cast<double>(transferred) / static_cast<double>(total) : 0;
}

QString RemoteBundleDownloader::ProgressInfo()
{
    const auto [transferred, total] = ByteCounts();
    return PrettyBytes::ToPrettySize(transferred, 1) + " / " + PrettyBytes::ToPrettySize(total, 1);
}

void RemoteBundleDownloader::OnConnectionLost()
{
    StopDownload();
}

void RemoteBundleDownloader::OnConnectionRestored()
{
    ResumeDownload();
}

void RemoteBundleDownloader::StopDownload()
{
    // Set before the listeners are answered, so that a request made by one of them is queued but
    // not started.
    canDownload = false;
    if (!runningPack.IsRunning())
        return;
    runningPack.Cancel();
    const Pack head = downloadQueue.front();
    // The pack keeps its place at the front, so ResumeDownload starts it again before the others.
    head->Status = DownloadStatus::Pending;
    LogException(std::runtime_error("Download cancelled"));
    head->Answer(DownloadOutcome::Cancelled);
}

void RemoteBundleDownloader::ResumeDownload()
{
    canDownload = true;
    ProcessQueue();
}

Task<> RemoteBundleDownloader::InitializeInternal()
{
    OnlineStatusController::RegisterListener(this);
    co_return;
}

// Gives false, with nothing queued and no listener added, when the caller wants no waiting offline
// and something is left to fetch. Bundles that are null or already downloaded are dropped first,
// so a request for files that are all present succeeds offline too.
bool RemoteBundleDownloader::Request(RemoteBundles bundles, const DownloadListener& listener, bool cancelIfOffline,
                                     bool priority)
{
    std::erase_if(bundles, [](const auto& bundle) { return !bundle || bundle->IsDownloaded(); });
    if (cancelIfOffline && !bundles.empty() && !OnlineStatusController::Connected())
        return false;

    const RemoteBundles running = DownloadingRemoteBundles();
    const auto joinsRunningPack = [&](const auto& bundle) {
        return bundle->IsDownloading() && std::ranges::count(running, bundle) > 0;
    };
    // Bundles are matched by pointer, so another RemoteBundle object for the same file does not
    // join. For those that do, the listener hears the outcome of the whole running pack.
    if (std::erase_if(bundles, joinsRunningPack) > 0)
        downloadQueue.front()->Add(listener);

    const Pack pack = std::make_shared<BundlePackDownload>();
    pack->Bundles = std::move(bundles);
    pack->Add(listener);
    // An empty pack is answered at once and never queued. A priority pack goes second, not first,
    // because StartPackDownload removes whatever is at the front when it ends: C added to A, B
    // gives A, C, B.
    if (pack->Bundles.empty())
        pack->Answer(DownloadOutcome::Completed);
    else
        downloadQueue.insert(priority && !downloadQueue.empty() ? downloadQueue.begin() + 1 : downloadQueue.end(),
                             pack);
    ProcessQueue();
    return true;
}

// Can be called at any time: a front pack that is already downloading is not pending, so it is not
// started twice.
void RemoteBundleDownloader::ProcessQueue()
{
    if (canDownload && !downloadQueue.empty() && downloadQueue.front()->Status == DownloadStatus::Pending)
        runningPack = StartPackDownload(downloadQueue.front());
}

Task<> RemoteBundleDownloader::StartPackDownload(Pack pack)
{
    pack->Status = DownloadStatus::Downloading;
    // Always takes a frame, so that the next pack never starts before this one's task has been stored.
    std::vector<Task<>> downloads{NextFrame()};
    for (const auto& bundle : pack->Bundles)
        downloads.push_back(DownloadGuarded(bundle));
    co_await WhenAll(downloads);

    // The files decide the outcome, since DownloadGuarded swallows exceptions and an oversized
    // bundle ends its download without one.
    const bool complete = std::ranges::all_of(pack->Bundles, &RemoteBundle::IsDownloaded);
    // The pack stays at the front for a later ProcessQueue. Bundles that did arrive are not
    // fetched again, as their Download returns at once.
    if (!complete && !Device::IsOnline()) {
        // The transfers noticed the loss before the connectivity monitor did.
        pack->Status = DownloadStatus::Pending;
        pack->Answer(DownloadOutcome::Cancelled);
        co_return;
    }
    // The pack must go before ProcessQueue looks at the front. The next pack starts before the
    // listeners hear of this one, so what they request lines up behind it.
    downloadQueue.pop_front();
    ProcessQueue();
    pack->Answer(complete ? DownloadOutcome::Completed : DownloadOutcome::Failed);
}

// Catches the failure of one bundle so that it does not fail the wait for the whole pack. The
// pointer is taken by value to keep the bundle alive while the download is awaited.
Task<> RemoteBundleDownloader::DownloadGuarded(std::shared_ptr<RemoteBundle> bundle)
{
    try {
        co_await bundle->Download();
    } catch (const std::exception& error) {
        LogError("An exception occured during " + bundle->Definition().Fullname() + " download");
        LogException(error);
    }
}

// Adds up the running pack: 100 of 400 bytes and 300 of 400 give 400 of 800, which Progress turns
// into 0.5.
FileStore::Progress RemoteBundleDownloader::ByteCounts()
{
    FileStore::Progress sum;
    for (const auto& bundle : DownloadingRemoteBundles()) {
        sum.bytesTransferred += bundle->Progress().bytesTransferred;
        sum.totalBytesCount += bundle->Progress().totalBytesCount;
    }
    return sum;
}

} // namespace Vorlane
