#pragma once

#include <array>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "zarvo/base/invoke/InvokableBase.h"
#include "zarvo/content/IDownloaderManager.h"

namespace zarvo::base::cache {
class DiskCache;
}
namespace zarvo::base::invoke {
class AsyncInvokableWorker;
}
namespace zarvo::base::io::net {
class NetworkLoop;
}

namespace zarvo::content {

/// Checks the disk cache on a thread of its own, then starts downloads by priority on pooled
/// downloaders; while less urgent requests wait, one downloader is kept for them. Disk checks
/// report back through the manager's own command queue. A network thread that ends a download does
/// its bookkeeping and starts the next waiting download itself, so a free downloader never waits
/// for the engine thread; the tables are shared under `_lock`. Completions always run on the
/// invoker's thread.
class AsyncDownloaderManager final : public base::invoke::InvokableBase<IDownloaderManager> {
public:
    /// At most `downloaderCount` downloads are in flight, over all servers.
    AsyncDownloaderManager(std::shared_ptr<base::cache::DiskCache> diskCache,
                           std::uint32_t downloaderCount, std::uint32_t networkThreadCount);
    ~AsyncDownloaderManager() override;

    void start() override;
    /// Drops every request without calling its completion.
    void stop() override;
    void release() override { stop(); }
    void excute() override;

    void setInvoker(base::invoke::IInvokable& invoker) override { _invoker = &invoker; }
    std::shared_ptr<base::command::ICommand> download(
        const std::shared_ptr<LoadingOption>& option,
        base::io::net::DownloadCallback completion) override;
    void confirmDiskCache(const std::shared_ptr<LoadingOption>& option, bool keep) override;
    void reset() override;

private:
    struct DownloadParam;
    using Bytes = std::shared_ptr<base::container::ByteArray>;
    using DownloaderInfo = base::io::net::DownloaderInfo;
    /// A server's idle downloaders; those with a live connection are at the front.
    using Pool = std::deque<std::shared_ptr<base::io::net::IDownloader>>;

    void _checkDiskCache(std::shared_ptr<DownloadParam> download);
    void _makeDownloadCommand(std::shared_ptr<DownloadParam> download);
    void _startWaitingDownloads();
    std::shared_ptr<DownloadParam> _takeNextDownload();
    /// Under `_lock`: the queue whose front starts next, or null when none waits.
    std::deque<std::shared_ptr<DownloadParam>>* _nextQueue();
    void _doDownload(const std::shared_ptr<DownloadParam>& download);
    void onLoadingComplete(const std::shared_ptr<DownloadParam>& download, const Bytes& bytes,
                           const DownloaderInfo& info);
    void _complete(const std::shared_ptr<DownloadParam>& download, const Bytes& bytes,
                   const DownloaderInfo& info);
    /// Under `_lock`, once for each download.
    void _cancelDownloader(DownloadParam& download);
    void _checkIdleConnections();
    Pool& _poolFor(const std::string& server);

    const std::shared_ptr<base::cache::DiskCache> _diskCache;
    const std::uint32_t _downloaderCount;
    const std::uint32_t _networkThreadCount;
    base::invoke::IInvokable* _invoker = nullptr;

    /// Both exist from `start` to `stop`.
    std::unique_ptr<base::io::net::NetworkLoop> _network;
    std::unique_ptr<base::invoke::AsyncInvokableWorker> _diskWorker;

    /// Guards the pools, the queues, the active and unconfirmed downloads and their downloaders.
    std::mutex _lock;
    std::map<std::string, Pool> _pools;
    std::array<std::deque<std::shared_ptr<DownloadParam>>, 3> _waiting;  ///< Indexed by priority.
    std::vector<std::shared_ptr<DownloadParam>> _active;
    std::unordered_set<std::shared_ptr<LoadingOption>> _awaitingConfirmation;
    base::toolkit::Timer _sinceConnectionCheck;
};

}  // namespace zarvo::content
