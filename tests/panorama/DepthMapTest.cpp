/*
 * Checks how a depth map is read from an image whose last row is a header and whose other rows are
 * 24-bit samples. The tests build such images with depthImage and put, turn them into a map with
 * mapOf, and compare the depth and normal found for texture coordinates or for a direction in a
 * view. Queries by direction also need a panorama sphere that knows the north angle of the map's
 * id, which DepthByDirection sets up.
 */
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "tests/support/GLTest.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/panorama/content/data/DepthMap.h"
#include "zarvo/panorama/scene/factory/PanoramaFactories.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/scene/ISceneManager.h"

namespace zarvo::content::data {
namespace {

using image::ImageData;
using image::PixelFormat;

// The defaults describe a valid image: a sample holds one depth and three normal components, here
// 12 + 3 * 4 = 24 bits, which just fits the three bytes of an RGB pixel. A test overrides only the
// field it is about.
struct Header {
    std::uint32_t width = 512;
    std::uint32_t height = 256;
    PixelFormat format = PixelFormat::RGB;
    std::uint32_t headerRows = 1;
    std::uint32_t depthBits = 12;
    std::uint32_t normalBits = 4;
    std::uint32_t maxDistance = 100;
};

// Stores the low 24 bits with the highest byte in red; bits above them are dropped. For example,
// 0x700800 becomes 0x70, 0x08, 0x00.
void put(ImageData& image, std::uint32_t x, std::uint32_t y, std::uint32_t value) {
    std::uint8_t* pixel = image.getPixel(x, y);
    pixel[0] = static_cast<std::uint8_t>(value >> 16);
    pixel[1] = static_cast<std::uint8_t>(value >> 8);
    pixel[2] = static_cast<std::uint8_t>(value);
}

std::shared_ptr<ImageData> depthImage(const Header& header) {
    auto image = std::make_shared<ImageData>(header.width, header.height, header.format);
    image->clear();
    // The header reaches column 8, so a narrower image gets none; writing it would run past the
    // end of the row.
    if (header.width < 9) return image;
    const std::uint32_t last = header.height - 1;
    put(*image, 4, last, header.headerRows);
    put(*image, 5, last, header.depthBits);
    put(*image, 6, last, header.normalBits);
    put(*image, 8, last, header.maxDistance);
    return image;
}

// Also returns maps that rejected their image, so a caller that needs samples has to check isValid
// first.
DepthMap mapOf(const std::shared_ptr<ImageData>& image) {
    DepthMap map;
    map.initialize(image, "7");
    return map;
}

TEST(DepthMap, HeaderMustDescribeTheImage) {
    struct Case {
        const char* what;
        Header header;
        bool valid;
    };
    // The sums around the limit are 9 + 3 * 5 = 24 bits, which is accepted, and 13 + 3 * 4 = 25,
    // which is not. 256 header rows in an image 256 high would leave no row for samples.
    const Case cases[] = {
        {"the usual", {}, true},
        {"samples and normals filling 24 bits", {.depthBits = 9, .normalBits = 5}, true},
        {"more than 24 bits a sample", {.depthBits = 13, .normalBits = 4}, false},
        {"no depth bits", {.depthBits = 0}, false},
        {"as many header rows as the image has", {.headerRows = 256}, false},
        {"narrower than the header", {.width = 9}, false},
        {"one pixel", {.width = 1, .height = 1}, false},
        {"with alpha", {.format = PixelFormat::RGBA}, false},
    };
    for (const auto& [what, header, valid] : cases) {
        const DepthMap map = mapOf(depthImage(header));
        EXPECT_EQ(map.isValid(), valid) << what;
        // A rejected header must not leave its distance behind: the map then reports 0 and refuses
        // queries.
        EXPECT_EQ(map.getMaxDistance(), valid ? header.maxDistance : 0) << what;
        DepthInfo info{.depth = -1};
        EXPECT_EQ(map.getDepthInfo(info, 0.5F, 0.5F), valid) << what;
    }
    DepthMap empty;
    empty.initialize(nullptr, "7");
    EXPECT_FALSE(empty.isValid());
}

TEST(DepthMap, CodesGiveLogarithmicDepthsAndSignedNormals) {
    const auto image = depthImage({});
    // x = -1 (15 of 4 bits), y = 0, z = 7.
    constexpr std::uint32_t kNormal = 15U << 12 | 7U << 20;
    // With a maximum distance of 100, the depths expected below fit 101^(code / 4095) - 1 brought
    // to a whole number: 2048 gives about 9.05, 1000 about 2.09, and 4095 exactly 100.
    const std::uint32_t codes[] = {2048, 1000, 1, 4095};
    for (std::uint32_t i = 0; i < 4; ++i)
        put(*image, 100 + i, 50, codes[i] | kNormal);
    const DepthMap map = mapOf(image);
    ASSERT_TRUE(map.isValid());

    const double expected[] = {9, 2, 0, 100};
    for (std::uint32_t i = 0; i < 4; ++i) {
        DepthInfo info;
        // Dividing by the whole image's size, header row included, lands exactly on column 100 + i
        // of row 50, so no rounding takes part here.
        ASSERT_TRUE(map.getDepthInfo(info, (100.0F + i) / 512, 50.0F / 256));
        EXPECT_EQ(info.depth, expected[i]) << codes[i];
        // The stored components (-1, 0, 7) have the length sqrt(1 + 49), and the map returns them
        // scaled to length 1.
        EXPECT_NEAR(info.normal.x, -1 / std::sqrt(50.0), 1e-9);
        EXPECT_NEAR(info.normal.y, 0, 1e-9);
        EXPECT_NEAR(info.normal.z, 7 / std::sqrt(50.0), 1e-9);
    }
}

TEST(DepthMap, EmptySamplesAreGroundBelowAndSkyAboveAndQueriesStayOnTheSamples) {
    const auto image = depthImage({});
    constexpr std::uint32_t kFarthest = 4095U | 7U << 20;
    put(*image, 0, 10, kFarthest);
    // The last row of samples, just above the header.
    put(*image, 8, 254, kFarthest);
    const DepthMap map = mapOf(image);
    ASSERT_TRUE(map.isValid());

    struct Case {
        float u;
        float v;
        double depth;
    };
    // What an empty sample means depends on its height. 0.69 * 256 is about row 177 and still sky,
    // at the maximum distance, while 0.75 * 256 is row 192 and ground, at depth 0; the change
    // therefore comes below the middle of the image.
    const Case cases[] = {
        {0.5F, 0.5F, 100},                             // Sky.
        {0.5F, 0.69F, 100},         {0.5F, 0.75F, 0},  // Ground.
        {1.0F, 10.0F / 256, 100},                      // The right edge is the left one.
        {8.2F / 512, 1.0F, 100},                       // Never the header's row.
        {0.999F, 10.0F / 256, 100},                    // Rounds onto the last column, not past it.
        {-0.3F, -0.2F, 100},
    };
    for (const auto& [u, v, depth] : cases) {
        DepthInfo info;
        ASSERT_TRUE(map.getDepthInfo(info, u, v)) << u << " " << v;
        EXPECT_EQ(info.depth, depth) << u << " " << v;
        // The normal is (0, 0, 1) in every case: the stored samples hold (0, 0, 7), and empty ones
        // get the same direction without storing it.
        EXPECT_NEAR(info.normal.z, 1, 1e-9) << u << " " << v;
    }
}

class DepthTexture : public zarvo::test::GLTest {};

TEST_F(DepthTexture, IsMadeOnlyFromAFullSizedImageAndIsAPowerOfTwoHigh) {
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        bool made;
    };
    // The width has to be 512, and a height of 255 is still accepted and brought up to 256, but
    // 200 is not.
    const Case cases[] = {{512, 256, true},
                          {512, 255, true},
                          {256, 256, false},
                          {1024, 256, false},
                          {512, 200, false}};
    for (const auto& [width, height, made] : cases) {
        const auto texture =
            DepthMap::MakeTexture(device(), *depthImage({.width = width, .height = height}));
        ASSERT_EQ(texture != nullptr, made) << width << " x " << height;
        if (texture) {
            EXPECT_EQ(texture->getWidth(), 512U);
            EXPECT_EQ(texture->getHeight(), 256U);
        }
    }
}

/// A view whose terrain is a panorama sphere, for queries by direction.
class DepthByDirection : public zarvo::test::EngineTest {
protected:
    DepthByDirection() : EngineTest(64, 48) {
        // The sphere is asked for its north angle only once the terrain is initialized and belongs
        // to the view's scene. The id "7" is the one that mapOf gives its maps, which connects
        // them to this angle.
        const auto terrain =
            scene::factory::PanoramaTerrainFactory::CreatePanoramaSphereTerrain(view());
        terrain->initialize();
        view().getSceneManager()->setTerrain(terrain);
        terrain->getPanoramaSphere()->setNorthAngle("7", kNorth);
    }
    // Not zero, so that a query that left the north angle out would miss the column it should
    // find.
    static constexpr float kNorth = 0.5F;
};

TEST_F(DepthByDirection, PanFromTheNorthAngleFindsTheColumnAndWrapsAtTheSeam) {
    const auto image = depthImage({});
    constexpr std::uint32_t kNormal = 7U << 20;
    // Depth codes that tell the samples apart.
    put(*image, 256, 128, 2048 | kNormal);
    put(*image, 0, 128, 4095 | kNormal);
    put(*image, 256, 254, 1000 | kNormal);
    const DepthMap map = mapOf(image);
    ASSERT_TRUE(map.isValid());

    struct Case {
        double pan;
        double tilt;
        double depth;
    };
    constexpr double kPi = std::numbers::pi;
    // Half a turn from north is half of 512 columns, so column 256, and tilt 0 is row 128. 1e-4
    // radians is about 0.008 of a column, so the second case rounds up to 512 and wraps to column
    // 0. Straight down would be row 256, which is held at row 254 to stay off the header.
    const Case cases[] = {
        {kNorth + kPi, 0, 9},         // Straight behind the north angle, on the horizon.
        {kNorth + 1e-4, 0, 100},      // Just short of a full turn: the seam's other side.
        {kNorth + kPi, -kPi / 2, 2},  // Straight down, on the last row of samples.
    };
    for (const auto& [pan, tilt, depth] : cases) {
        DepthInfo info;
        ASSERT_TRUE(map.getDepthInfo(view(), info, {pan, tilt})) << pan << " " << tilt;
        EXPECT_EQ(info.depth, depth) << pan << " " << tilt;
    }
    // A map without valid content refuses a query by direction just as it refuses one by
    // coordinates.
    DepthMap other = mapOf(depthImage({.width = 1, .height = 1}));
    DepthInfo info;
    EXPECT_FALSE(other.getDepthInfo(view(), info, {0, 0}));
}

}  // namespace
}  // namespace zarvo::content::data
