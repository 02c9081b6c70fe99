/*
 * Checks the image decoder and encoder on small files made in memory. A smooth 13 by 7 gradient is
 * encoded, by the project's encoder or directly by libwebp, TurboJPEG or libpng where that encoder
 * does not serve, and then probed for its header and decoded. The rest of the tests damage,
 * shorten or relabel such files and expect a refusal, a zeroed image or an exception. Many
 * refusals are told apart by their log lines, which the fixture captures anew for each test.
 */
#include <algorithm>
#include <optional>
#include <random>

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/encode.h>

#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tests/support/TempFolder.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageDecoder.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::image {
namespace {

using base::container::ByteArray;
using Bytes = std::vector<std::uint8_t>;
using test::pixelBytes;
using test::rgbaAt;
using test::solidImage;

constexpr ImageFormat kAllFormats[] = {ImageFormat::PNG, ImageFormat::JPEG, ImageFormat::WEBP};

/// Of odd width, so that its rows are padded, and smooth, so that JPEG stays close to it.
ImageData gradient(PixelFormat format) {
    ImageData image(13, 7, format);
    for (std::uint32_t y = 0; y < image.getHeight(); ++y) {
        for (std::uint32_t i = 0; i < image.getLineByteLength(); ++i) {
            // Row 1, byte 2 holds 1 + 4 + 20 = 25. The last of the 52 pixel bytes of an RGBA row
            // reaches 1 + 102 + 120 = 223 in the bottom row, so no value wraps and the slope stays
            // smooth.
            image.getPixel(0, y)[i] = static_cast<std::uint8_t>(1 + 2 * i + 20 * y);
        }
    }
    return image;
}

Bytes encode(const ImageData& image, ImageFormat format) {
    // The project's encoder throws for WebP, so that format goes straight to libwebp, without
    // loss, which allows an exact comparison. The false keeps the rows in their order.
    if (format != ImageFormat::WEBP) {
        const auto file = ImageEncoder().encode(image, format, false);
        return {file->bytes().begin(), file->bytes().end()};
    }
    const auto encodeWebp =
        image.getPixelSize() == 4 ? WebPEncodeLosslessRGBA : WebPEncodeLosslessRGB;
    std::uint8_t* data = nullptr;
    const std::size_t size = encodeWebp(image.getBuffer(), image.getWidth(), image.getHeight(),
                                        image.getLineByteLength(), &data);
    // The buffer belongs to libwebp: it is copied first and then given back with the library's own
    // function.
    const Bytes file(data, data + size);
    WebPFree(data);
    return file;
}

ImageHeader probe(const Bytes& file) {
    return ImageDecoder::decodeHeader(*ByteArray::CopyOf(file), file.size());
}

bool decode(ImageData& image, const Bytes& file, ImageFormat format) {
    return ImageDecoder::decode(&image, *ByteArray::CopyOf(file), format, file.size());
}

bool isZero(const ImageData& image) {
    return std::ranges::all_of(pixelBytes(image), [](std::uint8_t byte) { return byte == 0; });
}

class ImageCodec : public testing::Test {
protected:
    // A new capture for each test, so the counts of log lines start at zero.
    test::LogCapture log;
};

TEST_F(ImageCodec, DecodesOddWidthsOfEveryKind) {
    const struct {
        ImageFormat kind;
        PixelFormat format;
        int tolerance;
    } cases[] = {
        {ImageFormat::PNG, PixelFormat::Gray, 0},  {ImageFormat::PNG, PixelFormat::GrayAlpha, 0},
        {ImageFormat::PNG, PixelFormat::RGB, 0},   {ImageFormat::PNG, PixelFormat::RGBA, 0},
        {ImageFormat::WEBP, PixelFormat::RGB, 0},  {ImageFormat::WEBP, PixelFormat::RGBA, 0},
        {ImageFormat::JPEG, PixelFormat::RGB, 10},
    };
    for (const auto& [kind, format, tolerance] : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(kind) << ", " << static_cast<int>(format));
        const Bytes file = encode(gradient(format), kind);
        ASSERT_EQ(probe(file), (ImageHeader{13, 7, format, kind}));

        // The image takes its size and format from the probed header, as a caller does who knows
        // nothing of the file.
        ImageData image(probe(file));
        ASSERT_TRUE(decode(image, file, kind));
        const Bytes expected = pixelBytes(gradient(format));
        const Bytes actual = pixelBytes(image);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_NEAR(actual[i], expected[i], tolerance);
        }
    }
}

