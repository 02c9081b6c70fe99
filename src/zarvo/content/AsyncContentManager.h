#pragma once

#include <deque>
#include <map>
#include <unordered_set>
#include <vector>

#include "zarvo/base/cache/CacheTable.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/base/io/Uri.h"
#include "zarvo/content/ContentManagerOption.h"
#include "zarvo/content/IContentManager.h"

namespace zarvo::base::cache {
class DiskCache;
}
namespace zarvo::base::io::net {
struct DownloaderInfo;
}

namespace zarvo::content {

class ReaderRunner;

/// Takes each load through its stages: the bytes arrive, wait to be read, and the result waits to
/// be delivered. Every stage runs inside `excute`, which spreads them over the frames.
class AsyncContentManager final : public base::event::EventDispatcherBase<IContentManager> {
public:
    explicit AsyncContentManager(const ContentManagerOption& option);
    ~AsyncContentManager() override;

    void initialize() override;
    void release() override;

    std::shared_ptr<base::command::ICommand> load(const LoadingOption& option,
                                                  LoadCallback callback) override;
    std::shared_ptr<base::object::IObject> loadSync(const LoadingOption& option) override;
    std::shared_ptr<base::object::IObject> loadSyncFromDiskCache(
        const LoadingOption& option) override;
    std::shared_ptr<base::command::ICommand> requestProcessing(
        Task task, Task completion, base::invoke::Priority priority,
        const std::shared_ptr<reader::ReadContext>& read = nullptr) override;

    void excute() override;
    void setExcutionTime(std::uint32_t milliseconds) override;

    void reset() override;
    void clearMemoryCache() override { _memoryCache.reset(); }
    void clearDiskCache() override;
    [[nodiscard]] int getDiskCacheCount() const override;

    void addTypeReader(const std::shared_ptr<reader::ITypeReader>& reader) override;
    [[nodiscard]] std::shared_ptr<reader::ITypeReader> getTypeReader(
        const ContentType& type) const override;
    void removeTypeReader(const ContentType& type) override { _readers.erase(type); }

    [[nodiscard]] std::shared_ptr<IDownloaderManager> getDownloadManager() const override {
        return _downloaderManager;
    }

    /// Whether any load has yet to be delivered or dropped.
    [[nodiscard]] bool hasPendingLoads() const { return !_pending.empty(); }
    /// The addresses of the loads that have yet to be delivered or dropped, in no order.
    [[nodiscard]] std::vector<base::io::Uri> pendingAddresses() const;
    /// The addresses of the loads that wait to be asked for again after a failure that may pass,
    /// which are not pending but not delivered either, in no order.
    [[nodiscard]] std::vector<base::io::Uri> awaitingAddresses() const;

private:
    struct Load;
    using Bytes = std::shared_ptr<base::container::ByteArray>;
    using Object = std::shared_ptr<base::object::IObject>;

    void _onArrival(const std::shared_ptr<Load>& load, const Bytes& bytes,
                    const base::io::net::DownloaderInfo& info);
    /// Sets aside a load whose download failed for a cause that may pass, until it is due again.
    void _awaitRetry(const std::shared_ptr<Load>& load);
    /// The server of `address` answered, so the loads from it that wait are due at once.
    void _onServerAnswered(const base::io::Uri& address);
    void _retryDueLoads();
    void _read(const std::shared_ptr<Load>& load);
    void _onRead(const std::shared_ptr<Load>& load, const Object& result);
    void _runFrameSteps();
    void _deliver(const std::shared_ptr<Load>& load);
    void _drop(const std::shared_ptr<Load>& load);
    void _setAsideBody(Load& load);
    void _freeSetAsideBodies();

    /// A cancelled load's reader may have given up without judging the bytes.
    void _store(const std::shared_ptr<LoadingOption>& request, const reader::ITypeReader& reader,
                const Object& result, bool cancelled = false);
    std::shared_ptr<reader::ITypeReader> _findReader(const ContentType& type) const;
    void _waitUntil(const std::function<bool()>& done);

    const ContentManagerOption _option;
    std::uint32_t _excutionTime = 0;  ///< Milliseconds.
    bool _initialized = false;

    /// Other threads post here; `excute` runs it.
    const std::shared_ptr<base::invoke::IInvokable> _deliveryWorker;
    base::cache::CacheTable _memoryCache;
    std::shared_ptr<base::cache::DiskCache> _diskCache;
    std::shared_ptr<IDownloaderManager> _downloaderManager;
    std::unique_ptr<ReaderRunner> _readerRunner;
    std::map<ContentType, std::shared_ptr<reader::ITypeReader>> _readers;

    std::unordered_set<std::shared_ptr<Load>> _pending;
    /// Loads that wait to be asked for again, and those asked for again that are on their way.
    std::vector<std::shared_ptr<Load>> _awaitingRetry;
    std::vector<std::shared_ptr<Load>> _retrying;
    std::deque<std::shared_ptr<Load>> _readingQueue;
    std::deque<std::shared_ptr<Load>> _doneQueue;
    /// Delivered bodies that nothing else holds. A network thread allocated them, and freeing
    /// them here would wait for its allocator's lock, so a reader worker frees them.
    std::vector<Object> _spentBodies;
};

}  // namespace zarvo::content
