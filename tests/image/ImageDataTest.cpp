/*
 * Checks pixel storage, clipping, blending and format conversion on images of a few pixels, small
 * enough for the expected bytes to be written out by hand. A test builds an image, often with
 * solidImage or numbered, runs one or more operations on it and compares what pixelBytes, rgbaAt
 * or getPixel reads back. pixelBytes leaves row padding out, so its expected lists hold pixels
 * alone. Pixels of 16 bits are expected low byte first, as in 0xF800 stored as 00 F8.
 */
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "tests/support/Pixels.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/PixelFormatConverter.h"

namespace zarvo::image {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::pixelBytes;
using test::rgbaAt;
using test::solidImage;

/// 1 2 3
/// 4 5 6
ImageData numbered() {
    // The zero after each three values is row padding, since a row's length is a multiple of four
    // bytes.
    return {3, 2, PixelFormat::Gray, Bytes{1, 2, 3, 0, 4, 5, 6, 0}};
}

ImageData black(int width, int height) {
    return *solidImage(width, height, 0, PixelFormat::Gray);
}

TEST(ImageData, PadsRowsToFourBytes) {
    // Three RGB pixels take 9 bytes, padded to 12, and two such rows make 24.
    EXPECT_EQ(ImageData(3, 2, PixelFormat::RGB).getLength(), 24u);
    EXPECT_EQ(ImageData(1, 1, PixelFormat::Gray).getLineByteLength(), 4u);
    EXPECT_EQ(ImageData(2, 1, PixelFormat::RGB565).getLineByteLength(), 4u);
    EXPECT_EQ(ImageData(0, 9, PixelFormat::RGBA).getLength(), 0u);
}

TEST(ImageData, RefusesBadFormatsAndSizesThatWouldWrap) {
    EXPECT_THROW(ImageData(2, 2, static_cast<PixelFormat>(9)), std::logic_error);
    // The product 65536 * 65536 * 4 is 2^34, which would be 0 in 32 bits.
    EXPECT_THROW(ImageData(65536, 65536, PixelFormat::RGBA), std::length_error);
    // Here a row takes 2^33 bytes and 2^31 rows make 2^64, which would be 0 even in 64 bits.
    EXPECT_THROW(ImageData(1u << 31, 1u << 31, PixelFormat::RGBA), std::length_error);
    // With no rows the total is 0, so it is the row length of 2^32 bytes that has to be refused.
    EXPECT_THROW(ImageData(1u << 30, 0, PixelFormat::RGBA), std::length_error);
}

// Whatever is cut off the source's left or top must still shift the place in the target. With the
// rectangle starting at x = -1, source pixel (0, 1), the 4, lands at target x = 1 and leaves x = 0
// black. A negative size copies nothing, and the INT_MIN and INT_MAX entry has edges whose plain
// int sums could overflow.
TEST(ImageData, ClipsCopiesToBothImages) {
    const struct {
        ImageData::Rect rect;
        ImageData::Point point;
        Bytes expected;
    } cases[] = {
        {{1, 0, 2, 2}, {0, 0}, {2, 3, 5, 6}},
        {{0, 0, 3, 2}, {1, 1}, {0, 0, 0, 1}},
        {{0, 0, 3, 2}, {-2, -1}, {6, 0, 0, 0}},
        {{-1, 1, 9, 9}, {0, 0}, {0, 4, 0, 0}},
        {{0, 0, -3, 2}, {0, 0}, {0, 0, 0, 0}},
        {{INT_MIN, 0, INT_MAX, INT_MAX}, {INT_MAX, 0}, {0, 0, 0, 0}},
    };
    for (const auto& [rect, point, expected] : cases) {
        // A new black target for each case keeps pixels of an earlier copy from passing as this
        // one's.
        ImageData target = black(2, 2);
        target.fillBitmap(numbered(), rect, point);
        EXPECT_EQ(pixelBytes(target), expected);
    }
}

TEST(ImageData, TransposesWhileCopying) {
    ImageData target = black(2, 3);
    // Source pixel (x, y) goes to (y, x), so the 3x2 source needs a target 2 wide and 3 high.
    target.fillBitmapReverseWH(numbered(), {0, 0, 3, 2}, {0, 0});
    EXPECT_EQ(pixelBytes(target), (Bytes{1, 4, 2, 5, 3, 6}));

    target.clear();
    // The point applies after the swap: the 2 at source (1, 0) moves to (0, 1) and then by (1, -1)
    // to (1, 0). The 1 falls above the target and the second source row to its right.
    target.fillBitmapReverseWH(numbered(), {0, 0, 3, 2}, {1, -1});
    EXPECT_EQ(pixelBytes(target), (Bytes{0, 2, 0, 3, 0, 0}));

    ImageData wide = black(4, 3);
    wide.fillBitmapReverseWH(numbered(), {0, 0, 3, 1}, {0, 0});
    EXPECT_EQ(pixelBytes(wide), (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
}

TEST(ImageData, DrawingComposesAlphaWhileOverlayingAddsIt) {
    const auto red = solidImage(1, 1, 0xFF000080);
    const auto target = solidImage(3, 1, 0x0000C880);
    target->drawBitmap(*red);
    target->overlayBitmap(*red, {1, 0});
    target->setColorWithAlphaBlending({2, 0}, {1.0f, 0.0f, 0.5f, 0.25f});

    // Drawing gives alpha 128 + 128 - 128 * 128 / 255 = 191 (BF), and blue 200 * 127 / 255 = 99
    // (63), fractions dropped.
    EXPECT_EQ(rgbaAt(*target, 0, 0), 0x800063BFu);
    // The colour matches the drawn pixel, but the alphas add up to 256 and are held at 255.
    EXPECT_EQ(rgbaAt(*target, 1, 0), 0x800063FFu);
    // At alpha 0.25, blue is 0.5 * 0.25 * 255 + 200 * 0.75 = 181 (B5).
    EXPECT_EQ(rgbaAt(*target, 2, 0), 0x3F00B59Fu);
}

TEST(ImageData, IgnoresWhatDoesNotFitOrMatch) {
    const auto target = solidImage(2, 2, 0x11223344);
    const Bytes before = pixelBytes(*target);

    // An image wider than the target is left out whole here, whereas fillBitmap clips to what
    // fits.
    target->drawBitmap(*solidImage(3, 1, 0xFFFFFFFF));
    target->fillBitmap(*solidImage(2, 2, 0xFFFFFFFF, PixelFormat::RGB));
    target->setColor({0, 0}, std::uint8_t{7});
    target->setColor({2, 0}, Color());
    target->setColor({-1, 1}, Color());
    target->fillColor(Color(), {2, 0, 5, 5});

    EXPECT_EQ(pixelBytes(*target), before);
    // Reading outside the image yields a zero vector instead of failing.
    EXPECT_EQ(target->getNColor({0, 2}), Vector4f(0, 0, 0, 0));
}

TEST(ImageData, FillsInEachFormatsOwnEncoding) {
    const std::pair<PixelFormat, Bytes> cases[] = {
        {PixelFormat::Gray, {76}},           {PixelFormat::Alpha, {0x88}},
        {PixelFormat::RGB, {255, 0, 0}},     {PixelFormat::RGBA, {255, 0, 0, 0x88}},
        {PixelFormat::RGB565, {0x00, 0xF8}}, {PixelFormat::RGBA4444, {0x08, 0xF0}},
    };
    for (const auto& [format, pixel] : cases) {
        const auto image = solidImage(3, 2, 0xFF000088, format);
        // The last pixel of the second row is read, so a fill that ignored padding would show.
        // getPixel(3, 1) serves only as the end of the range.
        EXPECT_EQ(Bytes(image->getPixel(2, 1), image->getPixel(3, 1)), pixel);
    }
    EXPECT_THROW(solidImage(1, 1, 0, PixelFormat::Gray16), std::logic_error);
}

TEST(PixelFormatConverter, ConvertsEveryPairAcrossPaddedRows) {
    using C = PixelFormatConverter;
    using enum PixelFormat;
    using Src = const ImageData&;
    // Scaling to fewer bits drops the fraction: in RGBAtoRGBA4444 alpha 16 becomes 16 * 15 / 255 =
    // 0, though its upper four bits are 1. Going back stretches to the full range, so blue 1 of 31
    // in RGB565 becomes 8 and the 4-bit value 1 becomes 0x11. With its flag true, RGBAtoRGB
    // multiplies by alpha: 200 * 128 / 255 = 100.
    const struct {
        void (*convert)(ImageData*, Src);
        PixelFormat from;
        Bytes source;
        PixelFormat to;
        Bytes expected;
    } cases[] = {
        {[](ImageData* d, Src s) { C::RGBAtoRGB(d, s, false); },
         RGBA,
         {9, 8, 7, 0},
         RGB,
         {9, 8, 7}},
        {[](ImageData* d, Src s) { C::RGBAtoRGB(d, s, true); },
         RGBA,
         {200, 100, 50, 128},
         RGB,
         {100, 50, 25}},
        {[](ImageData* d, Src s) { C::RGBAtoGray(d, s, true); },
         RGBA,
         {255, 255, 255, 128},
         Gray,
         {127}},
        {C::RGBAtoRGBA4444, RGBA, {255, 34, 17, 16}, RGBA4444, {0x10, 0xF2}},
        {C::RGBAtoRGBA5551, RGBA, {255, 0, 255, 1}, Gray16, {0x3F, 0xF8}},
        {C::RGBtoRGBA, RGB, {1, 2, 3}, RGBA, {1, 2, 3, 255}},
        {C::RGBtoRGB565, RGB, {0, 255, 0}, RGB565, {0xE0, 0x07}},
        {C::RGBtoGray, RGB, {0, 255, 0}, Gray, {149}},
        {C::GrayToRGB, Gray, {9}, RGB, {9, 9, 9}},
        {C::GrayToRGBA, Gray, {9}, RGBA, {9, 9, 9, 255}},
        {C::GrayAlphaToRGBA, GrayAlpha, {9, 4}, RGBA, {9, 9, 9, 4}},
        {C::RGB565ToRGBA, RGB565, {0x01, 0xF8}, RGBA, {255, 0, 8, 255}},
        {C::RGBA4444ToRGBA, RGBA4444, {0x34, 0x12}, RGBA, {0x11, 0x22, 0x33, 0x44}},
        {[](ImageData* d, Src s) { C::AlphaToRGBA(d, s, Color(0x010203FF)); },
         Alpha,
         {9},
         RGBA,
         {1, 2, 3, 9}},
        {[](ImageData* d, Src s) { C::AlphaToRGB(d, s, Color(0xC86400FF)); },
         Alpha,
         {128},
         RGB,
         {100, 50, 0}},
    };
    for (const auto& [convert, from, source, to, expected] : cases) {
        ImageData src(1, 2, from, Bytes{});
        // The pixel sits in the second row, so a converter must step by each image's own padded
        // row length to find it.
        std::ranges::copy(source, src.getPixel(0, 1));
        ImageData dst(1, 2, to, Bytes{});
        convert(&dst, src);
        EXPECT_EQ(Bytes(dst.getPixel(0, 1), dst.getPixel(1, 1)), expected);
    }
}

TEST(PixelFormatConverter, PacksColourImagesInto16Bits) {
    const std::tuple<PixelFormat, PixelFormat, Bytes> cases[] = {
        {PixelFormat::RGB, PixelFormat::RGB565, {0x00, 0xF8}},
        {PixelFormat::RGBA, PixelFormat::RGBA4444, {0x08, 0xF0}},
    };
    for (const auto& [from, to, pixel] : cases) {
        const auto packed = PixelFormatConverter::PackTo16Bits(solidImage(3, 2, 0xFF000088, from));
        EXPECT_EQ(packed->getPixelFormat(), to);
        EXPECT_EQ(Bytes(packed->getPixel(2, 1), packed->getPixel(3, 1)), pixel);
    }
    const auto gray = solidImage(3, 2, 0xFF000088, PixelFormat::Gray);
    // A format that is not packed comes back as the same image, not as a copy.
    EXPECT_EQ(PixelFormatConverter::PackTo16Bits(gray), gray);
}

TEST(PixelFormatConverter, LeavesAnUnsuitableTargetAlone) {
    const auto source = solidImage(2, 2, 0xFFFFFFFF, PixelFormat::RGB);
    // The first target has the right format but one row too few, the second the right size but the
    // wrong format. Both hold 8 bytes of pixels, 2 * 1 * 4 and 2 * 2 * 2.
    for (const auto& target : {solidImage(2, 1, 0), solidImage(2, 2, 0, PixelFormat::RGB565)}) {
        PixelFormatConverter::RGBtoRGBA(target.get(), *source);
        EXPECT_EQ(pixelBytes(*target), Bytes(8, 0));
    }
}

}  // namespace
}  // namespace zarvo::image