TEST_F(ImageCodec, KeepsSixteenBitSamplesButSuggestsNoFormatForThem) {
    const Bytes file = encode(gradient(PixelFormat::Gray16), ImageFormat::PNG);
    // Size and kind are still reported. Only the format is left open, so the caller has to choose
    // one, as the next step does.
    EXPECT_EQ(probe(file), (ImageHeader{13, 7, PixelFormat::None, ImageFormat::PNG}));
    EXPECT_TRUE(log.contains("unsupport png pixel format: 4"));

    ImageData image(13, 7, PixelFormat::Gray16);
    // The bottom row starts with the bytes 1 + 120 = 121 and 1 + 2 + 120 = 123, and they come back
    // swapped.
    ASSERT_TRUE(decode(image, file, ImageFormat::PNG));
    // The encoder takes the first byte of a pixel for the high one.
    EXPECT_EQ(Bytes(image.getPixel(0, 6), image.getPixel(1, 6)), (Bytes{123, 121}));
}

TEST_F(ImageCodec, GivesTransparentPngPixelsADefiniteColour) {
    const Bytes file = encode(*solidImage(1, 1, 0x12345600), ImageFormat::PNG);
    for (const auto& [format, expected] :
         {std::pair(PixelFormat::RGBA, 0xFFFFFF00u), std::pair(PixelFormat::RGB, 0x000000FFu)}) {
        // The image starts out grey, so a pixel that the decoder left untouched would show. The
        // colour 0x123456 under zero alpha must not come through: it turns white in RGBA and black
        // in RGB.
        const auto image = solidImage(1, 1, 0x77777777, format);
        ASSERT_TRUE(decode(*image, file, ImageFormat::PNG));
        EXPECT_EQ(rgbaAt(*image, 0, 0), expected);
    }
}

TEST_F(ImageCodec, ReadsAPalettePngWithTransparencyAsRgba) {
    // Two palette entries, the second fully transparent, over a 3 x 1 image.
    const std::uint8_t palette[] = {0x20, 0x40, 0x60, 0xFF, 0x11, 0x22, 0x33, 0x00};
    const std::uint8_t indices[] = {0, 1, 0};
    png_image written{};
    written.version = PNG_IMAGE_VERSION;
    written.width = 3;
    written.height = 1;
    // Written as a palette file through libpng's simplified interface, since the project's image
    // formats used here have no palette.
    written.format = PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP;
    written.colormap_entries = 2;
    png_alloc_size_t size = 0;
    // The first call finds out how much memory is needed. The second writes the file and sets size
    // to the bytes used, to which the buffer is then cut.
    ASSERT_TRUE(png_image_write_get_memory_size(written, size, 0, indices, 0, palette));
    Bytes file(size);
    ASSERT_TRUE(png_image_write_to_memory(&written, file.data(), &size, 0, indices, 0, palette));
    file.resize(size);

    ASSERT_EQ(probe(file), (ImageHeader{3, 1, PixelFormat::RGBA, ImageFormat::PNG}));
    ImageData image(probe(file));
    ASSERT_TRUE(decode(image, file, ImageFormat::PNG));
    EXPECT_EQ(rgbaAt(image, 0, 0), 0x204060FFu);
    // The second entry, 0x112233 with zero alpha, also comes out as transparent white.
    EXPECT_EQ(rgbaAt(image, 1, 0), 0xFFFFFF00u);
    EXPECT_EQ(rgbaAt(image, 2, 0), 0x204060FFu);
}

