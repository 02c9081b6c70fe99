/*
 * Opens and closes one SQLite connection and remembers whether its file has proved damaged.
 * initializeDb prepares the directory, may put a bundled copy in place, and then runs _open and
 * the derived class's _createTable, stopping at the first of these three that fails. Result codes
 * pass through _check, which sets the damage flag; the logging helpers stay silent for such codes,
 * and the next real opening clears the flag.
 */
#include "zarvo/base/toolkit/BaseSqliteDao.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "zarvo/base/io/file/File.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/common/StringUtils.h"

namespace zarvo::base::toolkit {

using common::kCoreTag;
using common::StringUtils;
using io::file::File;

BaseSqliteDao::~BaseSqliteDao() {
    // The derived part is already gone here, so an override of _close() is not reached; a derived
    // class with statements to finalise has to do so in its own destructor.
    BaseSqliteDao::_close();
}

std::string BaseSqliteDao::getDbPath() const {
    // While open, this stays the path that was opened, even if the setters have since named
    // another.
    if (_isOpen) return _dbPath;
    if (_dbDirectory.empty() || _dbFileName.empty()) return {};
    return StringUtils::StringByAppendingPathComponent(_dbDirectory, _dbFileName);
}

bool BaseSqliteDao::initializeDb() {
    _checkDBPath();  // If it fails, so does what follows.
    // The copy has to come before _open(), which creates a missing file; that empty file would
    // then count as the existing database.
    if (_useBundle && !_createCopyOfDatabase(/*overwrite=*/false)) return false;
    return _open() && _createTable();
}

bool BaseSqliteDao::close() {
    return _close();
}

bool BaseSqliteDao::IsDamage(int code) {
    // Extended codes keep the primary code in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

int BaseSqliteDao::_check(int code) {
    if (IsDamage(code)) _damaged = true;
    return code;
}

bool BaseSqliteDao::_open() {
    if (_isOpen) return true;
    _dbPath = StringUtils::StringByAppendingPathComponent(_dbDirectory, _dbFileName);
    _damaged = false;

    // A directory, a pipe or a device is never a database, and opening a pipe would block.
    std::error_code error;
    // A missing file is no obstacle: exists() is false for it, and SQLite creates it below.
    const auto status = std::filesystem::status(_dbPath, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        _damaged = true;
        return false;
    }

    // Only this connection goes without a mutex: the host may use SQLite too, on any thread.
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int result = sqlite3_open_v2(_dbPath.c_str(), &_db, kFlags, nullptr);
    if (result == SQLITE_OK) {
        // SQLite puts off reading the file until a statement needs it, so a file that is no
        // database shows up here rather than at the opening.
        result = sqlite3_exec(_db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
    }
    _isOpen = result == SQLITE_OK;
    if (_isOpen) {
        common::log2Info("BASE", "DiskCache db(%s) opened.", common::LogText(_dbPath).c_str());
        _unopenedPath.clear();
    } else {
        // The line gives no code: SQLite's message names the cause.
        if (!IsDamage(_check(result)) && std::exchange(_unopenedPath, _dbPath) != _dbPath) {
            // Reached at the first failure for a path; a repeat finds the same path stored and
            // stays quiet. The message is read from the handle, so this precedes the closing.
            _logError("Failed to open disk cache db", 0);
        }
        // A failed opening can still leave a handle that must be released; closing null does
        // nothing.
        sqlite3_close(std::exchange(_db, nullptr));
    }
    return _isOpen;
}

bool BaseSqliteDao::_close() {
    if (!_isOpen) return true;

    // With unfinalised statements this returns SQLITE_BUSY and leaves the handle valid, so the
    // message can still be read from it.
    const int result = sqlite3_close(_db);
    if (result == SQLITE_OK) {
        common::log2Info(kCoreTag, "Db closed");
    } else {
        _logError(result == SQLITE_BUSY ? "DB is currently busy. It will be closed later"
                                        : "failed to close db",
                  0);
        // SQLite finishes closing when the last statement is finalised.
        sqlite3_close_v2(_db);
    }
    // The handle is given up on failure too: after a false result the object is closed all the
    // same and can be opened again.
    _db = nullptr;
    _isOpen = false;
    return result == SQLITE_OK;
}

bool BaseSqliteDao::_createCopyOfDatabase(bool overwrite) {
    const std::string path = getDbPath();
    if (File::IsExist(path)) {
        if (!overwrite) return true;
        if (!File::DeleteFile(path)) return false;
    }
    if (_resourceDirectory.empty()) {
        common::log2Error(kCoreTag, "resourceDirectory is empty");
        return false;
    }
    return File::CopyFile(
        StringUtils::StringByAppendingPathComponent(_resourceDirectory, _dbFileName), path);
}

bool BaseSqliteDao::_checkDBPath() {
    return File::IsExist(_dbDirectory) || File::CreateDirectory(_dbDirectory, /*recursive=*/true);
}

void BaseSqliteDao::_logError(const char* what, int code) {
    if (IsDamage(_check(code))) return;
    common::log2Error(kCoreTag, "%s[%d]: message='%s'.", what, code, sqlite3_errmsg(_db));
}

void BaseSqliteDao::_logErrorOnPrepareStatement(int code) {
    if (IsDamage(_check(code))) return;
    common::log2Error(kCoreTag, "failed to prepare statement(%d). [%s]", code, sqlite3_errmsg(_db));
}

}  // namespace zarvo::base::toolkit
