#include "zarvo/content/AsyncDownloaderManager.h"

#include <algorithm>
#include <utility>

#include "zarvo/base/cache/DiskCache.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/invoke/AsyncInvokableWorker.h"
#include "zarvo/base/io/net/AsyncDownloader.h"
#include "zarvo/base/io/net/HttpRequest.h"
#include "zarvo/base/io/net/NetworkLoop.h"
#include "zarvo/content/LoadingOption.h"

namespace zarvo::content {
namespace {

namespace net = base::io::net;
using base::cache::DiskCacheType;
using base::command::ICommand;
using base::command::makeCommand;
using base::container::ByteArray;

constexpr long long kConnectionCheckMilliseconds = 1000;

/// The manager whose waiting downloads this thread is starting, if any.
thread_local const void* tStartingFor = nullptr;

}  // namespace

struct AsyncDownloaderManager::DownloadParam {
    std::shared_ptr<LoadingOption> option;
    net::DownloadCallback completion;
    /// The pool's key, made before any lock is taken.
    std::string server = net::ServerKey(option->uri);
    std::shared_ptr<ICommand> token = std::make_shared<base::command::Command>();
    base::cache::DiskCacheItem cacheItem{.requestTime = base::toolkit::Timer::GetCurrentTimeT()};
    std::shared_ptr<net::IDownloader> downloader{};  ///< While it is active.
    /// Whether its downloader has been told to cancel.
    bool cancelSent = false;
    /// How it ended, from then until its completion runs.
    Bytes bytes{};
    DownloaderInfo info{};
};

AsyncDownloaderManager::AsyncDownloaderManager(std::shared_ptr<base::cache::DiskCache> diskCache,
                                               std::uint32_t downloaderCount,
                                               std::uint32_t networkThreadCount)
    : InvokableBase(/*drainOnRelease=*/true),
      _diskCache(std::move(diskCache)),
      _downloaderCount(downloaderCount),
      _networkThreadCount(networkThreadCount) {}

AsyncDownloaderManager::~AsyncDownloaderManager() {
    stop();
}

void AsyncDownloaderManager::start() {
    if (_network) return;
    _diskWorker = std::make_unique<base::invoke::AsyncInvokableWorker>(/*drainOnRelease=*/false);
    _diskWorker->start();
    _network = std::make_unique<net::NetworkLoop>(_networkThreadCount);
}

void AsyncDownloaderManager::stop() {
    if (!_network) return;
    _diskWorker.reset();
    _network->stop();

    // No other thread is left to post or start, and the downloaders must go before their loop.
    const std::scoped_lock lock(_lock);
    clear();
    _waiting = {};
    for (const auto& download : std::exchange(_active, {})) {
        std::exchange(download->downloader, nullptr)->release();
    }
    for (const auto& [server, pool] : std::exchange(_pools, {})) {
        for (const auto& downloader : pool) {
            downloader->release();
        }
    }
    _network.reset();
}

void AsyncDownloaderManager::excute() {
    if (!_network) return;
    for (CommandQueue& queue : _queues) {
        while (const auto command = queue.pop()) {
            command->excute();
        }
    }
    reset();
    _startWaitingDownloads();
    _checkIdleConnections();
}

std::shared_ptr<ICommand> AsyncDownloaderManager::download(
    const std::shared_ptr<LoadingOption>& option, net::DownloadCallback completion) {
    auto download = std::make_shared<DownloadParam>(DownloadParam{option, std::move(completion)});
    auto token = download->token;

    if (option->diskCacheType == DiskCacheType::None || !_diskWorker) {
        _makeDownloadCommand(std::move(download));
    } else {
        // The request is moved along so that it never dies, with its completion, on that thread.
        _diskWorker->invoke(makeCommand([this, download = std::move(download)]() mutable {
            _checkDiskCache(std::move(download));
        }));
    }
    return token;
}

void AsyncDownloaderManager::confirmDiskCache(const std::shared_ptr<LoadingOption>& option,
                                              bool keep) {
    std::unique_lock lock(_lock);
    if (_awaitingConfirmation.erase(option) == 0) return;
    lock.unlock();
    _diskCache->confirmCache(option->uri.getCacheKey(), keep);
}

void AsyncDownloaderManager::reset() {
    const std::scoped_lock lock(_lock);
    for (const auto& download : _active) {
        if (download->token->isCancelled()) _cancelDownloader(*download);
    }
}

void AsyncDownloaderManager::_cancelDownloader(DownloadParam& download) {
    if (!std::exchange(download.cancelSent, true)) download.downloader->cancel();
}

void AsyncDownloaderManager::_checkDiskCache(std::shared_ptr<DownloadParam> download) {
    Bytes freshBody;
    try {
        auto item = _diskCache->getCache(download->option->uri.getCacheKey());
        item.requestTime = download->cacheItem.requestTime;
        if (item.isFresh()) freshBody = item.inflatedData();
        download->cacheItem = std::move(item);
    } catch (const std::exception&) {
        // The network may still have it.
    }

    invoke(makeCommand([this, download = std::move(download), freshBody] {
        if (!freshBody) return _makeDownloadCommand(download);
        _complete(download, freshBody,
                  {DownloaderInfo::kDiskCache, std::string(DownloaderInfo::kDiskCacheMessage),
                   /*fromDiskCache=*/true});
    }));
}

void AsyncDownloaderManager::_makeDownloadCommand(std::shared_ptr<DownloadParam> download) {
    const auto priority = static_cast<std::size_t>(download->option->priority);
    const std::scoped_lock lock(_lock);
    _waiting.at(priority).push_back(std::move(download));
}

void AsyncDownloaderManager::_startWaitingDownloads() {
    // A download that fails inside `request` ends on this thread; its slot is refilled by this
    // loop, not by one nested in it.
    if (tStartingFor == this) return;
    tStartingFor = this;
    while (const auto download = _takeNextDownload()) {
        _doDownload(download);
    }
    tStartingFor = nullptr;
}

std::shared_ptr<AsyncDownloaderManager::DownloadParam> AsyncDownloaderManager::_takeNextDownload() {
    std::unique_lock lock(_lock);
    while (_active.size() < _downloaderCount) {
        auto* const queue = _nextQueue();
        if (!queue) return nullptr;
        auto download = std::move(queue->front());
        queue->pop_front();

        // Running the token marks the load as one that went to the network.
        if (!download->token->excute()) {
            lock.unlock();
            _complete(download, std::make_shared<ByteArray>(),
                      {.message = "canceled _doExcuteCommand"});
            lock.lock();
            continue;
        }
        Pool& pool = _poolFor(download->server);
        download->downloader = std::move(pool.front());
        pool.pop_front();
        _active.push_back(download);
        return download;
    }
    return nullptr;
}

std::deque<std::shared_ptr<AsyncDownloaderManager::DownloadParam>>*
AsyncDownloaderManager::_nextQueue() {
    const auto waits = [](const auto& queue) { return !queue.empty(); };
    const auto mostUrgent = std::ranges::find_if(_waiting, waits);
    if (mostUrgent == _waiting.end()) return nullptr;

    // The last free downloader serves a less urgent request, if one waits and none is in flight:
    // the tiles of a layer that keep failing never reach a cache and keep being asked for again,
    // and they must not hold back every other layer.
    const auto urgency = static_cast<std::size_t>(mostUrgent - _waiting.begin());
    const bool lastFree = _downloaderCount > 1 && _active.size() + 1 == _downloaderCount;
    const bool lessUrgentInFlight = std::ranges::any_of(_active, [urgency](const auto& active) {
        return static_cast<std::size_t>(active->option->priority) > urgency;
    });
    if (lastFree && !lessUrgentInFlight) {
        const auto lessUrgent = std::find_if(std::next(mostUrgent), _waiting.end(), waits);
        if (lessUrgent != _waiting.end()) return &*lessUrgent;
    }
    return &*mostUrgent;
}

/// The download is active, and no other thread touches it but for its downloader's `cancel`.
void AsyncDownloaderManager::_doDownload(const std::shared_ptr<DownloadParam>& download) {
    const LoadingOption& option = *download->option;
    const auto onEnd = [this, active = std::weak_ptr(download)](const Bytes& bytes,
                                                                const DownloaderInfo& info) {
        if (const auto ended = active.lock()) onLoadingComplete(ended, bytes, info);
    };
    try {
        download->downloader->request({.uri = option.uri,
                                       .callback = onEnd,
                                       .diskCacheType = option.diskCacheType,
                                       .cacheItem = std::move(download->cacheItem),
                                       .timeout = option.timeout,
                                       .maxBodyLength = option.maxBodyLength});
    } catch (const std::exception&) {
        onEnd(std::make_shared<ByteArray>(), {.message = "exception _doDownload"});
    }
}

void AsyncDownloaderManager::onLoadingComplete(const std::shared_ptr<DownloadParam>& download,
                                               const Bytes& bytes, const DownloaderInfo& info) {
    {
        const std::scoped_lock lock(_lock);
        if (std::erase(_active, download) == 0) return;
        Pool& pool = _poolFor(download->server);
        if (info.code == DownloaderInfo::kSuccess) {
            pool.push_front(std::move(download->downloader));
            if (download->option->diskCacheType != DiskCacheType::None) {
                _awaitingConfirmation.insert(download->option);
            }
        } else {
            pool.push_back(std::move(download->downloader));
        }
    }
    // Only now, or the confirmation could come before anything awaits it.
    _complete(download, bytes, info);
    _startWaitingDownloads();
}

void AsyncDownloaderManager::_complete(const std::shared_ptr<DownloadParam>& download,
                                       const Bytes& bytes, const DownloaderInfo& info) {
    // The outcome waits in the request, which the engine thread made, so that the command carries
    // no more than a pointer: what a network thread allocates and the engine thread frees makes
    // that thread wait for the network thread's allocator.
    download->bytes = bytes;
    download->info = info;
    _invoker->invoke(makeCommand([download] {
        const auto completion = std::move(download->completion);
        completion(std::exchange(download->bytes, nullptr), download->info);
    }));
}

void AsyncDownloaderManager::_checkIdleConnections() {
    if (_sinceConnectionCheck.getElapsedTime() <= kConnectionCheckMilliseconds) return;
    const std::scoped_lock lock(_lock);
    for (const auto& [server, pool] : _pools) {
        for (const auto& downloader : pool) {
            downloader->checkConnection();
        }
    }
    _sinceConnectionCheck.start();
}

AsyncDownloaderManager::Pool& AsyncDownloaderManager::_poolFor(const std::string& server) {
    const auto [entry, isNew] = _pools.try_emplace(server);
    Pool& pool = entry->second;
    while (isNew && pool.size() < _downloaderCount) {
        pool.push_back(std::make_shared<net::AsyncDownloader>(*_network, _diskCache));
        pool.back()->initialize();
    }
    return pool;
}

}  // namespace zarvo::content
