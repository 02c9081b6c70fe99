/*
 * Encodes small vector, building and label tiles and compares every byte with the tiles written
 * out in the fixtures. The byte tests chain their add calls in the order in which the chunks stand
 * in the expected tile, and finish hands back the bytes. The last test checks that input too big
 * for its field throws.
 */
#include <gtest/gtest.h>

#include "sample/tile/XgmEncoder.h"
#include "tests/geometry/serialization/xgm/XgmFixtures.h"

namespace zarvo::sample {
namespace {

TEST(XgmEncoder, WritesLinesAndAreasByteForByte) {
    const XgmPolyline road{.style = 1,
                           .points = {{-3, 7}, {297, 7}},
                           .startsHere = false,
                           .startDistance = 100,
                           .width = 3};
    const XgmPolygon park{.rings = {{{0, 0}, {10, 0}, {0, 20}}}, .outlineRuns = {{1, 2}}};

    EXPECT_EQ(XgmEncoder(XgmKind::Vector, CoordinateWidth::Int16)
                  .addPolylines("road", {road})
                  .addPolygons("park", {park})
                  .finish(),
              test::xgm::kVectorTile);
}

TEST(XgmEncoder, WritesBuildingsByteForByteWithClosedClockwiseRings) {
    // The ring goes in open and in the opposite order to the stored one, which runs (-1, -128),
    // (-1, 9), (9, 9) and repeats its first point, so three points become four.
    const XgmFootprint footprint{.rings = {{{9, 9}, {-1, 9}, {-1, -128}}}, .base = 2, .height = 30};
    // The height 2.5 fits a whole 8-bit coordinate only through the scale of 0.5 given below,
    // which stores it as 5.
    const XgmMesh mesh{.vertices = {{-3, 7, 2.5}, {1, 0, 0}, {0, 1, 0}},
                       .normals = {{-127, 0, 0}, {0, 127, 0}, {0, 0, 127}},
                       .indices = {2, 1, 0},
                       .outlineVertices = {{-3, 7, 2.5}, {1, 0, 0}},
                       .outlineIndices = {0, 1}};

    EXPECT_EQ(XgmEncoder(XgmKind::Building, CoordinateWidth::Int8)
                  .addFootprints("town", {footprint})
                  .addMeshes("town", {mesh}, {.heightScale = 0.5})
                  .finish(),
              test::xgm::kBuildingTile);
}

TEST(XgmEncoder, WritesLabelsByteForByte) {
    const XgmLabel label{.style = 7,
                         .score = 300,
                         .lines = {{"Hi", 0}, {"!", 1}},
                         .points = {{1.5, -2}},
                         .id = "cafe1",
                         .rotation = 90};

    EXPECT_EQ(XgmEncoder(XgmKind::Vector, CoordinateWidth::Float32)
                  .addLabels("poi", {label}, {.idType = "T"})
                  .finish(),
              test::xgm::kLabelTile);
}

TEST(XgmEncoder, RefusesWhatItsFieldsCannotHold) {
    // Each call goes one past a limit: a signed byte ends at 127, the two-byte point count at
    // 65535.
    XgmEncoder encoder(XgmKind::Vector, CoordinateWidth::Int8);
    EXPECT_THROW(encoder.addPolylines("road", {{.points = {{128, 0}}}}), std::out_of_range);
    EXPECT_THROW(encoder.addPolylines("road", {{.points = TilePath(65536)}}), std::length_error);
}

}  // namespace
}  // namespace zarvo::sample
