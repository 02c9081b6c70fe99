/*
 * Checks the helpers that convert angles, rectangles and images, and the callback that waits for a
 * batch. PNG input is either assembled byte by byte, to control its chunks, or made by the encoder
 * through pngOf().
 */
#include <numbers>

#include <gtest/gtest.h>

#include "bridge/convert/Conversions.h"
#include "bridge/convert/ImageConverter.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::bridge {
namespace {

using image::PixelFormat;
using Bytes = std::vector<std::uint8_t>;

Bytes pngOf(PixelFormat format) {
    image::ImageData pixels(8, 8, format);
    pixels.clear();
    const auto file = image::ImageEncoder().encode(pixels, image::ImageFormat::PNG, false);
    return {file->bytes().begin(), file->bytes().end()};
}

TEST(Conversions, AnglesComeOutWithinOneTurnBothEndsIncluded) {
    constexpr double kTurn = 2 * std::numbers::pi;
    EXPECT_DOUBLE_EQ(normalizeAngle(7), 7 - kTurn);
    EXPECT_DOUBLE_EQ(normalizeAngle(-1), kTurn - 1);
    // A full turn stays as it is, while a full turn backwards becomes 0.
    EXPECT_EQ(normalizeAngle(kTurn), kTurn);
    EXPECT_EQ(normalizeAngle(-kTurn), 0);
    // Past two turns the remainder is the angle less 2π times the whole turns, to the last digit.
    EXPECT_EQ(normalizeAngle(100), 100 - kTurn * 15);
    // 15 turns bring -100 to about -5.75, and one more lifts it into range at about 0.53.
    EXPECT_EQ(normalizeAngle(-100), -100 + kTurn * 15 + kTurn);
    const double far = normalizeAngle(1e12);
    EXPECT_TRUE(far >= 0 && far <= kTurn) << far;
}

TEST(Conversions, RectanglesAreCutToWholePixelsButNeverToNothing) {
    // At scale 3, 10.7 becomes 32.1 and is cut to 32. The width 0.2 becomes 0.6, which would be
    // cut to 0, and is held at 1.
    const auto pixels = toPixelRect({{10.7, 0}, {0.2, 100}}, 3);
    EXPECT_EQ(pixels, (base::toolkit::RectangleT<int>{32, 0, 1, 300}));
}

TEST(Conversions, CountdownCallsBackOnceAtTheLastOfABatch) {
    int calls = 0;
    const auto first = countdown(2, [&] { ++calls; });
    // Copies share one count, so a call through either of them counts.
    const auto second = first;

    first();
    EXPECT_EQ(calls, 0);
    second();
    // A call beyond the batch does nothing, and neither does a batch of 0 below.
    second();
    countdown(0, [&] { ++calls; })();
    EXPECT_EQ(calls, 1);
}

TEST(ImageConverter, AssetIdHashesTheChecksumsOfWholeChunksOnly) {
    const std::string ofNothing = "api://d41d8cd98f00b204e9800998ecf8427e";
    const std::string ofTheEndChunk = "api://53ca6d51afadc9848e752f4f6ad2e50f";
    // The signature alone holds no chunk, so the digest is that of empty input.
    Bytes png{0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    EXPECT_EQ(getPNGDataAssetId({}), ofNothing);
    EXPECT_EQ(getPNGDataAssetId(png), ofNothing);

    // A complete closing chunk: length 0, its type, no data and the four checksum bytes.
    png.insert(png.end(), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
    EXPECT_EQ(getPNGDataAssetId(png), ofTheEndChunk);

    // The length claims far more data than follows, so the chunk is not whole and the id stays the
    // same. In 32 bits, 0xFFFFFFF8 plus the 12 bytes of framing would wrap to 4 and seem to fit.
    png.insert(png.end(), {0xFF, 0xFF, 0xFF, 0xF8, 'h', 'u', 'g', 'e', 1, 2, 3, 4});
    EXPECT_EQ(getPNGDataAssetId(png), ofTheEndChunk);
    EXPECT_EQ(insertAPIPrefix("a"), "api://a");
}

TEST(ImageConverter, WidensGreyWithAlphaAndPacksColourOnRequest) {
    const struct {
        // Grey with alpha is widened to RGBA even when no packing is asked for; plain grey stays
        // grey both ways.
        PixelFormat file, plain, packed;
    } cases[] = {{PixelFormat::GrayAlpha, PixelFormat::RGBA, PixelFormat::RGBA4444},
                 {PixelFormat::RGB, PixelFormat::RGB, PixelFormat::RGB565},
                 {PixelFormat::Gray, PixelFormat::Gray, PixelFormat::Gray}};
    for (const auto& [file, plain, packed] : cases) {
        EXPECT_EQ(convertNSDataToImageData(pngOf(file), false)->getPixelFormat(), plain);
        EXPECT_EQ(convertNSDataToImageData(pngOf(file), true)->getPixelFormat(), packed);
    }
}

TEST(ImageConverter, GivesNothingForAFileThatBreaksOff) {
    Bytes png = pngOf(PixelFormat::RGBA);
    // Cuts the closing chunk, 12 bytes, and 12 more of what stands before it.
    png.resize(png.size() - 24);
    EXPECT_EQ(convertNSDataToImageData(png, false), nullptr);
}

}  // namespace
}  // namespace zarvo::bridge
