/*
 * Keeps the cache index in one SQLite table, `cache_response`, next to a table that holds the
 * schema version. `_createTable` decides whether an index on disk is kept, migrated or built anew,
 * and a damaged file is closed, moved aside and replaced. The lookups and single changes take the
 * recursive lock, prepare a statement, run it and turn SQLite's result code into their return
 * value. The transaction calls, `prepareStatement` and the methods that are handed a statement
 * take no lock, so a batch must hold `acquireLock` from its beginning to its commit or rollback.
 */
#include "zarvo/base/cache/DiskCacheDao.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sqlite3.h>

#include "zarvo/base/io/file/File.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::base::cache {
namespace {

using common::kCoreTag;
using common::log2Error;
using common::log2Info;

/// Version 4 added the checksum of each body. Version 3 rows read as bodies of unknown size.
constexpr int kSchemaVersion = 4;
// The one older version whose rows survive: `_migrate` adds the missing column. Any other number
// that is not current makes `_createTable` drop both tables.
constexpr int kUncheckedSchemaVersion = 3;
constexpr const char* kDamagedSuffix = ".damaged";

constexpr const char* CHECK_TABLE =
    "SELECT name FROM sqlite_master WHERE type='table' AND name='cache_response';";
constexpr const char* CHECK_TABLE_SCHEME_VERSION =
    "SELECT schema_version FROM cache_schema_version;";
constexpr const char* BEGIN_TRANSACTION = "BEGIN;";
constexpr const char* COMMIT_TRANSACTION = "COMMIT;";
constexpr const char* ROLLBACK_TRANSACTION = "ROLLBACK;";
// Hands free pages back to the file system. It has an effect only in a file whose auto-vacuum is
// incremental, which the first schema step sets.
constexpr const char* INCREMENTAL_VACUUME = "PRAGMA incremental_vacuum;";
constexpr const char* CHECK_BY_KEY_QUERY = "SELECT size FROM cache_response WHERE key=?;";
constexpr const char* IS_EXIST_QUERY = "SELECT count(*) FROM cache_response WHERE key=?;";
constexpr const char* SELECT_BY_KEY_QUERY =
    "SELECT atime, ctime, maxage, type, dir, size, checksum FROM cache_response WHERE key=?;";
constexpr const char* ENTITYCOUNT_QUERY = "SELECT count(*) FROM cache_response where type=?;";
// In `LIMIT ?, ?` the first value is the offset and the second the count. `selectCleaningList`
// reads the columns by position, so their order here is fixed.
constexpr const char* CLEANINGLIST_QUERY =
    "SELECT key, dir, size, atime, ctime, type FROM cache_response where type=? "
    "ORDER BY atime LIMIT ?, ?;";
constexpr const char* FILL_BUFFER_QUERY =
    "SELECT key, ctime, atime, maxage, dir, size, checksum from cache_response where type=? "
    "ORDER BY atime DESC LIMIT ?, ?;";
// `RunInsert` binds by position, so this column order must stay the same as in
// `INSERT_OR_REPLACE_QUERY`.
constexpr const char* INSERT_QUERY =
    "INSERT INTO cache_response (key, dir, size, atime, ctime, type, maxage, checksum) "
    "VALUES(?, ?, ?, ?, ?, ?, ?, ?);";
constexpr const char* UPDATE_QUERY =
    "UPDATE cache_response SET dir=?, size=?, atime=?, ctime=?, maxage=? WHERE key=?;";
constexpr const char* UPDATE_SIZE_QUERY = "UPDATE cache_response SET size=? WHERE key=?;";
constexpr const char* INVALIDATE_QUERY = "DELETE FROM cache_response;";
constexpr const char* DELETE_BY_TYPE_QUERY = "DELETE FROM cache_response WHERE type=?;";
constexpr const char* CHECK_CHECKSUM_COLUMN = "SELECT checksum FROM cache_response LIMIT 0;";
constexpr const char* ADD_CHECKSUM_COLUMN =
    "ALTER TABLE cache_response ADD COLUMN checksum INTEGER NOT NULL DEFAULT 0;";
// The 4 is written out here and in the schema steps, and must change together with
// `kSchemaVersion`. With the constant alone raised to 5, a new index would still be marked 4, and
// the next opening, finding neither 5 nor 3, would drop its rows, and so on at each opening.
constexpr const char* SET_SCHEMA_VERSION =
    "DELETE FROM cache_schema_version; INSERT INTO cache_schema_version values (4);";

// The steps run in the order of the array, not of their numbers: 3, 0, 1, 2, 4 and so on. A number
// is only a label.
struct SchemaStep {
    int number;  ///< Names the statement in the error log.
    const char* statement;
};

// Auto-vacuum can be switched on only outside a transaction and, once the write-ahead log has
// given the file its first page, only by rebuilding the file.
constexpr SchemaStep kSchemaSteps[] = {
    {3, "PRAGMA auto_vacuum = incremental; VACUUM;"},
    {0, BEGIN_TRANSACTION},
    {1, "DROP TABLE IF EXISTS cache_schema_version;"},
    {2, "DROP TABLE IF EXISTS cache_response;"},
    {4, "PRAGMA encoding = \"UTF-8\";"},
    {5, "CREATE TABLE cache_schema_version(schema_version INTEGER);"},
    {6, "INSERT INTO cache_schema_version values (4);"},
    {7, "CREATE TABLE cache_response ( key TEXT PRIMARY KEY NOT NULL UNIQUE, "
        "dir TEXT NOT NULL DEFAULT '', size INTEGER NOT NULL DEFAULT 0, "
        "atime INTEGER NOT NULL DEFAULT 0, ctime INTEGER NOT NULL DEFAULT 0, "
        "type INTEGER NOT NULL DEFAULT 0,maxage INTEGER NOT NULL DEFAULT 0, "
        "checksum INTEGER NOT NULL DEFAULT 0);"},
    {8, COMMIT_TRANSACTION},
};

// The enumerator's numeric value is what the `type` column stores and what `selectByKey` casts
// back, so renumbering the enumerators would give existing rows another type.
constexpr int Column(DiskCacheType type) {
    return static_cast<int>(type);
}

// The size is a separate argument because `insertEntity` takes it from its caller, while
// `insertOrUpdate` passes the item's own.
int RunInsert(SqliteStatement& statement, const std::string& key, const DiskCacheItem& item,
              std::int64_t size) {
    // The checksum is widened to 64 bits, so that one above the signed 32-bit range is stored as a
    // positive number: 4000000000 stays 4000000000, and `ReadCheck` narrows it back without loss.
    return statement.run(key, item.dir, size, item.atime, item.ctime, Column(item.type),
                         item.maxage, std::int64_t{item.checksum});
}

/// The size and checksum of a row, which the columns at `first` and after it hold.
void ReadCheck(const SqliteStatement& row, int first, DiskCacheItem& item) {
    // The two columns must be neighbours in the query, size first. Both callers pass 5, so size is
    // read from column 5 and checksum from column 6.
    item.size = static_cast<std::uint32_t>(row.integer(first));
    item.checksum = static_cast<std::uint32_t>(row.integer(first + 1));
}

// Errors are dropped, and a path that does not exist is not one. `_moveAside` learns the outcome
// by checking afterwards whether the database path still exists.
void RemoveAll(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

}  // namespace

std::shared_ptr<DiskCacheDao> DiskCacheDao::GetInstance() {
    static std::mutex mutex;
    // A weak reference does not keep the index open: when the last holder lets go, the destructor
    // closes the database, and a later call makes a new instance, which has to be initialized
    // again.
    static std::weak_ptr<DiskCacheDao> live;

    const std::scoped_lock lock(mutex);
    auto instance = live.lock();
    if (!instance) live = instance = std::make_shared<DiskCacheDao>();
    return instance;
}

DiskCacheDao::~DiskCacheDao() {
    // An instance that is not open leaves the temporary directory alone.
    if (!_isOpen) return;
    close();
    io::file::File::ClearDirectory(_tempDirectory);
}

bool DiskCacheDao::initializeDb() {
    const auto lock = acquireLock();
    if (BaseSqliteDao::initializeDb()) return true;
    // Only damage earns a second attempt. After any other failure the file stays where it is, so
    // its rows are still there for a later opening.
    if (!isDamaged()) return false;
    // The connection must be closed before the file under it is renamed.
    _close();
    return _moveAside() && BaseSqliteDao::initializeDb();
}

bool DiskCacheDao::rebuildIfDamaged() {
    const auto lock = acquireLock();
    if (!isDamaged() || !_isOpen) return false;
    _close();
    const bool moved = _moveAside();
    if (moved) BaseSqliteDao::initializeDb();
    // The return value already tells this caller that the index is new, so the flag is cleared and
    // `takeRebuilt` does not report the same rebuild twice.
    _rebuilt = false;
    return moved;
}

bool DiskCacheDao::close() {
    const auto lock = acquireLock();
    const bool closed = _close();
    log2Info("DiskCache", "DiskCache db closed.");
    return closed;
}

void DiskCacheDao::setTempDirectory(std::string directory) {
    const auto lock = acquireLock();
    _tempDirectory = std::move(directory);
}

// SQLite does not nest transactions: a `BEGIN` inside an open one fails, and this returns false
// while the outer transaction stays open.
bool DiskCacheDao::beginTransaction() {
    if (!_isOpen) {
        common::log2Debug(kCoreTag, "Failed to begin transaction! [not opened]");
        return false;
    }
    const int result = _execute(BEGIN_TRANSACTION);
    if (result != SQLITE_OK) {
        common::log2Debug(kCoreTag, "Failed to begin transaction! [%s//%d]", sqlite3_errmsg(_db),
                          result);
    }
    return result == SQLITE_OK;
}

bool DiskCacheDao::commitTransaction() {
    if (!_isOpen) {
        log2Error(kCoreTag, "Failed to commit transaction! [not opened]");
        return false;
    }
    const int result = _execute(COMMIT_TRANSACTION);
    if (result != SQLITE_OK) {
        log2Error(kCoreTag, "Failed to commit transaction! [%s//%d]", sqlite3_errmsg(_db), result);
    }
    return result == SQLITE_OK;
}

bool DiskCacheDao::rollbackTransaction() {
    if (!_isOpen) {
        log2Error(kCoreTag, "Failed to rollback transaction! [not opened]");
        return false;
    }
    const int result = _execute(ROLLBACK_TRANSACTION);
    if (result != SQLITE_OK) {
        log2Error(kCoreTag, "Failed to rollback transaction! [%s//%d]", sqlite3_errmsg(_db),
                  result);
    }
    return result == SQLITE_OK;
}

// A closed index or a query that does not compile gives a statement without a handle, which tests
// as false. Callers either test it or treat any result other than a row or completion as failure.
SqliteStatement DiskCacheDao::prepareStatement(const char* query) {
    sqlite3_stmt* handle = nullptr;
    if (_isOpen) {
        const int result = _check(sqlite3_prepare_v2(_db, query, -1, &handle, nullptr));
        if (result != SQLITE_OK) _logErrorOnPrepareStatement(result);
    }
    return SqliteStatement(handle);
}

bool DiskCacheDao::insertOrUpdate(SqliteStatement& statement, const std::string& key,
                                  const DiskCacheItem& item) {
    return statement && _isDone(RunInsert(statement, key, item, item.size), "Failed to insert");
}

// An empty key is refused before anything runs. A key without a row still gives true, since an
// `UPDATE` that matches nothing completes normally.
bool DiskCacheDao::updateAccessTime(SqliteStatement& statement, const std::string& key,
                                    std::int64_t atime) {
    return statement && !key.empty() &&
           _isDone(statement.run(atime, key), "failed to update access time");
}

bool DiskCacheDao::deleteEntity(SqliteStatement& statement, const std::string& key) {
    return statement && _isDone(statement.run(key), "failed to delete");
}

std::optional<DiskCacheItem> DiskCacheDao::selectByKey(const std::string& key) {
    const auto lock = acquireLock();
    auto row = prepareStatement(SELECT_BY_KEY_QUERY);
    // A missing row and a failed read both come back as no item.
    if (_check(row.run(key)) != SQLITE_ROW) return std::nullopt;
    // The fields follow the order in which the struct declares them, as designated initializers
    // must, while the numbers follow the query. That is why `ctime` reads column 1 and `atime`
    // column 0.
    DiskCacheItem item{.ctime = row.integer(1),
                       .atime = row.integer(0),
                       .maxage = row.integer(2),
                       .type = static_cast<DiskCacheType>(row.integer(3)),
                       .dir = row.text(4)};
    ReadCheck(row, 5, item);
    return item;
}

bool DiskCacheDao::isExist(const std::string& key) {
    const auto lock = acquireLock();
    auto row = prepareStatement(IS_EXIST_QUERY);
    // `count(*)` yields a row even when nothing matches, so the number has to be looked at too. A
    // failed query counts as absent.
    return row.run(key) == SQLITE_ROW && row.integer(0) > 0;
}

int DiskCacheDao::checkByKey(const std::string& key) {
    const auto lock = acquireLock();
    auto row = prepareStatement(CHECK_BY_KEY_QUERY);
    if (!row) return -1;
    // A row whose stored size is 0 cannot be told from a missing row here; `isExist` can tell them
    // apart.
    return row.run(key) == SQLITE_ROW ? static_cast<int>(row.integer(0)) : 0;
}

int DiskCacheDao::getCacheEntitiesCount(DiskCacheType type) {
    const auto lock = acquireLock();
    auto row = prepareStatement(ENTITYCOUNT_QUERY);
    return _check(row.run(Column(type))) == SQLITE_ROW ? static_cast<int>(row.integer(0)) : -1;
}

DiskCacheEntityList DiskCacheDao::selectCleaningList(int offset, int count, DiskCacheType type) {
    const auto lock = acquireLock();
    DiskCacheEntityList entities;
    auto row = prepareStatement(CLEANINGLIST_QUERY);
    // `run` binds the values and gives the first row, `step` each further one. With access times
    // 10, 20, 30 and 40, offset 0 and count 3 give 10, 20 and 30. An error midway ends the loop,
    // and the rows read so far are returned.
    for (int result = row.run(Column(type), offset, count); _check(result) == SQLITE_ROW;
         result = row.step()) {
        entities.push_back({.key = row.text(0),
                            .dir = row.text(1),
                            .type = static_cast<DiskCacheType>(row.integer(5)),
                            .size = static_cast<std::uint64_t>(row.integer(2)),
                            .atime = row.integer(3),
                            .ctime = row.integer(4)});
    }
    return entities;
}

DiskCacheDao::Rows DiskCacheDao::selectFillBufferList(int count) {
    const auto lock = acquireLock();
    Rows rows;
    auto row = prepareStatement(FILL_BUFFER_QUERY);
    for (int result = row.run(Column(DiskCacheType::Normal), 0, count);
         _check(result) == SQLITE_ROW; result = row.step()) {
        // The type is not among the columns read, because the query asks for ordinary rows only;
        // the item keeps its default.
        auto& [key, item] = rows.emplace_back(row.text(0), DiskCacheItem{.ctime = row.integer(1),
                                                                         .atime = row.integer(2),
                                                                         .maxage = row.integer(3),
                                                                         .dir = row.text(4)});
        ReadCheck(row, 5, item);
    }
    // The query must sort newest first for the limit to keep the newest rows. With access times 10
    // to 40 and a count of 3 it gives 40, 30, 20, which is turned into 20, 30, 40.
    std::ranges::reverse(rows);
    return rows;
}

std::int64_t DiskCacheDao::insertEntity(const std::string& key, const DiskCacheItem& item,
                                        int size) {
    const auto lock = acquireLock();
    auto insert = prepareStatement(INSERT_QUERY);
    if (!insert || !_isDone(RunInsert(insert, key, item, size), "failed to insert")) return 0;
    // SQLite keeps this id per connection, so the lock must still be held, or another thread's
    // insert could change it. After a failed insert it would be the id of an earlier row, hence
    // the 0 above.
    return sqlite3_last_insert_rowid(_db);
}

// The row's type and checksum stay as stored. A key without a row also gives true.
bool DiskCacheDao::updateEntity(const std::string& key, const DiskCacheItem& item, int size) {
    const auto lock = acquireLock();
    auto update = prepareStatement(UPDATE_QUERY);
    return _check(update.run(item.dir, size, item.atime, item.ctime, item.maxage, key)) ==
           SQLITE_DONE;
}

bool DiskCacheDao::updateEntitySize(const std::string& key, int size) {
    const auto lock = acquireLock();
    auto update = prepareStatement(UPDATE_SIZE_QUERY);
    return update && _isDone(update.run(size, key), "failed to update");
}

// Opens its own transaction, so it fails when called inside another one. An empty list succeeds
// without deleting anything.
bool DiskCacheDao::deleteEntities(const DiskCacheEntityList& entities) {
    const auto lock = acquireLock();
    if (!beginTransaction()) return false;

    auto remove = prepareStatement(DELETE_BY_KEY_QUERY);
    const auto removed = [&](const DiskCacheEntity& row) { return deleteEntity(remove, row.key); };
    // `all_of` stops at the first row that fails, and the commit is reached only when all went
    // well. A commit that fails, for example because the database is busy, can leave the
    // transaction open, so that case is rolled back too.
    if (!remove || !std::ranges::all_of(entities, removed) || !commitTransaction()) {
        rollbackTransaction();
        return false;
    }
    // Runs after the commit, and its result is ignored: the rows are gone even if the file does
    // not shrink.
    _execute(INCREMENTAL_VACUUME);
    return true;
}

bool DiskCacheDao::deleteEntitiesOfType(DiskCacheType type) {
    const auto lock = acquireLock();
    auto remove = prepareStatement(DELETE_BY_TYPE_QUERY);
    // Outside a transaction this single statement commits by itself, so either all rows of the
    // type go or none.
    if (!remove || !_isDone(remove.run(Column(type)), "failed to delete")) return false;
    _execute(INCREMENTAL_VACUUME);
    return true;
}

void DiskCacheDao::invalidateAllEntries() {
    const auto lock = acquireLock();
    if (_isOpen && _execute(INVALIDATE_QUERY) == SQLITE_OK) _execute(INCREMENTAL_VACUUME);
}

bool DiskCacheDao::_createTable() {
    sqlite3_stmt* handle = nullptr;
    if (const int result = sqlite3_prepare_v2(_db, CHECK_TABLE, -1, &handle, nullptr);
        result != SQLITE_OK) {
        _logError("DB check failed!", result);
        return false;
    }

    // The statement is a temporary that ends with this line, so it is no longer in progress when
    // the schema steps run `VACUUM`, which SQLite refuses while another statement is active.
    const int found = _check(SqliteStatement(handle).run());
    // Any other result is an error, not proof that the table is missing. Taking it for that would
    // lead to `_createSchema`, which drops the tables and with them rows that may be intact.
    if (found != SQLITE_ROW && found != SQLITE_DONE) return false;
    if (found == SQLITE_ROW) {
        // Declared inside this block so that it is gone before `_createSchema` drops the table it
        // reads.
        auto version = prepareStatement(CHECK_TABLE_SCHEME_VERSION);
        if (!version) return false;
        const int read = _check(version.run());
        if (read != SQLITE_ROW && read != SQLITE_DONE) return false;
        if (read == SQLITE_ROW && version.integer(0) == kSchemaVersion) return true;
        // So 4 keeps the index as it is, 3 or an empty version table migrates it, and any other
        // number, such as 2 or 5, falls through to a new schema.
        if (read == SQLITE_DONE || version.integer(0) == kUncheckedSchemaVersion) return _migrate();
    }
    // Whatever files lie beside a new index are unknown to it.
    _rebuilt = true;
    return _createSchema();
}

bool DiskCacheDao::_migrate() {
    // An empty version table has stood for the current version, whichever that was.
    sqlite3_stmt* handle = nullptr;
    // Preparing is enough, as SQLite resolves column names then; the query is never run. The
    // result code is not needed, since a missing column, normal for version 3, shows as a null
    // handle.
    sqlite3_prepare_v2(_db, CHECK_CHECKSUM_COLUMN, -1, &handle, nullptr);
    const bool hasChecksums = SqliteStatement(handle) ? true : false;
    // Checking first lets an interrupted migration be repeated: if the column was added but the
    // version not yet written, the next opening finds 3, skips the `ALTER TABLE`, which would fail
    // on an existing column, and only sets the version.
    if (!hasChecksums && _execute(ADD_CHECKSUM_COLUMN) != SQLITE_OK) return false;
    if (_execute(SET_SCHEMA_VERSION) == SQLITE_OK) return true;
    _logError("failed to migrate disk cache db", sqlite3_errcode(_db));
    return false;
}

bool DiskCacheDao::_moveAside() {
    const std::string path = getDbPath();
    const std::string aside = path + kDamagedSuffix;
    // Makes way for the rename, so at most one damaged copy is kept, the latest.
    RemoveAll(aside);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    // The journal and the shared memory belong to the old file, and would be laid over the new one.
    for (const char* companion : {"-wal", "-shm"}) {
        RemoveAll(path + companion);
    }
    if (error) {
        // What cannot be moved must still make room for a new index.
        RemoveAll(path);
    }
    const bool cleared = !std::filesystem::exists(path, error);
    const std::string outcome =
        cleared ? "moved to " + aside + ", and a new one is made" : "and it cannot be moved";
    common::log2Warn(kCoreTag, "disk cache db %s is damaged, %s", common::LogText(path).c_str(),
                     outcome.c_str());
    return cleared;
}

bool DiskCacheDao::_createSchema() {
    log2Info("BASE", "Table not exist. Create table.");
    // From `BEGIN` on, the steps succeed or fail together. If creating `cache_response` fails, the
    // rollback also undoes the two drops before it.
    for (const auto& [number, statement] : kSchemaSteps) {
        const int result = _execute(statement);
        if (result == SQLITE_OK) continue;

        // Logged before the rollback, which would replace SQLite's error message with its own.
        log2Error(kCoreTag, "runtime creation of disk cache db failed! %d [%s//%d]", number,
                  sqlite3_errmsg(_db), result);
        // If the step before `BEGIN` or `BEGIN` itself failed, there is no transaction to roll
        // back; SQLite then merely returns an error, which is ignored.
        _execute(ROLLBACK_TRANSACTION);
        _close();
        return false;
    }
    log2Info("BASE", "Table created.");
    return true;
}

// The text may hold several statements. `sqlite3_exec` runs them in turn and stops at the first
// that fails, with the earlier ones already committed unless a transaction is open. Rows they
// produce are discarded.
int DiskCacheDao::_execute(const char* statement) {
    return _check(sqlite3_exec(_db, statement, nullptr, nullptr, nullptr));
}

// For statements that return no rows. Completion says only that the statement ran: a `DELETE` or
// `UPDATE` that matched nothing counts as done as well.
bool DiskCacheDao::_isDone(int result, const char* failure) {
    if (_check(result) != SQLITE_DONE) _logError(failure, result);
    return result == SQLITE_DONE;
}

}  // namespace zarvo::base::cache
