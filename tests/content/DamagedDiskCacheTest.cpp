// The sample map over a disk cache that was damaged between two starts of its view.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "sample/SampleServer.h"
#include "tests/support/CityMap.h"
#include "tests/support/GLSurface.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/TempFolder.h"

namespace zarvo::test {
namespace {

namespace fs = std::filesystem;

/// Labels may settle in another order from one start to the next.
constexpr double kSameMap = 0.98;

// The seed is fixed, so each run writes the same bytes. A range that reaches past the end makes
// the file longer.
void Overwrite(const fs::path& path, std::uintmax_t offset, std::size_t length) {
    std::mt19937 random(11);
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    // Opening for both reading and writing keeps the content; a stream opened for output alone
    // would empty the file first.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// The body files of the cache, largest first, which are the tiles.
std::vector<fs::path> CachedFiles(const fs::path& files) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(files)) {
        // Files lying directly in a folder named temp are not counted as cached bodies.
        if (entry.is_regular_file() && entry.path().parent_path().filename() != "temp") {
            found.push_back(entry.path());
        }
    }
    std::ranges::sort(found, std::greater{},
                      [](const fs::path& path) { return fs::file_size(path); });
    return found;
}

// The folder outlives the single starts and so carries the cache from one to the next, while each
// start builds a new map.
class DamagedDiskCache : public testing::Test {
protected:
    /// Starts an engine over the cache, lets its map settle and ends the engine, which closes the
    /// disk cache as the end of a process does.
    Picture start() {
        // The map is local, so the engine ends on return, after settle() has produced the picture.
        CityMap map(surface, server, 1.0F, folder.path());
        map.open();
        return map.settle();
    }

    LogCapture log;
    TempFolder folder;
    GLSurface surface{128, 128};
    sample::SampleServer server;
    // Both paths are built from folder and therefore have to be declared after it.
    const fs::path index = folder.path("vectormap/cache/db/cache.db");
    const fs::path files = folder.path("vectormap/cache/diskCacheFiles");
};

// The damages are applied one after another to the same cache. After each, an online start has to
// draw the map and restore the cache, and an offline start then shows whether the restored cache
// is enough by itself.
TEST_F(DamagedDiskCache, NextStartDrawsTheSameMapAndSoDoesTheNextOfflineOne) {
    const Picture undamaged = start();
    // Makes sure there are files to damage: the cases below take the largest one, and the swap
    // needs two.
    ASSERT_GT(CachedFiles(files).size(), 4u);

    struct Damage {
        const char* name;
        std::function<void()> make;
    };
    // The lambdas look up sizes and files only when make() runs, so each damage hits the cache as
    // the previous start left it.
    const Damage damages[] = {
        {"cut index", [&] { fs::resize_file(index, fs::file_size(index) / 2); }},
        {"header", [&] { Overwrite(index, 0, 100); }},
        {"middle", [&] { Overwrite(index, fs::file_size(index) / 2, 4096); }},
        {"directory",
         [&] {
             // The new directory has an entry inside, so a plain remove of that path would fail.
             fs::remove(index);
             fs::create_directories(index / "inside");
         }},
        {"cut file",
         [&] {
             const fs::path file = CachedFiles(files).at(0);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"flipped byte", [&] { Overwrite(CachedFiles(files).at(0), 20, 1); }},
        {"swapped files",
         [&] {
             const auto found = CachedFiles(files);
             // The third name is needed because renaming straight onto the second file would
             // replace it. Afterwards both files are intact, but each lies under the other's name.
             const fs::path aside = found[0].string() + ".aside";
             fs::rename(found[0], aside);
             fs::rename(found[1], found[0]);
             fs::rename(aside, found[1]);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        damage.make();
        EXPECT_TRUE(picturesMatch(start(), undamaged, kSameMap));

        // With every answer dropped, the picture can only come from what the start before it
        // stored.
        server.server().setFaults({.dropShare = 1});
        const Picture offline = start();
        // Cleared before the next damage, whose first start needs the server again.
        server.server().setFaults({});
        EXPECT_TRUE(picturesMatch(offline, undamaged, kSameMap)) << savePicture(offline);
    }
    // One for each damage to the index: cut, header, middle and directory.
    EXPECT_EQ(log.count("is damaged, moved to"), 4);
    // The cut file and the flipped byte give one each, and the swap gives two, as both files then
    // disagree with their entries.
    EXPECT_EQ(log.count("Cached data file does not match its entry."), 4);
}

}  // namespace
}  // namespace zarvo::test
