/*
 * Checks the index database of the disk cache through its access object: creating and migrating
 * the schema, inserting, updating, listing and deleting rows, and the values returned once it is
 * closed. The fixture opens a new database in a temporary folder for each test, and query runs raw
 * SQL beside the access object to set up old states or look at the tables. The last test parses
 * response headers and needs no database.
 */
#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "zarvo/base/cache/DiskCacheDao.h"

namespace zarvo::base::cache {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Key;

class DiskCacheIndex : public testing::Test {
protected:
    // Directory and file name must be set before the database is initialised.
    DiskCacheIndex() {
        dao.setDbDirectory(folder.path());
        dao.setDbFileName("cache.db");
        EXPECT_TRUE(dao.initializeDb());
    }

    std::int64_t query(const char* text) {
        auto statement = dao.prepareStatement(text);
        statement.run();
        return statement.integer(0);
    }

    test::LogCapture log;
    test::TempFolder folder;
    // Declared after the folder, so it is destroyed first, while its directory still exists.
    DiskCacheDao dao;
};

TEST_F(DiskCacheIndex, NewDatabaseVacuumsIncrementally) {
    // SQLite reports 2 for incremental vacuuming, a mode that has to be chosen before the first
    // table is created.
    EXPECT_EQ(query("PRAGMA auto_vacuum;"), 2);
    EXPECT_EQ(query("SELECT schema_version FROM cache_schema_version;"), 4);
    EXPECT_TRUE(dao.takeRebuilt());
}

TEST_F(DiskCacheIndex, VersionThreeRowsMigrateAndOnlyAnotherVersionDropsThem) {
    // Puts back the table as it was without the checksum column, holding one row.
    const char* withoutChecksums[] = {
        "DROP TABLE cache_response;",
        "CREATE TABLE cache_response ( key TEXT PRIMARY KEY NOT NULL UNIQUE, dir TEXT NOT NULL "
        "DEFAULT '', size INTEGER NOT NULL DEFAULT 0, atime INTEGER NOT NULL DEFAULT 0, ctime "
        "INTEGER NOT NULL DEFAULT 0, type INTEGER NOT NULL DEFAULT 0,maxage INTEGER NOT NULL "
        "DEFAULT 0);",
        "INSERT INTO cache_response (key, size) VALUES ('/a', 0);",
    };
    // Version 2 costs the rows; version 3, or no version at all, keeps them.
    const std::pair<const char*, bool> cases[] = {
        {"UPDATE cache_schema_version SET schema_version = 2;", false},
        {"UPDATE cache_schema_version SET schema_version = 3;", true},
        {"DELETE FROM cache_schema_version;", true},
    };
    for (const auto& [change, survives] : cases) {
        for (const char* statement : withoutChecksums) {
            query(statement);
        }
        query(change);
        dao.close();
        // Reading the mark clears it, so the check below sees only what the next opening did.
        static_cast<void>(dao.takeRebuilt());
        ASSERT_TRUE(dao.initializeDb());
        EXPECT_EQ(dao.isExist("/a"), survives) << change;
        EXPECT_EQ(dao.takeRebuilt(), !survives) << change;
        EXPECT_EQ(query("SELECT schema_version FROM cache_schema_version;"), 4);

        // The largest 32-bit checksum must come back unsigned and not as -1.
        dao.insertEntity("/b", {.checksum = 0xFFFFFFFF}, 7);
        const auto row = dao.selectByKey("/b");
        ASSERT_TRUE(row);
        EXPECT_EQ(std::tie(row->size, row->checksum), std::tuple(7u, 0xFFFFFFFFu)) << change;
        if (survives) {
            EXPECT_EQ(dao.selectByKey("/a")->size, 0u) << change;
        }
        query("DELETE FROM cache_response;");
    }
}

TEST_F(DiskCacheIndex, RowsAreInsertedOnceAndThenUpdated) {
    const std::string key = "/it's; DROP TABLE cache_response";
    EXPECT_GT(dao.insertEntity(key, {.type = DiskCacheType::LongTerm}, 5), 0);
    // A key already present gives 0 and leaves its row alone: the size is still 5.
    EXPECT_EQ(dao.insertEntity(key, {}, 6), 0);
    EXPECT_EQ(dao.checkByKey(key), 5);

    // The update carries the default type, yet the row stays LongTerm: an update does not touch
    // the type. The access time needs more than 32 bits.
    EXPECT_TRUE(
        dao.updateEntity(key, {.ctime = -1, .atime = 1LL << 40, .maxage = 3, .dir = "7"}, 8));
    EXPECT_TRUE(dao.updateEntitySize(key, 9));
    const DiskCacheItem row = dao.selectByKey(key).value();
    EXPECT_EQ(std::tie(row.ctime, row.atime, row.maxage, row.dir, row.type),
              std::tuple(-1, 1LL << 40, 3, "7", DiskCacheType::LongTerm));
    EXPECT_EQ(dao.checkByKey(key), 9);
    EXPECT_FALSE(dao.selectByKey("/other"));
}

TEST_F(DiskCacheIndex, ListsGoByAccessTimeWithinAType) {
    dao.insertEntity("/10", {.atime = 10}, 0);
    dao.insertEntity("/30", {.atime = 30}, 0);
    dao.insertEntity("/20", {.atime = 20}, 0);
    dao.insertEntity("/font", {.atime = 15, .type = DiskCacheType::LongTerm}, 0);
    EXPECT_THAT(dao.selectFillBufferList(2), ElementsAre(Key("/20"), Key("/30")));

    // "/font", at 15, would come between 10 and 20 if the type were not respected.
    const auto oldest = dao.selectCleaningList(0, 2, DiskCacheType::Normal);
    EXPECT_THAT(oldest, ElementsAre(Field(&DiskCacheEntity::key, "/10"),
                                    Field(&DiskCacheEntity::key, "/20")));
    EXPECT_TRUE(dao.deleteEntities(oldest));
    EXPECT_EQ(dao.getCacheEntitiesCount(DiskCacheType::Normal), 1);
}

TEST_F(DiskCacheIndex, ClosedDatabaseGivesFailureValues) {
    dao.close();
    // -1 keeps a failure apart from an index with no entries.
    EXPECT_EQ(dao.getCacheEntitiesCount(DiskCacheType::Normal), -1);
    EXPECT_EQ(dao.checkByKey("/a"), -1);
    EXPECT_EQ(dao.insertEntity("/a", {}, 0), 0);
    EXPECT_FALSE(dao.deleteEntities({}));
    EXPECT_TRUE(dao.selectCleaningList(0, 5, DiskCacheType::Normal).empty());
}

TEST(DiskCacheEntity, KeepsTheHeadersOfCompleteLines) {
    DiskCacheEntity entity;
    // The later B replaces the earlier one, and its value may hold a colon, since the first one
    // splits the line. Lines without a colon, without a value or without a line end are dropped.
    // The names come out sorted.
    entity.setResponseHeaders("B:old\r\nno colon\nB:\t1:2\r\nEmpty:\r\nA: x\nCut:off");
    EXPECT_EQ(entity.getResponseHeaderString(), "A:  x\r\nB: 1:2\r\n");
}

}  // namespace
}  // namespace zarvo::base::cache
