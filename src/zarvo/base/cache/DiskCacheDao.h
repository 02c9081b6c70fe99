#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "zarvo/base/cache/DiskCacheEntity.h"
#include "zarvo/base/cache/DiskCacheItem.h"
#include "zarvo/base/cache/SqliteStatement.h"
#include "zarvo/base/toolkit/BaseSqliteDao.h"

namespace zarvo::base::cache {

/// The disk cache's index: one row for each cached body. All disk caches of the process share one
/// instance, which any thread may use. While it is closed every operation gives its failure value.
class DiskCacheDao final : public toolkit::BaseSqliteDao {
public:
    using Rows = std::vector<std::pair<std::string, DiskCacheItem>>;

    static constexpr const char* INSERT_OR_REPLACE_QUERY =
        "INSERT OR REPLACE INTO cache_response (key, dir, size, atime, ctime, type, maxage, "
        "checksum) VALUES(?, ?, ?, ?, ?, ?, ?, ?);";
    static constexpr const char* UPDATE_ACCESS_TIME_QUERY =
        "UPDATE cache_response SET atime=? WHERE key=?;";
    static constexpr const char* DELETE_BY_KEY_QUERY = "DELETE FROM cache_response WHERE key=?;";

    /// The live instance, or a new one if nobody holds one.
    [[nodiscard]] static std::shared_ptr<DiskCacheDao> GetInstance();

    /// Closes the database and empties the temporary directory.
    ~DiskCacheDao() override;

    /// A file that SQLite finds damaged, or that is no database, is moved aside to
    /// "cache.db.damaged" and a new, empty index takes its place.
    bool initializeDb() override;
    bool close() override;
    void setTempDirectory(std::string directory);

    /// Replaces the index with a new, empty one, as `initializeDb` does, when SQLite has found it
    /// damaged since it was opened. True when it did. Called where no statement is prepared.
    bool rebuildIfDamaged();
    /// Whether the index was made anew, without the rows of an earlier one, since the last call.
    /// The files that those rows named are then unknown.
    [[nodiscard]] bool takeRebuilt() { return std::exchange(_rebuilt, false); }

    /// The lock is recursive. It must be held for the base's setters, from the beginning of a
    /// transaction to its end, and for the life of a prepared statement.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> acquireLock() {
        return std::unique_lock(_mutex);
    }

    bool beginTransaction();
    bool commitTransaction();
    bool rollbackTransaction();

    [[nodiscard]] SqliteStatement prepareStatement(const char* query);
    /// Each of these takes a statement prepared from the matching query above.
    /// The size and checksum are the item's.
    bool insertOrUpdate(SqliteStatement& statement, const std::string& key,
                        const DiskCacheItem& item);
    bool updateAccessTime(SqliteStatement& statement, const std::string& key, std::int64_t atime);
    bool deleteEntity(SqliteStatement& statement, const std::string& key);

    [[nodiscard]] std::optional<DiskCacheItem> selectByKey(const std::string& key);
    [[nodiscard]] bool isExist(const std::string& key);
    /// The row's size; 0 without a row, -1 on failure.
    [[nodiscard]] int checkByKey(const std::string& key);
    /// -1 on failure.
    [[nodiscard]] int getCacheEntitiesCount(DiskCacheType type);
    /// Rows of the type, the least recently accessed first.
    [[nodiscard]] DiskCacheEntityList selectCleaningList(int offset, int count, DiskCacheType type);
    /// The most recently accessed ordinary rows, the newest last.
    [[nodiscard]] Rows selectFillBufferList(int count);

    // These are transactions of their own.

    /// The new row's id; 0 on failure, as when the key is taken.
    std::int64_t insertEntity(const std::string& key, const DiskCacheItem& item, int size);
    bool updateEntity(const std::string& key, const DiskCacheItem& item, int size);
    bool updateEntitySize(const std::string& key, int size);
    /// Deletes all of the rows or none.
    bool deleteEntities(const DiskCacheEntityList& entities);
    /// Deletes every row of the type.
    bool deleteEntitiesOfType(DiskCacheType type);
    void invalidateAllEntries();

protected:
    bool _createTable() override;

private:
    bool _createSchema();
    bool _migrate();
    bool _moveAside();
    int _execute(const char* statement);
    bool _isDone(int result, const char* failure);

    std::recursive_mutex _mutex;
    std::string _tempDirectory;
    bool _rebuilt = false;
};

}  // namespace zarvo::base::cache
