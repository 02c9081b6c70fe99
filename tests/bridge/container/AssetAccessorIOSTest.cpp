/*
 * Joins asset paths, then reads or maps the files behind them in a temporary folder. Every failure
 * tested comes back as the accessor's null chunk, which is recognised by identity and not by
 * length, and both ways of loading must agree on it.
 */
#include <gtest/gtest.h>

#include "bridge/container/AssetAccessorIOS.h"
#include "tests/support/TempFolder.h"
#include "zarvo/base/container/ByteArray.h"

namespace zarvo::bridge {
namespace {

class AssetAccessor : public testing::Test {
protected:
    // The root carries its own closing slash, since joining adds none.
    AssetAccessor() { accessor.setRootPath(folder.path("bundle/assets/")); }

    /// What the asset manager reads for a name.
    AssetAccessorIOS::Chunk read(const std::string& name) {
        return accessor.getAssetChunk(accessor.getAssetPath(name));
    }

    test::TempFolder folder;
    AssetAccessorIOS accessor;
};

TEST_F(AssetAccessor, JoinsTheRootAndTheNameAsTheyAre) {
    EXPECT_EQ(accessor.getAssetPath("svc/a.json"), folder.path("bundle/assets/svc/a.json"));
    accessor.setRootPath("");
    EXPECT_EQ(accessor.getAssetPath("svc/a.json"), "svc/a.json");
    accessor.setRootPath("/root");
    EXPECT_EQ(accessor.getAssetPath("svc"), "/rootsvc");
    EXPECT_FALSE(accessor.isCachable());
}

TEST_F(AssetAccessor, ReadsOrMapsWholeFilesAndOnlyThem) {
    folder.write("bundle/assets/svc/style.json", "{}");
    folder.write("bundle/assets/svc/empty", "");
    // Lies outside the assets folder yet exists, so the climbing names below lead to a real file
    // and can't fail merely because nothing is there.
    folder.write("bundle/secret", "key");
    const auto map = [&](const std::string& name) {
        return accessor.mapAssetChunk(accessor.getAssetPath(name));
    };

    EXPECT_EQ(read("svc/style.json")->getLength(), 2U);
    EXPECT_EQ(map("svc/style.json")->text(), "{}");

    const auto empty = read("svc/empty");
    // An empty file and the null chunk both have length 0; only the pointer tells them apart.
    EXPECT_NE(empty, accessor.getNullChunk());
    EXPECT_EQ(empty->getLength(), 0U);
    EXPECT_NE(map("svc/empty"), accessor.getNullChunk());

    // A missing file, a folder, which cannot be read, and a name from a server that climbs out.
    for (const char* name : {"svc/missing", "svc", "svc/../../secret", "../secret"}) {
        EXPECT_EQ(read(name), accessor.getNullChunk()) << name;
        EXPECT_EQ(map(name), accessor.getNullChunk()) << name;
    }
    EXPECT_EQ(accessor.getNullChunk()->getLength(), 0U);
}

}  // namespace
}  // namespace zarvo::bridge
