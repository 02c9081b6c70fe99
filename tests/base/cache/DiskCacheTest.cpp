/*
 * Runs the disk cache on a real temporary folder and checks what can be read back after restarts,
 * refusals, eviction, damage and a killed process. A body enters by addCache, lies in the temp
 * folder and waits for confirmCache; a batch, started by flush or by enough changes, then moves
 * confirmed bodies into place and writes their rows to the index. Several caches on one folder
 * share that index. Much of the work happens in the background, so the tests flush, restart or
 * wait before they look at rows and files.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"
#include "zarvo/base/cache/DiskCache.h"
#include "zarvo/base/cache/DiskCacheDao.h"

namespace zarvo::base::cache {
namespace {

namespace fs = std::filesystem;
using container::ByteArray;

constexpr const char* kMiss = "<miss>";
const std::string kFiles = "vectormap/cache/diskCacheFiles/";

// Adds and confirms in one go. Without the confirmation the body would not outlive the cache.
void Store(DiskCache& cache, const std::string& key, std::string_view body,
           DiskCacheItem item = {}) {
    item.data = ByteArray::CopyOf(body);
    cache.addCache(key, item);
    cache.confirmCache(key, true);
}

// Gives a miss a text of its own, so it cannot be mistaken for an empty body.
std::string BodyOf(DiskCache& cache, const std::string& key) {
    const auto data = cache.getCache(key).data;
    return data ? std::string(data->text()) : kMiss;
}

class DiskCaching : public testing::Test {
protected:
    std::unique_ptr<DiskCache> open() const {
        return std::make_unique<DiskCache>(folder.path(), "", DiskCacheSpec::Small);
    }

    // The flush must come first, because closing drops entries that no batch has written. The old
    // cache is then destroyed before the new one opens; assigning open() alone would have both
    // alive for a moment.
    void restart() {
        cache->flush();
        cache.reset();
        cache = open();
    }

    int rows() const { return cache->getCacheEntitiesCount(DiskCacheType::Normal); }

    // The order of the files is unspecified, so taking the first one is sound only where a single
    // file can exist.
    std::vector<fs::path> files(const std::string& below = "") const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path(kFiles + below))) {
            if (entry.is_regular_file()) found.push_back(entry.path());
        }
        return found;
    }

    test::LogCapture log;
    test::TempFolder folder;
    // Opened in the folder above and destroyed before it, so its files can still be reached while
    // it closes.
    std::unique_ptr<DiskCache> cache = open();
};

TEST_F(DiskCaching, OnlyConfirmedBodiesSurviveARestart) {
    Store(*cache, "/tile", "tile", {.ctime = 1, .atime = 2, .maxage = 3});
    Store(*cache, "/font/a_b", "font", {.type = DiskCacheType::LongTerm});
    cache->addCache("/unjudged", {.data = ByteArray::CopyOf("x")});
    cache->addCache("/refused", {.data = ByteArray::CopyOf("x")});
    cache->confirmCache("/refused", false);
    // A refusal is final: the body is already dropped, and a later confirmation finds nothing to
    // keep.
    cache->confirmCache("/refused", true);
    restart();

    const DiskCacheItem tile = cache->getCache("/tile");
    EXPECT_EQ(std::tie(tile.ctime, tile.atime, tile.maxage), std::tuple(1, 2, 3));
    EXPECT_EQ(folder.read(kFiles + tile.dir + "/_tile"), "tile");
    // In the file name a slash becomes an underscore, and an underscore becomes %5F, which keeps
    // "/font/a_b" apart from "/font/a/b".
    EXPECT_EQ(folder.read(kFiles + "longterm/_font_a%5Fb"), "font");
    const auto slot = static_cast<std::uint32_t>(std::stoul(tile.dir));
    EXPECT_TRUE(fs::exists(cache->getFilePath("/tile", slot, DiskCacheType::Normal)));
    // A long-term file lies in no slot directory, whichever slot is named.
    EXPECT_TRUE(fs::exists(cache->getFilePath("/font/a_b", 7, DiskCacheType::LongTerm)));
    EXPECT_EQ(BodyOf(*cache, "/font/a_b"), "font");
    EXPECT_EQ(BodyOf(*cache, "/unjudged"), kMiss);
    EXPECT_EQ(BodyOf(*cache, "/refused"), kMiss);
    EXPECT_EQ(files().size(), 2u);
}

TEST_F(DiskCaching, SimilarKeysKeepTheirOwnBodiesAndAKeyKeepsOneFile) {
    // Plain replacement would give the first two keys one name, and the third is spelt like the
    // escaped form of the second. The last must not climb out of the cache folder.
    const std::string keys[] = {"/a/b", "/a_b", "/a%5Fb", "/../../b"};
    for (const char* version : {"old ", "new "}) {
        for (const std::string& key : keys) {
            Store(*cache, key, version + key);
        }
        restart();
    }
    for (const std::string& key : keys) {
        EXPECT_EQ(BodyOf(*cache, key), "new " + key);
    }
    // Eight bodies were stored but four files remain: a new body for a key takes the place of the
    // old one.
    EXPECT_EQ(files().size(), std::size(keys));
}

TEST_F(DiskCaching, KeysHoldingAZeroByteKeepTheirOwnBodiesAndAreDeletedWhole) {
    using namespace std::string_literals;
    // Read as C strings, both keys would end at the zero byte and be the same as "/a".
    const std::string first = "/a\0b"s;
    const std::string second = "/a\0c"s;
    Store(*cache, first, "first", {.atime = 1});
    Store(*cache, second, "second", {.atime = 2});
    Store(*cache, "/a", "plain", {.atime = 3});
    restart();
    EXPECT_EQ(BodyOf(*cache, first), "first");
    EXPECT_EQ(BodyOf(*cache, second), "second");
    EXPECT_EQ(BodyOf(*cache, "/a"), "plain");
    EXPECT_EQ(files().size(), 3u);

    cache->removeCache(first);
    restart();
    EXPECT_EQ(BodyOf(*cache, first), kMiss);
    EXPECT_EQ(BodyOf(*cache, second), "second");
    EXPECT_EQ(rows(), 2);

    // Dropped as the least recently used, by the key read back from the index.
    const auto dao = DiskCacheDao::GetInstance();
    const auto oldest = dao->selectCleaningList(0, 1, DiskCacheType::Normal);
    ASSERT_EQ(oldest.size(), 1u);
    EXPECT_EQ(oldest.front().key, second);
    EXPECT_TRUE(dao->deleteEntities(oldest));
    restart();
    EXPECT_EQ(BodyOf(*cache, second), kMiss);
    EXPECT_EQ(BodyOf(*cache, "/a"), "plain");
}

TEST_F(DiskCaching, FortiethChangeWritesTheBatchAndPendingBodiesAreServedAsCopies) {
    // 39 changes do not start a batch, so the bodies can be read while the index has no row yet.
    for (int i = 1; i <= 39; ++i) {
        Store(*cache, "/" + std::to_string(i), "body");
    }
    ASSERT_TRUE(test::waitUntil([&] { return BodyOf(*cache, "/39") == "body"; }));
    EXPECT_EQ(rows(), 0);

    // Writes into the array that was handed out. The next reader must get the old bytes, with the
    // position at the start.
    cache->getCache("/39").data->writeUint8('B');
    EXPECT_EQ(cache->getCache("/39").data->getPosition(), 0u);
    EXPECT_EQ(BodyOf(*cache, "/39"), "body");

    // The fortieth change starts the batch without a flush. It runs in the background, hence the
    // wait.
    Store(*cache, "/40", "body");
    EXPECT_TRUE(test::waitUntil([&] { return rows() == 40; }));
}

TEST_F(DiskCaching, RefusedDownloadDoesNotDisturbAConfirmedOneOfTheSameKey) {
    const auto other = open();
    Store(*cache, "/tile", "good");
    // The refused body comes once through the cache that holds the confirmed one and once through
    // another. Both use the same key, so a refusal must drop just the download it belongs to.
    for (DiskCache* writer : {cache.get(), other.get()}) {
        writer->addCache("/tile", {.data = ByteArray::CopyOf("bad")});
        writer->confirmCache("/tile", false);
    }
    other->flush();
    cache->flush();
    EXPECT_EQ(BodyOf(*other, "/tile"), "good");
}

TEST_F(DiskCaching, ReleasedCacheTakesOnlyItsOwnUnjudgedBodiesAlong) {
    auto other = open();
    cache->addCache("/mine", {.data = ByteArray::CopyOf("x")});
    Store(*cache, "/confirmed", "y");
    other->addCache("/theirs", {.data = ByteArray::CopyOf("z")});
    ASSERT_TRUE(test::waitUntil([&] { return files("temp").size() == 3; }));

    // Release drops whatever this cache has not written, the confirmed body as well as the
    // unjudged one. The file that remains in temp belongs to the other cache.
    cache->release();
    EXPECT_EQ(files("temp").size(), 1u);
    other->confirmCache("/theirs", true);
    other->flush();
    EXPECT_EQ(BodyOf(*other, "/theirs"), "z");
    EXPECT_EQ(BodyOf(*other, "/mine"), kMiss);
    EXPECT_EQ(BodyOf(*other, "/confirmed"), kMiss);

    other.reset();
    cache.reset();
    EXPECT_TRUE(files("temp").empty());
}

TEST_F(DiskCaching, AccessTimesAreUpdatedWhetherOrNotTheEntryIsWrittenYet) {
    Store(*cache, "/written", "x", {.atime = 1});
    cache->flush();
    Store(*cache, "/pending", "x", {.atime = 1});
    // One time is changed in the index and one in the waiting batch. The unknown key must not
    // create a row, so two rows remain.
    cache->updateAccessTime("/written", 50);
    cache->updateAccessTime("/pending", 60);
    cache->updateAccessTime("/unknown", 70);
    restart();

    EXPECT_EQ(cache->getCache("/written").atime, 50);
    EXPECT_EQ(cache->getCache("/pending").atime, 60);
    EXPECT_EQ(rows(), 2);
}

TEST_F(DiskCaching, MissingFileIsAMissThatKeepsItsTimesAndLosesItsRow) {
    Store(*cache, "/tile", "x", {.ctime = 1, .atime = 2, .maxage = 3});
    cache->flush();
    // The row now names a file that is gone. The read still returns the times from the row, but no
    // data, and it marks the row for deletion by the next batch.
    fs::remove(files().at(0));

    const DiskCacheItem item = cache->getCache("/tile");
    EXPECT_FALSE(item.data);
    EXPECT_EQ(std::tie(item.ctime, item.atime, item.maxage), std::tuple(1, 2, 3));
    cache->flush();
    EXPECT_EQ(rows(), 0);
}

TEST_F(DiskCaching, FailedEntryLosesOnlyItself) {
    Store(*cache, "/lost", "x");
    // Once the body can be read, its temporary file is there to be removed. Moving it then fails
    // within the batch that also holds "/kept", which must go through.
    ASSERT_TRUE(test::waitUntil([&] { return BodyOf(*cache, "/lost") == "x"; }));
    fs::remove(files("temp").at(0));
    Store(*cache, "/kept", "y");
    restart();

    EXPECT_EQ(BodyOf(*cache, "/kept"), "y");
    EXPECT_EQ(rows(), 1);
}

TEST_F(DiskCaching, AddressesTooLongForAFileNameAreStoredToo) {
    // Longer than a file system takes in one name, and alike up to their last characters.
    const std::string query = "/tiles/12/3456/7890?" + std::string(300, 'q');
    const struct {
        std::string key;
        DiskCacheType type;
    } entries[] = {{query + "&a=1", DiskCacheType::Normal},
                   {query + "&a=2", DiskCacheType::Normal},
                   {query + "&a=1", DiskCacheType::LongTerm},
                   {std::string(199, 'w'), DiskCacheType::Normal},
                   {std::string(201, 'w'), DiskCacheType::Normal}};
    for (const auto& entry : entries) {
        // The number of the type is appended to the key, so the same address stored under two
        // types is two entries. The body is the address alone, which shows if two entries were
        // mixed up.
        Store(*cache, entry.key + std::to_string(static_cast<int>(entry.type)), entry.key,
              {.type = entry.type});
    }
    restart();

    EXPECT_EQ(rows() + cache->getCacheEntitiesCount(DiskCacheType::LongTerm), 5);
    for (const auto& entry : entries) {
        EXPECT_EQ(BodyOf(*cache, entry.key + std::to_string(static_cast<int>(entry.type))),
                  entry.key);
    }
    EXPECT_EQ(files().size(), 5u);
}

TEST_F(DiskCaching, BodyThatCannotBeMovedIntoPlaceIsDroppedQuietly) {
    Store(*cache, "/tile", "x");
    cache->flush();
    const fs::path stored = files().at(0);
    ASSERT_TRUE(test::waitUntil([&] { return files("temp").empty(); }));
    // A directory in the body's place in every slot: neither deleted nor replaced by a file.
    for (int slot = 0; slot < 20; ++slot) {
        const fs::path blocker = folder.path(kFiles + std::to_string(slot)) / stored.filename();
        fs::remove(blocker);
        fs::create_directories(blocker / "inside");
    }
    Store(*cache, "/tile", "y");
    cache->flush();

    EXPECT_EQ(BodyOf(*cache, "/tile"), kMiss);
    EXPECT_TRUE(files("temp").empty());
    EXPECT_FALSE(log.contains("File move failed"));
}

TEST_F(DiskCaching, PassingTheCapDropsTheFifthAccessedLongestAgo) {
    struct Case {
        bool compact;
        DiskCacheType type;
        int cap;
    };
    for (const auto& [compact, type, cap] :
         {Case{true, DiskCacheType::Normal, 10'000}, Case{true, DiskCacheType::LongTerm, 10'000},
          Case{false, DiskCacheType::LongTerm, 20'000}}) {
        cache->clear();
        cache->setCompactCacheStorage(compact);
        cache->flush();
        {
            const auto dao = DiskCacheDao::GetInstance();
            // Fills the index directly, under its lock and in one transaction, because storing
            // thousands of bodies would be slow. The block ends before the cache is used again and
            // so gives the lock back.
            const auto lock = dao->acquireLock();
            dao->beginTransaction();
            for (int i = 1; i < cap; ++i) {
                dao->insertEntity("/" + std::to_string(i), {.atime = i, .type = type, .dir = "0"},
                                  0);
            }
            dao->commitTransaction();
        }
        const auto count = [&, type = type] { return cache->getCacheEntitiesCount(type); };
        // Brings the rows from cap - 1 to cap, which is still allowed, and has the lowest access
        // time of all.
        Store(*cache, "/oldest", "x", {.atime = 0, .type = type});
        cache->flush();
        EXPECT_EQ(count(), cap);

        Store(*cache, "/newest", "x", {.atime = 2 * cap, .type = type});
        cache->flush();
        // For a cap of 10,000 the next entry drops 2,000 and is then added itself: 8,001 rows.
        EXPECT_EQ(count(), cap - cap / 5 + 1);
        EXPECT_EQ(BodyOf(*cache, "/oldest"), kMiss);
        EXPECT_EQ(BodyOf(*cache, "/newest"), "x");
        // The rows inserted directly have no files, so the one file is that of "/newest"; the file
        // of "/oldest" went with its row.
        EXPECT_EQ(files().size(), 1u);
        EXPECT_EQ(cache->usingCompactCacheStorage(), compact);
    }
}

TEST_F(DiskCaching, ClearForgetsWrittenAndPendingEntriesAndStillStores) {
    Store(*cache, "/written", "x");
    cache->flush();
    Store(*cache, "/pending", "x");
    // What was stored before the call is forgotten, whether in the index or in the batch, and what
    // is stored after it must survive the same flush.
    cache->clear();
    Store(*cache, "/later", "x");
    cache->flush();

    EXPECT_EQ(BodyOf(*cache, "/written"), kMiss);
    EXPECT_EQ(BodyOf(*cache, "/pending"), kMiss);
    EXPECT_EQ(BodyOf(*cache, "/later"), "x");
    EXPECT_EQ(files().size(), 1u);
}

TEST_F(DiskCaching, ClearingOneTypeForgetsItsWrittenAndPendingEntriesAlone) {
    Store(*cache, "/view", "x", {.type = DiskCacheType::LongTerm});
    Store(*cache, "/tile", "y");
    cache->flush();
    Store(*cache, "/style", "z", {.type = DiskCacheType::LongTerm});

    EXPECT_TRUE(cache->clear(DiskCacheType::LongTerm));
    EXPECT_EQ(BodyOf(*cache, "/view"), kMiss);
    EXPECT_EQ(BodyOf(*cache, "/style"), kMiss);
    EXPECT_EQ(BodyOf(*cache, "/tile"), "y");
    EXPECT_EQ(cache->getCacheEntitiesCount(DiskCacheType::LongTerm), 0);
    EXPECT_EQ(files().size(), 1u);

    cache->release();
    // A released cache can no longer clear and says so.
    EXPECT_FALSE(cache->clear(DiskCacheType::LongTerm));
}

TEST_F(DiskCaching, CheckingValidityForgetsEveryRowButLeavesTheFiles) {
    Store(*cache, "/tile", "x");
    Store(*cache, "/font", "y", {.type = DiskCacheType::LongTerm});
    cache->flush();
    ASSERT_EQ(BodyOf(*cache, "/tile"), "x");

    // Empties the index for both types. The files stay, but without a row they are not found.
    cache->checkCacheValidity();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(cache->getCacheEntitiesCount(DiskCacheType::LongTerm), 0);
    EXPECT_EQ(BodyOf(*cache, "/tile"), kMiss);
    EXPECT_EQ(BodyOf(*cache, "/font"), kMiss);
    EXPECT_EQ(files().size(), 2u);
}

TEST_F(DiskCaching, UnusableDirectoryOnlyMisses) {
    cache.reset();
    // With a plain file where the folder should be there is no index to open. Every call must
    // still return, and the count is -1 and not 0.
    for (const std::string& directory : {folder.write("not a folder", "x"), std::string()}) {
        DiskCache broken(directory, "", DiskCacheSpec::Small);
        Store(broken, "/tile", "x");
        broken.clear();
        broken.flush();
        EXPECT_EQ(BodyOf(broken, "/tile"), kMiss);
        EXPECT_EQ(broken.getCacheEntitiesCount(DiskCacheType::Normal), -1);
    }
}

// Short of space, the cache makes room for what it writes and no more; a disk so full that nothing
// can be written costs it nothing.
TEST_F(DiskCaching, ShortOfSpaceGivesBackRoomForWhatIsWrittenAndAFullDiskKeepsEverything) {
    std::atomic<std::uintmax_t> available = 1'000'000'000;
    cache.reset();
    cache = std::make_unique<DiskCache>(
        folder.path(), "", DiskCacheSpec::Small,
        [&](const std::string&) { return std::optional<std::uintmax_t>(available); });
    constexpr int kEntries = 44;
    const std::string body(100, 'o');
    for (int i = 0; i < kEntries; ++i) {
        Store(*cache, "/" + std::to_string(i), body, {.atime = i});
    }
    cache->flush();
    ASSERT_EQ(rows(), kEntries);

    available = 0;
    const std::string temp = folder.path(kFiles + "temp");
    fs::rename(temp, temp + ".away");
    // No body can be written now, so evicting entries for them would lose old bodies and gain
    // nothing. All 44 rows must remain.
    folder.write(kFiles + "temp", "a file where the folder was, so that every write fails");
    for (int i = 0; i < 10; ++i) {
        Store(*cache, "/unwritten" + std::to_string(i), body, {.atime = 100 + i});
    }
    cache->flush();
    EXPECT_EQ(rows(), kEntries);
    EXPECT_EQ(log.count("File write failed"), 10);
    EXPECT_EQ(BodyOf(*cache, "/0"), body);

    // Writing works again, but this much free space still counts as short: storing one body now
    // evicts others, which it did not do at the start.
    available = 5'000'000;
    fs::remove(temp);
    fs::rename(temp + ".away", temp);
    Store(*cache, "/new", std::string(250, 'n'), {.atime = 200});
    cache->flush();
    // 250 bytes take the room of the three oldest bodies of 100.
    EXPECT_EQ(rows(), kEntries - 3 + 1);
    for (const char* gone : {"/0", "/1", "/2"}) {
        EXPECT_EQ(BodyOf(*cache, gone), kMiss) << gone;
    }
    EXPECT_EQ(BodyOf(*cache, "/3"), body);
    EXPECT_EQ(BodyOf(*cache, "/new"), std::string(250, 'n'));
}

/// Rewrites part of a file in place.
void Overwrite(const std::string& path, std::uintmax_t offset, std::string_view bytes) {
    // Opening for reading as well keeps the contents; opening for writing alone would empty the
    // file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Garbage(std::size_t length) {
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

TEST_F(DiskCaching, DamageCostsOnlyTheDamagedEntriesAndTheCacheGoesOnStoring) {
    constexpr int kKeys = 60;
    // Counting from 100 makes all keys equally long, and so all bodies: 3,000 letters and a key of
    // 5 characters, 3,005 bytes. Swapped files therefore cannot be told by their size.
    const auto keyOf = [](int i) { return "/k" + std::to_string(100 + i); };
    const auto bodyOf = [&](int i) {
        return std::string(3000, static_cast<char>('a' + i % 26)) + keyOf(i);
    };
    const std::string index = folder.path("vectormap/cache/db/cache.db");
    const auto fileOf = [&](int i) {
        const DiskCacheItem item = cache->getCache(keyOf(i));
        return cache->getFilePath(keyOf(i), item.type, item.dir);
    };

    struct Damage {
        const char* name;
        bool ofIndex;  ///< Else it costs the entries 0 and 1 alone.
        std::function<void()> make;
    };
    const Damage damages[] = {
        {"cut index", true, [&] { fs::resize_file(index, fs::file_size(index) / 2); }},
        {"header", true, [&] { Overwrite(index, 0, Garbage(100)); }},
        {"middle", true, [&] { Overwrite(index, fs::file_size(index) / 2, Garbage(8192)); }},
        {"directory", true,
         [&] {
             fs::remove(index);
             fs::create_directories(index + "/inside");
         }},
        {"cut file", false,
         [&] {
             fs::resize_file(fileOf(0), 100);
             fs::resize_file(fileOf(1), 0);
         }},
        {"flipped byte", false,
         [&] {
             // One change falls among the letters, the other in the key at the end. Neither place
             // holds a "#", so the content really changes.
             Overwrite(fileOf(0), 10, "#");
             Overwrite(fileOf(1), 3001, "#");
         }},
        {"swapped files", false,
         [&] {
             // Both paths are looked up before the first rename, since the lookup reads the entry
             // and would come upon the damage half done.
             const std::string first = fileOf(0), second = fileOf(1), aside = first + ".aside";
             fs::rename(first, aside);
             fs::rename(second, first);
             fs::rename(aside, second);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // The cache is closed before its files are removed, and each kind of damage starts from an
        // empty folder. The index may be a directory left by the case before, hence remove_all.
        cache.reset();
        fs::remove_all(index);
        fs::remove_all(folder.path(kFiles));
        cache = open();
        for (int i = 0; i < kKeys; ++i) {
            Store(*cache, keyOf(i), bodyOf(i));
        }
        restart();
        const auto lastOpen = log.count("DiskCache initialized");
        damage.make();
        // Closes and opens again without storing anything in between, so the new cache meets the
        // damage when it opens or reads.
        cache.reset();
        cache = open();
        EXPECT_EQ(log.count("DiskCache initialized"), lastOpen + 1);

        int served = 0;
        for (int i = 0; i < kKeys; ++i) {
            const std::string body = BodyOf(*cache, keyOf(i));
            // A miss is allowed, a wrong body is not.
            EXPECT_TRUE(body == kMiss || body == bodyOf(i)) << i;
            served += body != kMiss;
        }
        if (!damage.ofIndex) {
            EXPECT_EQ(served, kKeys - 2);
            cache->flush();
            EXPECT_EQ(rows(), kKeys - 2);
        } else {
            // A damaged index is moved aside and a new one begun. The bodies no longer have rows,
            // so their files are removed too.
            EXPECT_EQ(served, 0);
            EXPECT_EQ(log.count("is damaged, moved to"), 1);
            EXPECT_TRUE(files().empty());
        }

        Store(*cache, "/later", "x");
        cache->flush();
        // A new index holds just this entry; otherwise it joins the 58 that were left, which makes
        // 59.
        EXPECT_EQ(rows(), damage.ofIndex ? 1 : kKeys - 1);
        EXPECT_EQ(log.count("Failed to insert"), 0);
        restart();
        EXPECT_EQ(BodyOf(*cache, "/later"), "x");
        for (int i = 0; i < kKeys; ++i) {
            const std::string body = BodyOf(*cache, keyOf(i));
            EXPECT_TRUE(body == kMiss || body == bodyOf(i)) << i;
        }
        // The counts above are meant for one kind of damage, so the log must start empty for the
        // next.
        log.clear();
    }
}

TEST_F(DiskCaching, ProcessKilledWhileWritingLeavesOnlyWholeBodies) {
    constexpr int kKeys = 8;
    const auto bodyFor = [](int key) { return std::string(200'000, static_cast<char>('a' + key)); };
    // Closed before the fork, because a child process has just the forking thread and must not use
    // a database connection opened by its parent.
    cache.reset();

    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        cache = open();
        cache->setCacheSaveFrequency(3);
        // Runs until the process is killed. Each round stores the same body under a key, so a
        // whole body from any round passes the check at the end.
        for (int round = 0;; ++round) {
            for (int key = 0; key < kKeys; ++key) {
                Store(*cache, "/" + std::to_string(key), bodyFor(key));
            }
            // Tells the parent that two rounds have been flushed and a third is stored. The
            // writing goes on, so the kill can fall at any point of it.
            if (round == 2) ::close(progress[1]);
            cache->flush();
        }
    }
    ::close(progress[1]);
    char none;
    // Returns 0 when the last write end is closed. The parent has closed its own, so it waits here
    // for the child.
    EXPECT_EQ(::read(progress[0], &none, 1), 0);
    ::close(progress[0]);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);

    cache = open();
    // The flushed rounds had given all 8 keys a row, and the kill must not undo that.
    EXPECT_EQ(rows(), kKeys);
    // Opening the cache clears away what the killed process left half finished.
    EXPECT_TRUE(files("temp").empty());
    for (int key = 0; key < kKeys; ++key) {
        const std::string body = BodyOf(*cache, "/" + std::to_string(key));
        EXPECT_TRUE(body == kMiss || body == bodyFor(key)) << key;
    }
}

}  // namespace
}  // namespace zarvo::base::cache
