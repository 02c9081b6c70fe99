#pragma once

#include <string>

struct sqlite3;

namespace zarvo::base::toolkit {

/// Owns one connection to one SQLite file, in write-ahead-log mode. The connection takes no locks,
/// so the owner serialises every use. Failures are logged and give false.
class BaseSqliteDao {
public:
    BaseSqliteDao() = default;
    BaseSqliteDao(const BaseSqliteDao&) = delete;
    BaseSqliteDao& operator=(const BaseSqliteDao&) = delete;
    virtual ~BaseSqliteDao();

    // The settings take effect at the next initializeDb().

    /// Whether a missing database starts as a copy of the one in the resource directory.
    void setUseBundle(bool useBundle) { _useBundle = useBundle; }
    void setDbDirectory(const std::string& directory) { _dbDirectory = directory; }
    void setDbFileName(const std::string& name) { _dbFileName = name; }
    void setResourceDirectory(const std::string& directory) { _resourceDirectory = directory; }

    [[nodiscard]] std::string getDbDirectory() const { return _dbDirectory; }
    /// The open file, or else the one that would be opened; empty if directory or name is missing.
    [[nodiscard]] std::string getDbPath() const;

    /// Makes the directory, opens the file and lets the derived class create its tables.
    virtual bool initializeDb();
    virtual bool close();

    /// Whether SQLite has said, since the file was opened, that it is damaged or no database, or
    /// the path names something other than a file.
    [[nodiscard]] bool isDamaged() const { return _damaged; }
    /// Whether a result code is one of those.
    [[nodiscard]] static bool IsDamage(int code);

protected:
    virtual bool _open();
    virtual bool _close();
    virtual bool _createTable() = 0;

    bool _createCopyOfDatabase(bool overwrite);
    bool _checkDBPath();

    /// Notes a damage that the result code reports, and gives the code back.
    int _check(int code);

    // These add the connection's current error message. A damage is noted instead: whoever
    // replaces the file reports it once.
    void _logError(const char* what, int code);
    void _logErrorOnPrepareStatement(int code);

    sqlite3* _db = nullptr;  ///< Null while closed.
    bool _isOpen = false;
    bool _damaged = false;

private:
    bool _useBundle = false;
    std::string _dbDirectory;
    std::string _dbFileName;
    std::string _resourceDirectory;
    std::string _dbPath;
    /// The file that failed to open last, whose failure has been told: trying it again each time a
    /// cache starts says nothing new.
    std::string _unopenedPath;
};

}  // namespace zarvo::base::toolkit
