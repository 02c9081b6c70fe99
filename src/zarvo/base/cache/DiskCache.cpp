#include "zarvo/base/cache/DiskCache.h"

#include <filesystem>
#include <future>
#include <set>
#include <string_view>
#include <utility>

#include "zarvo/base/cache/DiskCacheDao.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/invoke/AsyncInvokableWorker.h"
#include "zarvo/base/io/file/File.h"
#include "zarvo/common/Log.h"

namespace zarvo::base::cache {
namespace {

using common::kCoreTag;
using common::log2Debug;
using common::log2Error;
using common::log2Info;
using container::ByteArray;

constexpr const char* kCacheTag = "DiskCache";

constexpr int kMaxNormalRows = 40000;
constexpr int kMaxLongTermRows = 20000;
constexpr int kMaxCompactRows = 10000;
constexpr float kReductionAtCap = 0.2f;
/// How many of the oldest rows one look at the index takes when making room.
constexpr int kRowsOfOneLook = 16;
constexpr std::uintmax_t kMinFreeBytes = 10'000'000;
constexpr double kInitialBufferFill = 0.8;

/// Disk caches constructed and not yet released.
std::atomic<int> instanceCount;

/// The failures told of each cache folder. Every view opens a cache of its own in the one folder,
/// and each would otherwise repeat what the first has said; a folder that opens again is
/// forgotten, so that a later failure is told anew.
class ToldFailures {
public:
    bool isNew(const std::string& directory, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        return _told.emplace(directory, line).second;
    }
    void forget(const std::string& directory) {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_told, [&](const auto& told) { return told.first == directory; });
    }

private:
    std::mutex _mutex;
    std::set<std::pair<std::string, std::string>> _told;
};

ToldFailures& toldFailures() {
    // Never destroyed: caches are released on the way out.
    static auto& instance = *new ToldFailures;
    return instance;
}

std::string Below(const std::string& directory, const char* name) {
    return std::filesystem::path(directory) / name;
}

/// A buffer has one position, so no two threads may share one.
DiskCacheItem WithOwnData(DiskCacheItem item) {
    if (item.data) item.data = ByteArray::CopyOf(item.data->bytes());
    return item;
}

std::optional<std::uintmax_t> SpaceOnFileSystem(const std::string& directory) {
    std::error_code error;
    const std::uintmax_t available = std::filesystem::space(directory, error).available;
    return error ? std::nullopt : std::optional(available);
}

/// The bytes that an entry's body takes; rows of an older index know no size, but their file does.
std::uint64_t BytesOf(const DiskCacheEntity& entity, const std::string& path) {
    if (entity.size > 0) return entity.size;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

}  // namespace

DiskCache::DiskCache(const std::string& cacheDirectory, const std::string& resourceDirectory,
                     DiskCacheSpec sizeClass, FreeSpace freeSpace)
    : _cacheDirectory(cacheDirectory),
      _freeSpace(freeSpace ? std::move(freeSpace) : FreeSpace(SpaceOnFileSystem)),
      _files(Below(cacheDirectory, "vectormap/cache/diskCacheFiles/")),
      _buffer(sizeClass),
      _dao(DiskCacheDao::GetInstance()),
      _worker(std::make_unique<invoke::AsyncInvokableWorker>(/*drainOnRelease=*/false)) {
    ++instanceCount;
    _worker->start();
    _initialized = _initIfNeeded(resourceDirectory);
}

DiskCache::~DiskCache() {
    release();
    log2Info(kCoreTag, "DiskCache destroyed.");
}

void DiskCache::release() {
    if (!_dao) return;
    _worker->release();
    _initialized = false;

    // Another cache may keep the temporary directory in use for a long time yet.
    for (const Downloads& abandoned : {std::exchange(_unconfirmed, {}), _takeChanges().confirmed}) {
        for (const auto& [key, download] : abandoned) {
            CacheFileStore::Remove(download.tempPath);
        }
    }
    --instanceCount;
    _dao.reset();
    log2Info(kCoreTag, "DiskCache released.");
}

void DiskCache::addCache(const std::string& key, DiskCacheItem item) {
    if (!_initialized) {
        log2Debug(kCoreTag, "Add cache failed. Not initialized or closed");
        return;
    }
    if (key.empty() || !item.data || item.data->getLength() == 0) {
        log2Debug(kCoreTag, "entity is not valid");
        return;
    }
    _post([this, key, item = WithOwnData(std::move(item))] { _addCacheTemp(key, item); });
}

void DiskCache::confirmCache(const std::string& key, bool keep) {
    if (!_initialized) log2Debug(kCoreTag, "Add cache failed. Not initialized or closed");
    _post([this, key, keep] { keep ? _saveCache(key) : _removeTemp(key); });
}

void DiskCache::removeCache(const std::string& key) {
    if (!_initialized || key.empty()) return;
    std::optional<Download> pending;
    {
        const std::scoped_lock lock(_changesMutex);
        if (auto found = _changes.confirmed.extract(key)) pending = std::move(found.mapped());
        _changes.accessed.erase(key);
        _changes.missing.insert(key);
    }
    _buffer.erase(key);
    if (pending) CacheFileStore::Remove(pending->tempPath);
}

void DiskCache::updateAccessTime(const std::string& key, std::int64_t atime) {
    if (!_initialized) {
        log2Error(kCacheTag, "Update access time failed. DB not initialized");
        return;
    }
    {
        const std::scoped_lock lock(_changesMutex);
        if (const auto found = _changes.confirmed.find(key); found != _changes.confirmed.end()) {
            found->second.item.atime = atime;
            return;
        }
    }
    _post([this, key, atime] { _recordAccess(key, atime); });
}

DiskCacheItem DiskCache::getCache(const std::string& key) {
    if (!_initialized) {
        constexpr const char* kNotInitialized = "DiskCache not initiallized";
        if (toldFailures().isNew(_cacheDirectory, kNotInitialized)) {
            log2Error(kCoreTag, kNotInitialized);
        }
        return {};
    }
    if (key.empty()) return {};
    if (const auto pending = _findPending(key)) return WithOwnData(*pending);

    if (auto buffered = _buffer.find(key);
        buffered && _readBody(key, *buffered, /*report=*/false)) {
        return *buffered;
    }

    // Under the lock no batch can move the file between reading its row and reading it.
    const auto databaseLock = _dao->acquireLock();
    auto row = _dao->selectByKey(key);
    if (_dao->isDamaged()) _post([this] { _healIfDamaged(); });
    if (!row) return {};
    if (_readBody(key, *row, /*report=*/true)) {
        _buffer.add(key, *row);
        return *row;
    }
    const std::scoped_lock lock(_changesMutex);
    _changes.missing.insert(key);
    return *row;
}

bool DiskCache::_readBody(const std::string& key, DiskCacheItem& item, bool report) const {
    const std::string path = getFilePath(key, item.type, item.dir);
    // A row without its file keeps its times; one whose file cannot be used says nothing.
    if (!io::file::File::IsExist(path)) return false;
    item.data = CacheFileStore::Read(path);
    if (!item.data) {
        if (report) log2Debug(kCoreTag, "Cached data file reading failed");
    } else if (!item.matchesData()) {
        if (report) log2Info(kCacheTag, "Cached data file does not match its entry.");
        item.data = nullptr;
    } else {
        return true;
    }
    item.ctime = item.atime = item.maxage = 0;
    return false;
}

int DiskCache::getCacheEntitiesCount(DiskCacheType type) const {
    return _initialized ? _dao->getCacheEntitiesCount(type) : -1;
}

void DiskCache::flush() {
    // If the task is dropped or throws, the broken promise ends the wait just the same.
    auto written = std::make_shared<std::promise<void>>();
    const std::future<void> done = written->get_future();
    _post([this, written = std::move(written)] {
        _executeTransaction();
        written->set_value();
    });
    done.wait();
}

void DiskCache::clear() {
    _post([this] { _clear(); });
}

bool DiskCache::clear(DiskCacheType type) {
    if (!_initialized) return false;
    auto cleared = std::make_shared<std::promise<bool>>();
    std::future<bool> done = cleared->get_future();
    _post([this, type, cleared = std::move(cleared)] { cleared->set_value(_clear(type)); });
    try {
        return done.get();
    } catch (const std::future_error&) {
        return false;  // released meanwhile
    }
}

void DiskCache::checkCacheValidity() {
    if (!_initialized) return;
    _dao->invalidateAllEntries();
    _buffer.clear();
}

void DiskCache::setCacheSaveFrequency(int frequency) {
    _saveFrequency = frequency == -1 ? kDefaultSaveFrequency : frequency;
}

bool DiskCache::_initIfNeeded(const std::string& resourceDirectory) {
    if (_cacheDirectory.empty()) {
        log2Error(kCoreTag, "cacheDirectory is NULL");
        return false;
    }

    const auto databaseLock = _dao->acquireLock();
    _files.createDirectories();
    if (instanceCount <= 1) _files.clearTemp();

    _dao->setResourceDirectory(resourceDirectory);
    _dao->setUseBundle(false);
    _dao->setDbDirectory(Below(_cacheDirectory, "vectormap/cache/db/"));
    _dao->setDbFileName("cache.db");
    log2Debug(kCoreTag, "cache db dir : %s", Below(_cacheDirectory, "vectormap/cache/db/").c_str());
    log2Debug(kCoreTag, "cacheFileDir : %s", _files.getDirectory().c_str());
    log2Debug(kCoreTag, "Slot size : %d", static_cast<int>(CacheFileStore::kSlotCount));
    _dao->setTempDirectory(_files.getTempDirectory());
    if (!_dao->initializeDb()) {
        constexpr const char* kInitializeFailed = "Diskcache db initialize failed";
        if (toldFailures().isNew(_cacheDirectory, kInitializeFailed)) {
            log2Error(kCoreTag, kInitializeFailed);
        }
        return false;
    }
    toldFailures().forget(_cacheDirectory);
    if (_dao->takeRebuilt()) _files.clearStored();
    _initBuffer();
    log2Info(kCoreTag, "DiskCache initialized");
    return true;
}

void DiskCache::_initBuffer() {
    toolkit::Timer timer;
    timer.start();
    const auto rows = _dao->selectFillBufferList(
        static_cast<int>(static_cast<double>(_buffer.capacity()) * kInitialBufferFill));
    for (const auto& [key, item] : rows) {
        _buffer.add(key, item);
    }
    log2Info(kCacheTag, "Buffer initialize elapsed time : %d, buffer size : %d",
             static_cast<int>(timer.getElapsedTime()), static_cast<int>(rows.size()));
}

void DiskCache::_post(std::function<void()> task) {
    if (_initialized) _worker->invoke(command::makeCommand(std::move(task)));
}

std::optional<DiskCacheItem> DiskCache::_findPending(const std::string& key) const {
    const std::scoped_lock lock(_changesMutex);
    if (const auto found = _changes.confirmed.find(key); found != _changes.confirmed.end()) {
        return found->second.item;
    }
    if (_changes.missing.contains(key)) return DiskCacheItem{};
    if (const auto found = _changes.accessed.find(key); found != _changes.accessed.end()) {
        return found->second;
    }
    return std::nullopt;
}

void DiskCache::_addCacheTemp(const std::string& key, const DiskCacheItem& item) {
    _removeTemp(key);
    if (const auto path = _files.writeTemp(key, *item.data)) {
        _unconfirmed[key] = {item, *path};
        _unconfirmed[key].item.sign();
        _makeRoomIfShortOfSpace(item.data->getLength());
    } else {
        // Nothing was written, so there is nothing to make room for: on a full disk the cache
        // keeps what it holds rather than giving it away write after write.
        log2Info(kCoreTag, "File write failed");
    }
}

void DiskCache::_saveCache(const std::string& key) {
    auto entry = _unconfirmed.extract(key);
    if (!entry) return;

    std::unique_lock lock(_changesMutex);
    const Download superseded = std::exchange(_changes.confirmed[key], std::move(entry.mapped()));
    _changes.accessed.erase(key);
    lock.unlock();

    if (!superseded.tempPath.empty()) CacheFileStore::Remove(superseded.tempPath);
    _executeTransactionIfNeed();
}

void DiskCache::_removeTemp(const std::string& key) {
    if (const auto entry = _unconfirmed.extract(key)) {
        CacheFileStore::Remove(entry.mapped().tempPath);
    }
}

void DiskCache::_recordAccess(const std::string& key, std::int64_t atime) {
    DiskCacheItem item = getCache(key);
    if (!item.data) return;
    item.atime = atime;
    {
        const std::scoped_lock lock(_changesMutex);
        _changes.accessed[key] = std::move(item);
    }
    _executeTransactionIfNeed();
}

void DiskCache::_clear() {
    const auto databaseLock = _dao->acquireLock();
    _unconfirmed.clear();
    _takeChanges();
    _buffer.clear();
    _files.clear();
    _dao->invalidateAllEntries();
}

bool DiskCache::_clear(DiskCacheType type) {
    // What waits for the next batch goes in first, so that the index names every file.
    _executeTransaction();
    const auto databaseLock = _dao->acquireLock();
    if (!_dao->deleteEntitiesOfType(type)) return false;
    _buffer.clear();
    _files.clearStored(type);
    return true;
}

void DiskCache::_executeTransactionIfNeed() {
    std::unique_lock lock(_changesMutex);
    const auto count = std::ssize(_changes.confirmed) + std::ssize(_changes.accessed);
    lock.unlock();
    if (count >= _saveFrequency) _executeTransaction();
}

void DiskCache::_executeTransaction() {
    const auto databaseLock = _dao->acquireLock();
    if (!_dao->beginTransaction()) return _healIfDamaged();

    Changes changes = _takeChanges();
    // Files change only once the index says so: until then every row names the file it had.
    const std::vector<std::string> deleted = _deleteMissing(changes);
    const std::vector<Placement> placements = _storeConfirmed(changes);
    _storeAccessTimes(changes);
    if (!_dao->commitTransaction()) {
        log2Info(kCacheTag, "Rollback transaction.");
        _dao->rollbackTransaction();
        for (const auto& [key, download] : changes.confirmed) {
            CacheFileStore::Remove(download.tempPath);
        }
        return _healIfDamaged();
    }

    for (const std::string& key : deleted) {
        _files.removeKey(key);
    }
    DiskCacheEntityList unplaced;
    for (const auto& [key, download] : placements) {
        const DiskCacheItem& item = download.item;
        if (_files.place(key, download.tempPath, getFilePath(key, item.type, item.dir))) {
            _buffer.add(key, item);
        } else {
            log2Debug(kCoreTag, "File move failed");
            CacheFileStore::Remove(download.tempPath);
            unplaced.push_back({.key = key});
        }
    }
    // Were this to fail, the rows would name no file, which the next reads find out.
    if (!unplaced.empty()) _dao->deleteEntities(unplaced);
    _clearCacheIfExceedMaxSize(DiskCacheType::Normal);
    _clearCacheIfExceedMaxSize(DiskCacheType::LongTerm);
    _healIfDamaged();
}

std::vector<std::string> DiskCache::_deleteMissing(const Changes& changes) {
    std::vector<std::string> deleted;
    try {
        auto remove = _dao->prepareStatement(DiskCacheDao::DELETE_BY_KEY_QUERY);
        for (const std::string& key : changes.missing) {
            if (_dao->deleteEntity(remove, key)) {
                deleted.push_back(key);
            } else {
                log2Debug(kCoreTag, "Delete no data entry failed.");
            }
        }
    } catch (const std::exception&) {
        // The rows that were not reached stay, and miss again.
        log2Info(kCoreTag, "No Data entry cleanup failed");
    }
    return deleted;
}

std::vector<DiskCache::Placement> DiskCache::_storeConfirmed(Changes& changes) {
    std::vector<Placement> placements;
    auto insert = _dao->prepareStatement(DiskCacheDao::INSERT_OR_REPLACE_QUERY);
    for (auto& [key, download] : changes.confirmed) {
        try {
            if (!io::file::File::IsExist(download.tempPath)) {
                log2Debug(kCoreTag, "Cache temp file not exist.");
                continue;
            }
            download.item.dir = CacheFileStore::NextLocation(download.item.type);
            if (_dao->insertOrUpdate(insert, key, download.item)) {
                placements.push_back({key, download});
                continue;
            }
            log2Info(kCacheTag, "Insert or update cache failed.");
        } catch (const std::exception&) {
            log2Info(kCacheTag, "Cache confirm failed");
        }
        CacheFileStore::Remove(download.tempPath);
    }
    return placements;
}

void DiskCache::_storeAccessTimes(const Changes& changes) {
    auto update = _dao->prepareStatement(DiskCacheDao::UPDATE_ACCESS_TIME_QUERY);
    for (const auto& [key, item] : changes.accessed) {
        if (!_dao->updateAccessTime(update, key, item.atime)) {
            log2Info(kCacheTag, "Update access time failed.");
        }
        if (!_buffer.updateAccessTime(key, item.atime)) _buffer.add(key, item);
    }
}

void DiskCache::_healIfDamaged() {
    const auto databaseLock = _dao->acquireLock();
    if (_dao->rebuildIfDamaged()) _forgetStoredFiles();
}

void DiskCache::_forgetStoredFiles() {
    {
        const std::scoped_lock lock(_changesMutex);
        _changes.accessed.clear();
        _changes.missing.clear();
    }
    _buffer.clear();
    _files.clearStored();
}

void DiskCache::_makeRoomIfShortOfSpace(std::uint64_t written) {
    const std::optional<std::uintmax_t> available = _freeSpace(_cacheDirectory);
    if (!available || *available >= kMinFreeBytes) return;

    // Short of space the cache stops growing: each body written gives back the oldest entries
    // that together take as many bytes, and no more, so that what it holds stays useful.
    log2Info(kCacheTag, "Free space : %lu bytes. Reduce cache size.",
             static_cast<unsigned long>(*available));
    const auto databaseLock = _dao->acquireLock();
    std::uint64_t givenBack = 0;
    DiskCacheEntityList oldest;
    while (givenBack < written) {
        const DiskCacheEntityList next = _dao->selectCleaningList(
            static_cast<int>(oldest.size()), kRowsOfOneLook, DiskCacheType::Normal);
        if (next.empty()) break;
        for (const DiskCacheEntity& entity : next) {
            if (givenBack >= written) break;
            givenBack += BytesOf(entity, getFilePath(entity.key, entity.type, entity.dir));
            oldest.push_back(entity);
        }
    }
    _giveBack(oldest);
}

void DiskCache::_clearCacheIfExceedMaxSize(DiskCacheType type) {
    const int usualMaximum = type == DiskCacheType::LongTerm ? kMaxLongTermRows : kMaxNormalRows;
    const int maximum = _compact ? kMaxCompactRows : usualMaximum;
    if (_dao->getCacheEntitiesCount(type) > maximum) {
        _reduceCacheData(static_cast<int>(kReductionAtCap * static_cast<float>(maximum)), type);
    }
}

void DiskCache::_reduceCacheData(int count, DiskCacheType type) {
    const auto databaseLock = _dao->acquireLock();
    _giveBack(_dao->selectCleaningList(0, count, type));
}

void DiskCache::_giveBack(const DiskCacheEntityList& oldest) {
    if (oldest.empty()) return;
    log2Info(kCoreTag, "Reduce disk cache");
    for (const DiskCacheEntity& entity : oldest) {
        CacheFileStore::Remove(getFilePath(entity.key, entity.type, entity.dir));
    }
    _dao->deleteEntities(oldest);
}

DiskCache::Changes DiskCache::_takeChanges() {
    const std::scoped_lock lock(_changesMutex);
    return std::exchange(_changes, {});
}

}  // namespace zarvo::base::cache