TEST_F(ImageCodec, ReadsAGreyJpegAsGreyOrRgbButNeverIntoRgba) {
    const ImageData grey = gradient(PixelFormat::Gray);
    // The project's encoder throws for grey JPEG, so TurboJPEG is called directly. The line length
    // is passed along because the rows of 13 bytes are padded.
    const tjhandle compressor = tjInitCompress();
    unsigned char* compressed = nullptr;
    unsigned long size = 0;
    ASSERT_EQ(tjCompress2(compressor, grey.getBuffer(), 13, grey.getLineByteLength(), 7, TJPF_GRAY,
                          &compressed, &size, TJSAMP_GRAY, 100, 0),
              0);
    // TurboJPEG allocated the buffer, so the bytes are copied before it is freed.
    const Bytes file(compressed, compressed + size);
    tjFree(compressed);
    tjDestroy(compressor);

    ASSERT_EQ(probe(file), (ImageHeader{13, 7, PixelFormat::Gray, ImageFormat::JPEG}));
    ImageData rgb(13, 7, PixelFormat::RGB);
    ASSERT_TRUE(decode(rgb, file, ImageFormat::JPEG));
    for (std::uint32_t x = 0; x < 13; ++x) {
        const std::uint8_t* pixel = rgb.getPixel(x, 6);
        // Grey expands into three equal channels, and just the brightness may stray from the
        // source.
        EXPECT_EQ(pixel[0], pixel[1]);
        EXPECT_EQ(pixel[0], pixel[2]);
        EXPECT_NEAR(pixel[0], grey.getPixel(x, 6)[0], 10);
    }

    // The grey file and the coloured one are both refused for an RGBA target, and each leaves one
    // line in the log.
    for (const Bytes& jpeg : {file, encode(gradient(PixelFormat::RGB), ImageFormat::JPEG)}) {
        ImageData rgba(13, 7, PixelFormat::RGBA);
        EXPECT_FALSE(decode(rgba, jpeg, ImageFormat::JPEG));
    }
    EXPECT_EQ(log.count("unsupported jpeg pixel format: 4"), 2);
}

TEST_F(ImageCodec, EncodesJpegAtQuality75UntilToldOtherwise) {
    const ImageData image = gradient(PixelFormat::RGB);
    const auto atQuality = [&](std::optional<int> quality) {
        ImageEncoder encoder;
        // Without a value the setter is not called at all, so the encoder's own default is what
        // gets compared.
        if (quality) encoder.setJpegQuality(*quality);
        return std::string(encoder.encode(image, ImageFormat::JPEG, false)->text());
    };
    EXPECT_EQ(atQuality(std::nullopt), atQuality(75));
    EXPECT_NE(atQuality(90), atQuality(75));
    EXPECT_GT(atQuality(90).size(), atQuality(75).size());

    const test::TempFolder folder;
    ImageEncoder::WriteJpegFile(image, 90, folder.path("fine.jpg"));
    // The file must match the in-memory result byte for byte, which also shows that WriteJpegFile
    // does not flip the rows.
    EXPECT_EQ(folder.read("fine.jpg"), atQuality(90));
}

