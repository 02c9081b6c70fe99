/*
 * Takes UIImage through pixels, encoded bytes and files: an image written to a file comes back
 * with the same PNG bytes, a JPEG is turned into a PNG, and unusable input gives an empty result
 * instead of an image.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"
#include "zarvo/platform/UIImage.h"

namespace zarvo::platform {
namespace {

TEST(UIImage, KeepsItsPngBytesThroughAFile) {
    const test::TempFolder folder;
    const auto image = UIImage::fromRGBA(3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200));
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->writeToFile(folder.path("image.png")));

    const auto read = UIImage::fromFile(folder.path("image.png"));

    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), (CGSize{3, 2}));
    EXPECT_TRUE(std::ranges::equal(read->pngRepresentation(), image->pngRepresentation()));
    // The parent folder does not exist, and the failure comes back as false.
    EXPECT_FALSE(image->writeToFile(folder.path("missing/image.png")));
}

TEST(UIImage, TurnsAJpegIntoAPng) {
    image::ImageData pixels(5, 4, image::PixelFormat::RGB);
    pixels.clear();
    const auto jpeg = image::ImageEncoder().encode(pixels, image::ImageFormat::JPEG, false);

    const auto image = UIImage::fromData(jpeg->bytes());

    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (CGSize{5, 4}));
    // A PNG starts with 0x89 and then "PNG", a JPEG with 0xFF 0xD8, so this byte tells them apart.
    EXPECT_EQ(image->pngRepresentation()[1], 'P');
}

TEST(UIImage, RefusesWhatIsNoPicture) {
    const test::TempFolder folder;
    // The path is the folder itself, not a file in it.
    EXPECT_FALSE(UIImage::fromFile(folder.path()));
    EXPECT_FALSE(UIImage::fromFile(folder.write("notes.txt", "no picture in here at all")));
    EXPECT_FALSE(UIImage::fromData({}));
    // 3 by 2 pixels of 4 bytes need 24 bytes, so 23 is one short.
    EXPECT_FALSE(UIImage::fromRGBA(3, 2, std::vector<std::uint8_t>(23)));
    EXPECT_FALSE(UIImage::fromRGBA(0, 0, {}));
}

}  // namespace
}  // namespace zarvo::platform
