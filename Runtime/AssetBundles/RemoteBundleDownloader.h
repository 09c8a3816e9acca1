#pragma once

#include "Runtime/AssetBundles/RemoteBundle.h"
#include "Runtime/BaseService.h"
#include "Runtime/Online/IOnlineStatusListener.h"

#include <deque>

namespace Vorlane {

enum class DownloadOutcome { Completed, Failed, Cancelled };

/// Who is told how a request went. It ends with its owner.
///
/// It is told once for the bundles that were pending (at once and with no bundles, when there were none), and once
/// more for each pack that was already downloading some of the others.
struct DownloadListener {
    const QObject* owner = nullptr;
    std::function<void(DownloadOutcome, const RemoteBundles&)> onEnded;
};

/// The queue of bundle downloads. It works on one pack at a time, and on all bundles of that pack at once.
///
/// When the connection is lost, the running pack's requesters are told that it is cancelled. The pack itself stays at
/// the head of the queue and starts again when the connection returns.
class RemoteBundleDownloader : public BaseService<RemoteBundleDownloader>, public IOnlineStatusListener {
public:
    /// False: the request is refused, because something must be fetched while offline. Then nobody is told anything.
    static bool RequestDownloads(RemoteBundles bundles, const DownloadListener& listener, bool cancelIfOffline);
    /// The same, ahead of every pack that has not started.
    static bool RequestDownloadsImmediate(RemoteBundles bundles, const DownloadListener& listener,
                                          bool cancelIfOffline);
    static bool RequestDownload(std::shared_ptr<RemoteBundle> bundle, const DownloadListener& listener = {});
    static void CancelPendingDownloads();

    static RemoteBundles DownloadingRemoteBundles();
    /// Of the pack being downloaded, by bytes: from 0 to 1, and as "1.5Kb / 3Kb".
    static double Progress();
    static QString ProgressInfo();

    void OnConnectionLost() override;
    void OnConnectionRestored() override;

protected:
    Task<> InitializeInternal() override;

private:
    struct BundlePackDownload {
        DownloadStatus Status = DownloadStatus::Pending;
        RemoteBundles Bundles;
        Event<DownloadOutcome, RemoteBundles> OnDownloadCompleted;

        void Add(const DownloadListener& listener);
        void Answer(DownloadOutcome outcome);
    };
    using Pack = std::shared_ptr<BundlePackDownload>;

    bool Request(RemoteBundles bundles, const DownloadListener& listener, bool cancelIfOffline, bool priority);
    void StopDownload();
    void ResumeDownload();
    void ProcessQueue();
    Task<> StartPackDownload(Pack pack);
    Task<> DownloadGuarded(std::shared_ptr<RemoteBundle> bundle);
    static FileStore::Progress ByteCounts();

    std::deque<Pack> downloadQueue;
    Task<> runningPack;
    bool canDownload = true;
};

} // namespace Vorlane
