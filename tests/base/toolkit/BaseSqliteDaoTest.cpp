/*
 * Runs a small notes database in a temporary folder through opening, closing, damage, an
 * unfinished statement and copying from a prepared folder. The tests judge the outcome by return
 * values, by files on disk and by captured log lines. Queries run on the connection that
 * initializeDb() opens, so that call has to succeed first.
 */
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "zarvo/base/toolkit/BaseSqliteDao.h"

namespace zarvo::base::toolkit {
namespace {

class NotesDao : public BaseSqliteDao {
public:
    explicit NotesDao(const std::string& directory) {
        setDbDirectory(directory);
        setDbFileName("notes.db");
    }

    sqlite3* connection() const { return _db; }
    bool copyOver() { return _createCopyOfDatabase(/*overwrite=*/true); }

    /// The first column of the last row, or "failed".
    std::string query(const char* sql) {
        // Each row overwrites the last one, and a statement that yields no rows leaves this empty.
        std::string value;
        const auto keep = [](void* out, int, char** row, char**) {
            *static_cast<std::string*>(out) = row[0];
            return 0;
        };
        return sqlite3_exec(_db, sql, keep, &value, nullptr) == SQLITE_OK ? value : "failed";
    }

private:
    // CREATE TABLE yields no rows, so success is the empty answer and an error the non-empty
    // "failed".
    bool _createTable() override { return query("CREATE TABLE IF NOT EXISTS notes(text)").empty(); }
};

class SqliteDao : public testing::Test {
protected:
    // Declared before dao, whose initializer asks it for a path. Members are destroyed in reverse,
    // so the DAO also goes before its folder.
    test::TempFolder folder;
    test::LogCapture log;
    NotesDao dao{folder.path("a/b")};
};

TEST_F(SqliteDao, CreatesItsFolderAndOpensInWalMode) {
    ASSERT_TRUE(dao.initializeDb());
    EXPECT_EQ(dao.getDbPath(), folder.path("a/b/notes.db"));
    EXPECT_EQ(dao.query("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(dao.query("SELECT count(*) FROM notes"), "0");

    EXPECT_TRUE(dao.close());
    // Closing a closed database succeeds but logs nothing more, hence the count of 1 below.
    EXPECT_TRUE(dao.close());
    EXPECT_EQ(log.count("Db closed"), 1);
}

TEST_F(SqliteDao, LeavesOtherConnectionsThreadSafe) {
    ASSERT_TRUE(dao.initializeDb());
    // SQLite gives no mutex for a connection opened without its own locking.
    EXPECT_EQ(sqlite3_db_mutex(dao.connection()), nullptr);

    sqlite3* hosts = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &hosts), SQLITE_OK);
    // A plain open still gets a mutex, so the DAO's choice holds for its own connection and not
    // for the whole process.
    EXPECT_NE(sqlite3_db_mutex(hosts), nullptr);
    sqlite3_close(hosts);
}

TEST_F(SqliteDao, TellsDamageFromOtherReasonsNotToOpenAndCanTryAgain) {
    const std::string path = folder.path("a/b/notes.db");
    const std::function<void()> damages[] = {
        [&] { std::filesystem::create_directories(path); },
        [&] { folder.write("a/b/notes.db", std::string(200, 'x')); },
    };
    for (const auto& makeDamage : damages) {
        makeDamage();
        EXPECT_FALSE(dao.initializeDb());
        EXPECT_EQ(dao.connection(), nullptr);
        EXPECT_TRUE(dao.isDamaged());
        // Whoever replaces the damaged file reports it.
        EXPECT_FALSE(log.contains("Failed to open disk cache db"));
        // Clears the folder as well as the file, after which the same DAO must open and drop its
        // damaged state.
        std::filesystem::remove_all(path);
        EXPECT_TRUE(dao.initializeDb());
        EXPECT_FALSE(dao.isDamaged());
        dao.close();
    }

    // A plain file stands where a folder is needed. The path is at fault and not a database, so
    // this does not count as damage.
    NotesDao unreachable(folder.write("a/file", "x") + "/c");
    EXPECT_FALSE(unreachable.initializeDb());
    EXPECT_FALSE(unreachable.isDamaged());
    EXPECT_TRUE(log.contains("Failed to open disk cache db[0]: message='unable to open"));
}

TEST_F(SqliteDao, BusyConnectionClosesWithItsLastStatement) {
    ASSERT_TRUE(dao.initializeDb());
    sqlite3_stmt* statement = nullptr;
    // Preparing is enough to keep the connection busy; the statement is not stepped.
    sqlite3_prepare_v2(dao.connection(), "SELECT * FROM notes", -1, &statement, nullptr);

    EXPECT_FALSE(dao.close());
    EXPECT_TRUE(log.contains("DB is currently busy. It will be closed later[0]"));
    EXPECT_TRUE(std::filesystem::exists(folder.path("a/b/notes.db-wal")));
    // Finalizing the last statement completes the postponed close, and SQLite then removes the
    // write-ahead file.
    sqlite3_finalize(statement);
    EXPECT_FALSE(std::filesystem::exists(folder.path("a/b/notes.db-wal")));
}

TEST_F(SqliteDao, CopiesThePreparedDatabaseOnlyWhenThereIsNone) {
    {
        // The inner scope ends this DAO before its file is copied.
        NotesDao prepared(folder.path("bundle"));
        ASSERT_TRUE(prepared.initializeDb());
        prepared.query("INSERT INTO notes VALUES('prepared')");
    }
    dao.setUseBundle(true);
    EXPECT_FALSE(dao.initializeDb());
    EXPECT_TRUE(log.contains("resourceDirectory is empty"));

    dao.setResourceDirectory(folder.path("bundle"));
    ASSERT_TRUE(dao.initializeDb());
    // The edit outlives a reopen only if the existing file is kept and not copied over again.
    dao.query("UPDATE notes SET text = text || ', edited'");
    dao.close();
    ASSERT_TRUE(dao.initializeDb());
    EXPECT_EQ(dao.query("SELECT text FROM notes"), "prepared, edited");

    dao.close();
    EXPECT_TRUE(dao.copyOver());
    ASSERT_TRUE(dao.initializeDb());
    EXPECT_EQ(dao.query("SELECT text FROM notes"), "prepared");
}

}  // namespace
}  // namespace zarvo::base::toolkit
