#include "zarvo/content/AsyncContentManager.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "zarvo/base/cache/DiskCache.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/invoke/InvokableWorker.h"
#include "zarvo/base/io/net/HttpRequest.h"
#include "zarvo/base/toolkit/SteadyClock.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/AsyncDownloaderManager.h"
#include "zarvo/content/ContentManagerInfo.h"
#include "zarvo/content/FailedLoadLog.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/ReaderRunner.h"
#include "zarvo/content/asset/AssetManager.h"

namespace zarvo::content {
namespace {

using base::command::Command;
using base::command::CommandStatus;
using base::command::ICommand;
using base::container::ByteArray;
using base::io::net::DownloaderInfo;
using base::object::IObject;
using reader::ITypeReader;

constexpr std::uint32_t kDefaultExcutionTime = 6;
constexpr std::chrono::milliseconds kBlockingLoadPause{16};
constexpr std::size_t kSpentBodiesPerHandOver = 64;
/// The pause before a failed load is asked for again doubles from the first to the last.
constexpr std::chrono::milliseconds kFirstRetryPause{1000};
constexpr std::chrono::milliseconds kLastRetryPause{60'000};
/// The system's error numbers lie below this; the TLS library's codes, which say that a server
/// cannot be trusted, lie above.
constexpr int kLastSystemError = 4096;

/// Where a blocking load collects what a completion brings, which may come after it gave up.
template <class T>
auto MakeSlot() {
    return std::make_shared<std::optional<T>>();
}

template <class T>
T TakeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

/// A stale copy from the disk cache stands in for a failed download, so only a load that brings
/// nothing is reported.
void ReportFailure(const LoadingOption& request, const DownloaderInfo& info) {
    if (request.logsItsOwnFailure || info.fromDiskCache || info.code == DownloaderInfo::kSuccess)
        return;
    FailedLoadLog::Report(request.uri,
                          FailedLoadLog::DescribeDownloadFailure(info, request.timeout));
}

/// A body that arrived but that its reader answers with its null data. A failed download had its
/// line already, and a body shorter than the reader's minimum is an empty answer.
void ReportRefusal(const LoadingOption& request, const ITypeReader& reader,
                   const std::shared_ptr<IObject>& result, std::size_t bodyLength) {
    const auto& info = request.downloaderInfo;
    const bool arrived = info && (info->fromDiskCache || info->code == DownloaderInfo::kSuccess);
    if (request.logsItsOwnFailure || !arrived || !result || result != reader.getNullData() ||
        bodyLength < reader.getMinimumContentLength()) {
        return;
    }
    FailedLoadLog::Report(request.uri, "the " + reader.getContentType() +
                                           " reader could not use its " +
                                           std::to_string(bodyLength) + " bytes");
}

/// A download that failed for a cause that may pass: no connection, a reset, no answer in time, a
/// stalled body or a server error. A body past its limit, a malformed answer, a refused
/// certificate or a status such as 404 would only fail again.
bool MayPass(const DownloaderInfo& info) {
    if (info.fromDiskCache || info.code == DownloaderInfo::kSuccess) return false;
    if (info.code == 0) return info.reason.starts_with("status 5");
    return info.code > 0 && info.code < kLastSystemError && info.code != EMSGSIZE &&
           info.code != EPROTO;
}

void CountArrival(const ContentType& type, const ByteArray& bytes, const DownloaderInfo& info) {
    ContentManagerInfo& statistics = ContentManagerInfo::GetInstance();
    if (info.fromDiskCache) {
        statistics.addFileCachingHitCount(type);
    } else if (info.code == DownloaderInfo::kSuccess) {
        statistics.addDownloadCount(type);
        statistics.addDownloadBytes(type, bytes.getLength());
    }
}

}  // namespace

struct AsyncContentManager::Load {
    std::shared_ptr<LoadingOption> request;
    LoadCallback callback;
    std::shared_ptr<ICommand> token{};
    /// The download of a load asked for again, which runs under its own command.
    std::shared_ptr<ICommand> retry{};
    unsigned failures = 0;
    base::toolkit::SteadyClock::time_point retryAt{};
    Bytes bytes{};                          ///< While it waits to be read.
    std::size_t bodyLength = 0;             ///< Of the bytes, from when they are read.
    std::shared_ptr<ITypeReader> reader{};  ///< From when it is read.
    Object result{};                        ///< While it waits to be delivered.
};

AsyncContentManager::AsyncContentManager(const ContentManagerOption& option)
    : _option(option),
      _deliveryWorker(std::make_shared<base::invoke::InvokableWorker>(/*drainOnRelease=*/true)),
      _memoryCache(option.memoryCacheCapacity) {}

AsyncContentManager::~AsyncContentManager() {
    release();
}

void AsyncContentManager::initialize() {
    if (std::exchange(_initialized, true)) return;

    const auto& assets = asset::AssetManager::GetInstance();
    _diskCache = std::make_shared<base::cache::DiskCache>(
        assets.getCacheDirectoryPath(), assets.getRootPath(), _option.diskCacheSpec);
    _diskCache->setCacheSaveFrequency(_option.diskCacheSaveFrequency);

    _downloaderManager = std::make_shared<AsyncDownloaderManager>(
        _diskCache, _option.downloaderCount, _option.networkThreadCount);
    _downloaderManager->setInvoker(*_deliveryWorker);
    _downloaderManager->start();

    _readerRunner = std::make_unique<ReaderRunner>(_deliveryWorker, _option.readerWorkerCount);
    common::log2Info(common::kCoreTag, "DownloadManager initialized");
    setExcutionTime(kDefaultExcutionTime);
}

void AsyncContentManager::release() {
    if (!std::exchange(_initialized, false)) return;

    _downloaderManager->release();
    // Results that are ready still reach the disk cache, but get no further than the queues.
    _deliveryWorker->release();
    _readerRunner.reset();
    _deliveryWorker->clear();
    _readingQueue.clear();
    _doneQueue.clear();
    _spentBodies.clear();

    for (const auto& [type, reader] : std::exchange(_readers, {})) {
        reader->release();
    }
    _pending.clear();
    _awaitingRetry.clear();
    _retrying.clear();
    _diskCache->flush();
    _diskCache->release();
    _memoryCache.reset();
}

std::shared_ptr<ICommand> AsyncContentManager::load(const LoadingOption& option,
                                                    LoadCallback callback) {
    if (!_initialized) return std::make_shared<Command>(CommandStatus::Cancelled);

    const auto load = std::make_shared<Load>(
        Load{.request = std::make_shared<LoadingOption>(option), .callback = std::move(callback)});
    load->result = _memoryCache.acquireItem(option.uri.getText());
    if (load->result) {
        ContentManagerInfo::GetInstance().addMemoryCachingHitCount(option.contentType);
        load->token = std::make_shared<base::command::ImmediatelyCommand>();
        _doneQueue.push_back(load);
    } else if (option.uri.getText().empty()) {
        // An empty address asks no server; whoever made it has told why. Its reader makes what
        // it makes of nothing, as some make content of their own.
        load->token = std::make_shared<base::command::ImmediatelyCommand>();
        load->request->downloaderInfo = std::make_shared<DownloaderInfo>();
        load->bytes = std::make_shared<ByteArray>();
        _readingQueue.push_back(load);
    } else {
        ContentManagerInfo::GetInstance().addTryDownloadCount(option.contentType);
        load->token = _downloaderManager->download(
            load->request, std::bind_front(&AsyncContentManager::_onArrival, this, load));
    }
    _pending.insert(load);
    return load->token;
}

std::shared_ptr<IObject> AsyncContentManager::loadSync(const LoadingOption& option) {
    if (!_initialized) return std::make_shared<ByteArray>();
    if (auto cached = _memoryCache.acquireItem(option.uri.getText())) return cached;

    const auto request = std::make_shared<LoadingOption>(option);
    const auto bytes = MakeSlot<Bytes>();
    _downloaderManager->download(request, [=](const Bytes& arrived, const DownloaderInfo& info) {
        ReportFailure(*request, info);
        // A caller that gave a slot learns how the download ended.
        if (request->downloaderInfo) {
            *request->downloaderInfo = info;
        } else {
            request->downloaderInfo = std::make_shared<DownloaderInfo>(info);
        }
        *bytes = arrived;
    });
    _waitUntil([&] { return bytes->has_value(); });

    const auto reader = _findReader(option.contentType);
    if (!reader) {
        _downloaderManager->confirmDiskCache(request, false);
        return std::make_shared<ByteArray>();
    }

    const auto result = MakeSlot<Object>();
    reader->setOption(request);
    _readerRunner->read(reader, bytes->value(), std::make_shared<Command>(),
                        [result](const Object& object) { *result = object; });
    _waitUntil([&] { return result->has_value(); });

    const Object object = result->value_or(nullptr);
    _store(request, *reader, object);
    ReportRefusal(*request, *reader, object, bytes->value() ? bytes->value()->getLength() : 0);
    return object ? object : reader->getNullData();
}

std::shared_ptr<IObject> AsyncContentManager::loadSyncFromDiskCache(const LoadingOption& option) {
    const auto reader = _findReader(option.contentType);
    if (!reader || !_initialized) return std::make_shared<ByteArray>();

    const std::string& key = option.uri.getCacheKey();
    if (auto cached = _memoryCache.acquireItem(key)) return cached;

    const auto result = MakeSlot<Object>();
    if (const Bytes body = _diskCache->getCache(key).inflatedData()) {
        _readerRunner->read(reader, body, std::make_shared<Command>(),
                            [result](const Object& object) { *result = object; });
    }
    const Object object = result->value_or(nullptr);
    if (object && !reader->isCacheable(object)) _diskCache->removeCache(key);
    return object ? object : reader->getNullData();
}

std::shared_ptr<ICommand> AsyncContentManager::requestProcessing(
    Task task, Task completion, base::invoke::Priority priority,
    const std::shared_ptr<reader::ReadContext>& read) {
    if (!_initialized) return std::make_shared<Command>(CommandStatus::Cancelled);
    return _readerRunner->requestProcessing(std::move(task), std::move(completion), priority, read);
}

std::vector<base::io::Uri> AsyncContentManager::pendingAddresses() const {
    std::vector<base::io::Uri> addresses;
    addresses.reserve(_pending.size());
    for (const auto& load : _pending) {
        addresses.push_back(load->request->uri);
    }
    return addresses;
}

std::vector<base::io::Uri> AsyncContentManager::awaitingAddresses() const {
    std::vector<base::io::Uri> addresses;
    for (const auto& load : _awaitingRetry) {
        if (!load->token->isCancelled()) addresses.push_back(load->request->uri);
    }
    return addresses;
}

void AsyncContentManager::excute() {
    if (!_initialized) return;
    // A callback may remove the view that owns this manager.
    const auto keepAlive = weak_from_this().lock();
    _runFrameSteps();
    _freeSetAsideBodies();
}

void AsyncContentManager::_runFrameSteps() {
    _retryDueLoads();
    _downloaderManager->excute();

    base::toolkit::Timer frameTimer;
    frameTimer.start();
    const auto outOfTime = [&] { return frameTimer.getElapsedTime() >= _excutionTime; };
    _deliveryWorker->excute();

    // The time is tested after each step, so that even a late frame makes progress.
    while (!_readingQueue.empty()) {
        _read(TakeFront(_readingQueue));
        if (outOfTime()) return;
    }
    if (_doneQueue.empty()) return;
    do {
        _deliver(TakeFront(_doneQueue));
    } while (!_doneQueue.empty() && !outOfTime());
    dispatch(base::event::Event(this, ContentManagerEvent::Delivered));
}

void AsyncContentManager::setExcutionTime(std::uint32_t milliseconds) {
    _excutionTime = milliseconds;
    _deliveryWorker->setExcutionTime(std::max(milliseconds, 2u) - 1);
}

void AsyncContentManager::reset() {
    for (const auto& load : _pending) {
        load->token->cancel();
    }
    for (const auto& load : _awaitingRetry) {
        load->token->cancel();
    }
    if (_initialized) _downloaderManager->reset();
}

void AsyncContentManager::clearDiskCache() {
    if (_initialized) _diskCache->clear();
}

int AsyncContentManager::getDiskCacheCount() const {
    return _initialized ? _diskCache->getCacheEntitiesCount(base::cache::DiskCacheType::Normal)
                        : -1;
}

void AsyncContentManager::addTypeReader(const std::shared_ptr<ITypeReader>& reader) {
    _readers.try_emplace(reader->getContentType(), reader);
    reader->setContentManager(this);
}

std::shared_ptr<ITypeReader> AsyncContentManager::getTypeReader(const ContentType& type) const {
    auto reader = _findReader(type);
    if (!reader) throw std::runtime_error("can't find a type");
    return reader;
}

void AsyncContentManager::_onArrival(const std::shared_ptr<Load>& load, const Bytes& bytes,
                                     const DownloaderInfo& info) {
    if (load->failures > 0) std::erase(_retrying, load);
    if (load->token->isCancelled()) return _drop(load);

    CountArrival(load->request->contentType, *bytes, info);
    ReportFailure(*load->request, info);
    if (load->request->retriesPassingFailures && MayPass(info)) return _awaitRetry(load);
    if (info.code == DownloaderInfo::kSuccess && !info.fromDiskCache) {
        _onServerAnswered(load->request->uri);
    }
    if (load->failures > 0 && (info.code == DownloaderInfo::kSuccess || info.fromDiskCache)) {
        FailedLoadLog::ReportReturn(load->request->uri);
    }
    load->request->downloaderInfo = std::make_shared<DownloaderInfo>(info);
    load->bytes = bytes;
    _readingQueue.push_back(load);
}

void AsyncContentManager::_awaitRetry(const std::shared_ptr<Load>& load) {
    _downloaderManager->confirmDiskCache(load->request, false);
    _pending.erase(load);
    constexpr unsigned kLastDoubling = 6;
    const std::chrono::milliseconds pause = std::min<std::chrono::milliseconds>(
        kFirstRetryPause * (1 << std::min(load->failures, kLastDoubling)), kLastRetryPause);
    ++load->failures;
    load->retryAt = base::toolkit::SteadyClock::now() + pause;
    _awaitingRetry.push_back(load);
}

void AsyncContentManager::_onServerAnswered(const base::io::Uri& address) {
    if (_awaitingRetry.empty()) return;
    const std::string server = base::io::net::ServerKey(address);
    const auto now = base::toolkit::SteadyClock::now();
    for (const auto& load : _awaitingRetry) {
        if (base::io::net::ServerKey(load->request->uri) == server) {
            load->retryAt = std::min(load->retryAt, now);
        }
    }
}

void AsyncContentManager::_retryDueLoads() {
    // A load on its way again runs under a command of its own, which its owner does not see.
    for (const auto& load : _retrying) {
        if (load->token->isCancelled()) load->retry->cancel();
    }
    if (_awaitingRetry.empty()) return;

    const auto now = base::toolkit::SteadyClock::now();
    std::vector<std::shared_ptr<Load>> due;
    std::erase_if(_awaitingRetry, [&](const std::shared_ptr<Load>& load) {
        if (load->token->isCancelled()) {
            ContentManagerInfo::GetInstance().addCancelCount();
            return true;
        }
        if (load->retryAt > now) return false;
        due.push_back(load);
        return true;
    });
    for (const auto& load : due) {
        load->retry = _downloaderManager->download(
            load->request, std::bind_front(&AsyncContentManager::_onArrival, this, load));
        _pending.insert(load);
        _retrying.push_back(load);
    }
}

void AsyncContentManager::_read(const std::shared_ptr<Load>& load) {
    if (load->token->isCancelled()) return _drop(load);

    load->reader = _findReader(load->request->contentType);
    if (!load->reader) {
        _downloaderManager->confirmDiskCache(load->request, false);
        load->result = std::make_shared<ByteArray>();
        return _deliver(load);
    }

    load->reader->setOption(load->request);
    load->bodyLength = load->bytes->getLength();
    _readerRunner->read(load->reader, std::exchange(load->bytes, nullptr), load->token,
                        [this, pending = std::weak_ptr(load)](const Object& result) {
                            if (const auto read = pending.lock()) _onRead(read, result);
                        });
}

void AsyncContentManager::_onRead(const std::shared_ptr<Load>& load, const Object& result) {
    // The work is done, so even a cancelled load fills the caches.
    const bool cancelled = load->token->isCancelled();
    _store(load->request, *load->reader, result, cancelled);
    if (!cancelled) ReportRefusal(*load->request, *load->reader, result, load->bodyLength);
    if (!result || cancelled) return _drop(load);

    load->result = result;
    _doneQueue.push_back(load);
}

void AsyncContentManager::_deliver(const std::shared_ptr<Load>& load) {
    if (load->token->isCancelled()) return _drop(load);

    _pending.erase(load);
    ContentManagerInfo::GetInstance().addDoneCount(load->request->contentType);
    if (load->callback) load->callback(load->result);
    _setAsideBody(*load);
}

void AsyncContentManager::_setAsideBody(Load& load) {
    if (load.result.use_count() == 1 && dynamic_cast<const ByteArray*>(load.result.get())) {
        _spentBodies.push_back(std::move(load.result));
    }
}

void AsyncContentManager::_freeSetAsideBodies() {
    // A callback may have released the manager, and with it the reader workers.
    if (!_initialized || _option.readerWorkerCount == 0) {
        _spentBodies.clear();
        return;
    }
    // Waking a worker costs the frame thread too, so bodies are handed over in batches, and at
    // the latest when nothing more is on its way.
    const bool batchIsFull = _spentBodies.size() >= kSpentBodiesPerHandOver;
    if (_spentBodies.empty() || (!batchIsFull && !_pending.empty())) return;
    _readerRunner->requestProcessing(
        [bodies = std::exchange(_spentBodies, {})]() mutable { bodies.clear(); }, {},
        base::invoke::Priority::Low, nullptr);
}

void AsyncContentManager::_drop(const std::shared_ptr<Load>& load) {
    if (load->token->isCancelled()) ContentManagerInfo::GetInstance().addCancelCount();
    _downloaderManager->confirmDiskCache(load->request, false);
    _pending.erase(load);
}

void AsyncContentManager::_store(const std::shared_ptr<LoadingOption>& request,
                                 const ITypeReader& reader, const Object& result, bool cancelled) {
    const bool keep = result && reader.isCacheable(result);
    const std::string& address = request->uri.getText();
    if (keep && request->useMemoryCache && !_memoryCache.existItem(address)) {
        _memoryCache.addItem(address, result);
    }
    _downloaderManager->confirmDiskCache(request, keep);

    // A cached copy that its reader refuses is damaged, and would otherwise be served again.
    const auto& info = request->downloaderInfo;
    if (result && !keep && !cancelled && info && info->fromDiskCache) {
        _diskCache->removeCache(request->uri.getCacheKey());
    }
}

std::shared_ptr<ITypeReader> AsyncContentManager::_findReader(const ContentType& type) const {
    const auto found = _readers.find(type);
    return found != _readers.end() ? found->second : nullptr;
}

void AsyncContentManager::_waitUntil(const std::function<bool()>& done) {
    while (_initialized && !done()) {
        _downloaderManager->excute();
        _deliveryWorker->excute();
        if (!done()) std::this_thread::sleep_for(kBlockingLoadPause);
    }
}

}  // namespace zarvo::content
