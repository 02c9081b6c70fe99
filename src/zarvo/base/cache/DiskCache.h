#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "zarvo/base/cache/CacheFileStore.h"
#include "zarvo/base/cache/DiskCacheEntity.h"
#include "zarvo/base/cache/IndexBuffer.h"

namespace zarvo::base::invoke {
class AsyncInvokableWorker;
}

namespace zarvo::base::cache {

class DiskCacheDao;

/// Keeps downloaded bodies between runs, as files with an SQLite index. A body is first added and
/// then, once its reader has judged it, confirmed or dropped. All writing happens on the cache's
/// own thread, the index in batches. A cache that cannot open its index misses and stores nothing.
///
/// Each content manager owns one. Any thread may use it, but none during `release`.
class DiskCache final : public object::ObjectBase<object::IObject> {
public:
    /// The bytes free on the file system of a directory, or none when that cannot be told.
    using FreeSpace = std::function<std::optional<std::uintmax_t>(const std::string& directory)>;

    /// `freeSpace` defaults to asking the file system.
    DiskCache(const std::string& cacheDirectory, const std::string& resourceDirectory,
              DiskCacheSpec sizeClass, FreeSpace freeSpace = {});
    ~DiskCache() override;

    /// Stops the thread. What has not been flushed is lost.
    void release();

    /// Copies the item's data, which the caller may then hand on.
    void addCache(const std::string& key, DiskCacheItem item);
    void confirmCache(const std::string& key, bool keep);
    /// Drops the entry, whose body a reader refused: from now on the key misses.
    void removeCache(const std::string& key);
    void updateAccessTime(const std::string& key, std::int64_t atime);

    /// Reads on the calling thread. The data is the caller's own, and null for a miss; an entry
    /// whose file is gone keeps its times.
    [[nodiscard]] DiskCacheItem getCache(const std::string& key);
    /// The rows in the index; -1 when it is not open.
    [[nodiscard]] int getCacheEntitiesCount(DiskCacheType type) const;
    [[nodiscard]] std::string getFilePath(const std::string& key, DiskCacheType type,
                                          const std::string& dir) const {
        return _files.getFilePath(key, type, dir);
    }
    /// Where the key's file lies in a slot directory, or, for a long-term entry, in its own.
    [[nodiscard]] std::string getFilePath(const std::string& key, std::uint32_t slot,
                                          DiskCacheType type) const {
        return getFilePath(key, type, type == DiskCacheType::LongTerm ? "" : std::to_string(slot));
    }

    /// Waits until everything confirmed so far is in the index.
    void flush();
    /// Has the cache's thread delete every entry.
    void clear();
    /// Deletes every entry of the type, also those not yet written, before it returns. False when
    /// the index could not be changed.
    bool clear(DiskCacheType type);
    /// Forgets every row, leaving the files.
    void checkCacheValidity();

    /// How many pending changes make a batch; -1 for the default of 40.
    void setCacheSaveFrequency(int frequency);
    /// Caps both types at 10000 rows, instead of 40000 ordinary and 20000 long-term ones.
    void setCompactCacheStorage(bool compact) { _compact = compact; }
    [[nodiscard]] bool usingCompactCacheStorage() const { return _compact; }

private:
    static constexpr int kDefaultSaveFrequency = 40;

    /// A body that lies in a temporary file.
    struct Download {
        DiskCacheItem item;
        std::string tempPath;
    };
    using Downloads = std::unordered_map<std::string, Download>;

    /// What the next batch will write.
    struct Changes {
        Downloads confirmed;
        std::unordered_map<std::string, DiskCacheItem> accessed;
        /// Rows whose file is gone or holds other bytes, or was refused. They miss until then.
        std::unordered_set<std::string> missing;
    };

    /// A confirmed body whose row is written, and whose file moves once the row is committed.
    struct Placement {
        std::string key;
        Download download;
    };

    bool _initIfNeeded(const std::string& resourceDirectory);
    void _initBuffer();
    void _post(std::function<void()> task);
    std::optional<DiskCacheItem> _findPending(const std::string& key) const;
    /// Reads the item's file into it, if that holds what its entry says; `report` logs why not.
    bool _readBody(const std::string& key, DiskCacheItem& item, bool report) const;

    // These run on the cache's thread.
    void _addCacheTemp(const std::string& key, const DiskCacheItem& item);
    void _saveCache(const std::string& key);
    void _removeTemp(const std::string& key);
    void _recordAccess(const std::string& key, std::int64_t atime);
    void _clear();
    bool _clear(DiskCacheType type);
    void _executeTransactionIfNeed();
    void _executeTransaction();
    [[nodiscard]] std::vector<std::string> _deleteMissing(const Changes& changes);
    [[nodiscard]] std::vector<Placement> _storeConfirmed(Changes& changes);
    void _storeAccessTimes(const Changes& changes);
    void _healIfDamaged();
    void _forgetStoredFiles();
    void _makeRoomIfShortOfSpace(std::uint64_t written);
    void _clearCacheIfExceedMaxSize(DiskCacheType type);
    void _reduceCacheData(int count, DiskCacheType type);
    /// Deletes the entries' files and rows.
    void _giveBack(const DiskCacheEntityList& oldest);

    Changes _takeChanges();

    const std::string _cacheDirectory;
    const FreeSpace _freeSpace;
    const CacheFileStore _files;
    IndexBuffer _buffer;
    std::shared_ptr<DiskCacheDao> _dao;
    std::unique_ptr<invoke::AsyncInvokableWorker> _worker;

    std::atomic<bool> _initialized = false;
    std::atomic<int> _saveFrequency = kDefaultSaveFrequency;
    std::atomic<bool> _compact = false;

    Downloads _unconfirmed;  ///< Belongs to the cache's thread.
    mutable std::mutex _changesMutex;
    Changes _changes;
};

}  // namespace zarvo::base::cache
