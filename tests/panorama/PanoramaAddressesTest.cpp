/*
 * Checks how a tile key and the server's panorama path become a download address. The tests go
 * from the numbering of tiles, through the turn-taking among several templates and the escaping of
 * the path, to the depth map's address, which treats the path in the same way. They share only the
 * list with one template, and they read the results through getText().
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zarvo/panorama/scene/terrain/PanoramaAddresses.h"

namespace zarvo::test {
namespace {

using scene::TileKey;
using scene::terrain::MakeDepthMapAddress;
using scene::terrain::MakeSphereTileAddress;

const std::vector<std::string> kOne{"https://t/"};

// Row 0 is the bottom row, while file numbers start at 1 in the top row. Level 1 has 4 rows of 8,
// so the number is (3 - row) * 8 + column + 1, and row 2, column 0 gives 9. Level 2 has 8 rows of
// 16, so row 0, column 15 gives 7 * 16 + 15 + 1 = 128, written with three digits instead of two.
TEST(PanoramaAddresses, NameEachTileByItsNumberFromTheTopRow) {
    struct Case {
        TileKey key;
        const char* address;
    };
    const Case cases[] = {
        {{0, 0, 0}, "https://t/dir/pano.jpg?v=1"},
        {{1, 3, 0}, "https://t/dir/pano/pano_01.jpg?v=1"},
        {{1, 3, 7}, "https://t/dir/pano/pano_08.jpg?v=1"},
        {{1, 2, 0}, "https://t/dir/pano/pano_09.jpg?v=1"},
        {{1, 0, 7}, "https://t/dir/pano/pano_32.jpg?v=1"},
        {{2, 7, 0}, "https://t/dir/pano_HD1/pano_HD1_001.jpg?v=1"},
        {{2, 0, 15}, "https://t/dir/pano_HD1/pano_HD1_128.jpg?v=1"},
        // The bottom caps are shared by every panorama.
        {{-1, 0, 5}, "https://t/VlBottom_3_5.png?v=1"},
        {{-1, 1, 12}, "https://t/VlBottom_2_12.png?v=1"},
    };
    for (const auto& [key, address] : cases) {
        EXPECT_EQ(MakeSphereTileAddress(kOne, "/dir/pano", key, "?v=1").getText(), address)
            << key.level << " " << key.row << " " << key.column;
        // Without its leading "/", the path is the same.
        EXPECT_EQ(MakeSphereTileAddress(kOne, "dir/pano", key, "?v=1").getText(), address);
    }
    // A level with no files gives an empty address, but a missing template list still gives one
    // that ends in tile 0/0/0.
    EXPECT_EQ(MakeSphereTileAddress(kOne, "/dir/pano", {3, 0, 0}, "").getText(), "");
    EXPECT_TRUE(
        MakeSphereTileAddress({}, "/dir/pano", {1, 3, 0}, "?v").getText().ends_with("/0/0/0.jpg"));
}

TEST(PanoramaAddresses, NeighbouringTilesTakeTheTemplatesInTurn) {
    const std::vector<std::string> three{"https://a/", "https://b/", "https://c/"};
    const char* const expected[] = {"https://a/p/p_01.jpg", "https://b/p/p_02.jpg",
                                    "https://c/p/p_03.jpg", "https://a/p/p_04.jpg"};
    // With three templates for four neighbours, column 3 comes back to the first.
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(MakeSphereTileAddress(three, "/p", {1, 3, column}, "").getText(),
                  expected[column]);
    }
}

// Escaping "?" and "#" keeps them part of the file name; left bare, they would begin a query or a
// fragment. The "/" between segments stays as it is.
TEST(PanoramaAddresses, KeepTheServersPathWithinItsSegments) {
    // Nor can a segment climb out of the template's directory.
    EXPECT_EQ(MakeSphereTileAddress(kOne, "/a b/../p?x#", {0, 0, 0}, "").getText(),
              "https://t/a%20b/%2E%2E/p%3Fx%23.jpg");
    EXPECT_EQ(MakeDepthMapAddress(kOne, "/a b/p?x").getText(), "https://t/a%20b/p%3Fx_W.png");
}

TEST(PanoramaAddresses, DepthMapLiesBesideThePanoramaOnTheFirstTemplate) {
    const std::vector<std::string> two{"https://a/", "https://b/"};
    EXPECT_EQ(MakeDepthMapAddress(two, "/dir/pano").getText(), "https://a/dir/pano_W.png");
    EXPECT_EQ(MakeDepthMapAddress(two, "dir/pano").getText(), "https://a/dir/pano_W.png");
    EXPECT_TRUE(MakeDepthMapAddress({}, "/dir/pano").getText().ends_with("/0/0/0.png"));
}

}  // namespace
}  // namespace zarvo::test