TEST_F(ImageCodec, DoesNotRecogniseStubsOrTrailingBytes) {
    Bytes jpeg = encode(gradient(PixelFormat::RGB), ImageFormat::JPEG);
    // A single byte after the end of a complete JPEG is enough for it not to be recognised.
    jpeg.push_back(0);
    const Bytes riff{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
    // The others are an empty file, the first half of the PNG signature, and a RIFF header that no
    // image data follows. Each of the four logs one line.
    for (const Bytes& file : {Bytes{}, Bytes{0x89, 'P', 'N', 'G'}, riff, jpeg}) {
        EXPECT_EQ(probe(file), ImageHeader{});
    }
    EXPECT_EQ(log.count("unsupported image format."), 4);
}

TEST_F(ImageCodec, ReadsFromThePositionAndNeverPastTheEnd) {
    for (const ImageFormat kind : kAllFormats) {
        Bytes file = encode(gradient(PixelFormat::RGB), kind);
        const auto length = static_cast<std::uint32_t>(file.size());
        // Three bytes of padding put the file at position 3, and the length counts from there. One
        // byte more would reach past the end of the array and must be refused.
        file.insert(file.begin(), 3, 0);
        const auto bytes = ByteArray::CopyOf(file);
        bytes->setPosition(3);

        ImageData image(ImageDecoder::decodeHeader(*bytes, length));
        // Works without setting the position again, so reading the header must leave it where it
        // was.
        EXPECT_TRUE(ImageDecoder::decode(&image, *bytes, kind, length));
        EXPECT_EQ(ImageDecoder::decodeHeader(*bytes, length + 1), ImageHeader{});
        EXPECT_FALSE(ImageDecoder::decode(&image, *bytes, kind, length + 1));
    }
}

TEST_F(ImageCodec, ZeroesTheImageWhenDecodingFails) {
    for (const ImageFormat kind : kAllFormats) {
        const Bytes file = encode(gradient(PixelFormat::RGB), kind);
        const auto fails = [&](int width, PixelFormat format, std::size_t length) {
            // The image starts out white, so zeros afterwards can come only from the failed
            // decoding.
            const auto image = solidImage(width, 7, 0xFFFFFFFF, format);
            return !decode(*image, {file.begin(), file.begin() + length}, kind) && isZero(*image);
        };
        // The file is 13 pixels wide, so a target one narrower or one wider fails, as do another
        // pixel format, a file cut to two thirds and an empty one.
        EXPECT_TRUE(fails(12, PixelFormat::RGB, file.size()));
        EXPECT_TRUE(fails(14, PixelFormat::RGB, file.size()));
        EXPECT_TRUE(fails(13, PixelFormat::RGB565, file.size()));
        EXPECT_TRUE(fails(13, PixelFormat::RGB, file.size() * 2 / 3));
        EXPECT_TRUE(fails(13, PixelFormat::RGB, 0));
    }
}

TEST_F(ImageCodec, SurvivesMutatedFiles) {
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const ImageFormat kind : kAllFormats) {
        const Bytes original = encode(gradient(PixelFormat::RGB), kind);
        for (int round = 0; round < 500; ++round) {
            Bytes file = original;
            // Both changes may hit the same byte or write the value already there, so some files
            // stay intact and decode normally.
            file[random() % file.size()] = static_cast<std::uint8_t>(random());
            file[random() % file.size()] = static_cast<std::uint8_t>(random());

            const ImageHeader header = probe(file);
            ImageData image = gradient(PixelFormat::RGB);
            if (decode(image, file, kind)) {
                // Decoding may succeed although the probe did not recognise the file. If the probe
                // did, its size must be that of the image. A failure must leave zeros, as for
                // files that are merely cut short.
                ASSERT_TRUE(header == ImageHeader{} || (header.width == 13 && header.height == 7));
            } else {
                ASSERT_TRUE(isZero(image));
            }
        }
    }
}

TEST_F(ImageCodec, RefusesToAllocateForAGiantHeader) {
    Bytes file = encode(gradient(PixelFormat::RGB), ImageFormat::JPEG);
    // The JPEG marker for the start of a progressive frame. The encoder has to write progressive
    // files for it to be found.
    const Bytes progressiveFrame{0xFF, 0xC2};
    const auto frame =
        std::search(file.begin(), file.end(), progressiveFrame.begin(), progressiveFrame.end());
    ASSERT_NE(frame, file.end()) << "not a progressive file";
    // After the two bytes of the marker come two of length and one of precision, so height and
    // width start at offset 5 with two bytes each. All four become 0xF0, which claims 61680 by
    // 61680 pixels.
    std::fill_n(frame + 5, 4, 0xF0);

    EXPECT_EQ(probe(file).width, 0xF0F0u);
    // Some 3.8 billion pixels are refused by the image's constructor, before any decoding.
    EXPECT_THROW(ImageData{probe(file)}, std::length_error);
}

/// The file with the size that its frame header claims changed.
Bytes claimingSize(Bytes file, std::uint16_t width, std::uint16_t height) {
    const Bytes progressiveFrame{0xFF, 0xC2};
    const auto frame =
        std::search(file.begin(), file.end(), progressiveFrame.begin(), progressiveFrame.end());
    // Without the marker the result is empty, and a probe of it then gives no size.
    if (frame == file.end()) return {};
    const std::uint8_t size[] = {
        static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
        static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width)};
    std::ranges::copy(size, frame + 5);
    return file;
}

