/*
 * Checks values loaded into a bundle, the search for resources, the caches folder and stored
 * defaults against real files in temporary folders. The main bundle and the environment belong to
 * the whole process, so the test that changes them puts the bundle back and clears its variable at
 * the end.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "zarvo/platform/Bundle.h"
#include "zarvo/platform/FileManager.h"
#include "zarvo/platform/UserDefaults.h"

namespace zarvo::platform {
namespace {

namespace fs = std::filesystem;

TEST(Bundle, LoadsValuesOnlyFromAnObjectOfStrings) {
    test::TempFolder folder;
    Bundle bundle;
    bundle.setValue("kept", "1");
    bundle.setValue("replaced", "old");

    // The texts are in turn no JSON at all, an array, and an object with a number among its
    // strings. The last one has a valid "replaced" first, so the check after the loop shows that a
    // refused file changes nothing.
    for (const char* bad : {"", "[]", R"({"replaced": "x", "number": 1})"}) {
        EXPECT_FALSE(bundle.loadValues(folder.write("bad.json", bad))) << bad;
    }
    EXPECT_EQ(bundle.value("replaced"), "old");

    // Loading merges: the key in the file is overwritten, and "kept", which the file lacks, stays.
    ASSERT_TRUE(bundle.loadValues(folder.write("good.json", R"({"replaced": "new"})")));
    EXPECT_EQ(bundle.value("kept"), "1");
    EXPECT_EQ(bundle.value("replaced"), "new");
}

TEST(Bundle, FindsResourcesNearTheProgramUnlessToldWhereToLook) {
    Bundle bundle;
    const auto path = bundle.pathForResource("ZarvoMapOpenApiBundle", "bundle");
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->is_absolute());
    EXPECT_TRUE(fs::is_directory(*path / "assets/svc"));

    test::TempFolder empty;
    // An explicit path replaces the search, so an empty folder hides the resource just found.
    bundle.setResourcePath(empty.path());
    EXPECT_FALSE(bundle.pathForResource("ZarvoMapOpenApiBundle", "bundle"));
}

TEST(FileManager, CachesFolderIsPrivateWhateverTheIdentifier) {
    test::TempFolder shared;
    setenv("XDG_CACHE_HOME", shared.path().c_str(), 1);
    const Bundle before = Bundle::mainBundle();

    for (const char* identifier : {"com.example.trips", "", ".", "..", "../other"}) {
        Bundle::mainBundle().setValue(Bundle::kIdentifierKey, identifier);
        // canonical throws for a path that does not exist, so this also shows that the folder has
        // been made.
        const fs::path caches = fs::canonical(FileManager().cachesDirectory());
        // Joined as they stand, "" and "." would give the shared folder itself and ".." its
        // parent. The result must be a direct child in each case.
        EXPECT_EQ(caches.parent_path(), fs::canonical(shared.path())) << identifier;
        EXPECT_EQ(fs::status(caches).permissions(), fs::perms::owner_all);
    }

    Bundle::mainBundle() = before;
    unsetenv("XDG_CACHE_HOME");
}

TEST(UserDefaults, KeepsWhatWasSynchronizedAndSurvivesADamagedFile) {
    test::TempFolder folder;
    const std::string file = folder.write("defaults.json", "{\"cut");

    UserDefaults defaults(file);
    defaults.setString("kept", "a \"quoted\"\nline");
    defaults.setString("removed", "x");
    defaults.setString("removed", std::nullopt);
    ASSERT_TRUE(defaults.synchronize());

    // A new object has to read the file, so this cannot be answered from the memory of `defaults`.
    EXPECT_EQ(UserDefaults(file).stringForKey("kept"), "a \"quoted\"\nline");
    EXPECT_EQ(UserDefaults(file).stringForKey("removed"), std::nullopt);
    EXPECT_FALSE(UserDefaults(folder.path("missing/defaults.json")).synchronize());
}

}  // namespace
}  // namespace zarvo::platform