TEST_F(ImageCodec, RefusesBeforeDecodingWhatIsLargerThanItsUseTakes) {
    const Bytes small = encode(gradient(PixelFormat::RGB), ImageFormat::JPEG);
    const Bytes giant = claimingSize(small, 8192, 8192);
    ASSERT_EQ(probe(giant).width, 8192u);
    // Refused under the default limits, from the claimed size alone; the file still holds the data
    // of 13 by 7 pixels.
    EXPECT_FALSE(ImageDecoder::decodeFile(*ByteArray::CopyOf(giant)));
    EXPECT_EQ(log.count("image of 8192 x 8192 pixels passes the limit"), 1);

    const Bytes wide = encode(ImageData(4097, 2, PixelFormat::Gray), ImageFormat::PNG);
    // Both limits are inclusive: a side of 4097 passes at 4097 and fails at 4096, and the 13 x 7 =
    // 91 pixels pass at 91 and fail at 90.
    EXPECT_FALSE(ImageDecoder::decodeFile(*ByteArray::CopyOf(wide), {.maxSide = 4096}));
    EXPECT_TRUE(ImageDecoder::decodeFile(*ByteArray::CopyOf(wide), {.maxSide = 4097}));
    EXPECT_FALSE(ImageDecoder::decodeFile(*ByteArray::CopyOf(small), {.maxPixels = 13 * 7 - 1}));
    EXPECT_TRUE(ImageDecoder::decodeFile(*ByteArray::CopyOf(small), {.maxPixels = 13 * 7}));
    // One line for each refusal: the giant, the wide and the small file.
    EXPECT_EQ(log.count("passes the limit"), 3);
}

TEST_F(ImageCodec, ThrowsForWhatCannotBeEncoded) {
    const ImageEncoder encoder;
    const auto encodes = [&](int width, PixelFormat format, ImageFormat kind) {
        return encoder.encode(*solidImage(width, 1, 0, format), kind, false);
    };
    // An unsupported kind, an unsupported pixel format and an empty image all end in the same
    // exception type. So does a width of 70000, because JPEG stores a side in 16 bits.
    EXPECT_THROW(encodes(1, PixelFormat::RGB, ImageFormat::WEBP), std::logic_error);
    EXPECT_THROW(encodes(1, PixelFormat::Gray, ImageFormat::JPEG), std::logic_error);
    EXPECT_THROW(encodes(0, PixelFormat::RGB, ImageFormat::JPEG), std::logic_error);
    EXPECT_THROW(encodes(70000, PixelFormat::RGB, ImageFormat::JPEG), std::logic_error);
    EXPECT_THROW(encodes(0, PixelFormat::RGB, ImageFormat::PNG), std::logic_error);
}

TEST_F(ImageCodec, WritesPngFilesUpsideDownOverOldContent) {
    const test::TempFolder folder;
    const auto image = solidImage(1, 2, 0xFF0000FF);
    image->setColor({0, 1}, Color(0x0000FFFF));
    // The old content is longer than the new file, so bytes left over from it would show in the
    // comparison below.
    ImageEncoder::WritePngFile(*image, folder.write("a.png", std::string(4096, 'x')));

    const std::string file = folder.read("a.png");
    EXPECT_EQ(file, ImageEncoder().encode(*image, ImageFormat::PNG, true)->text());
    ASSERT_TRUE(decode(*image, {file.begin(), file.end()}, ImageFormat::PNG));
    // The image was red on top before it was decoded into. Blue there shows that the file holds
    // the rows in reverse.
    EXPECT_EQ(rgbaAt(*image, 0, 0), 0x0000FFFFu);
}

TEST_F(ImageCodec, WritesJpegFilesAtTheGivenQualityAndNoticesAFullDisk) {
    const test::TempFolder folder;
    const ImageData image = gradient(PixelFormat::RGB);
    ImageEncoder::WriteJpegFile(image, 10, folder.path("low.jpg"));
    ImageEncoder::WriteJpegFile(image, 100, folder.path("high.jpg"));
    EXPECT_LT(folder.read("low.jpg").size(), folder.read("high.jpg").size());

    // On Linux every write to this device fails for lack of space, so the error has to be noticed
    // when the data is written out, not when the file is opened.
    EXPECT_THROW(ImageEncoder::WriteJpegFile(image, 75, "/dev/full"), std::runtime_error);
}

}  // namespace
}  // namespace zarvo::image
