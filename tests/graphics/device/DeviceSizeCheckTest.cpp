#include <gtest/gtest.h>

#include "zarvo/graphics/device/DeviceSizeCheck.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageScaling.h"

namespace zarvo::graphics::device {
namespace {

using Size = DeviceSizeCheck::Size;

TEST(DeviceSizeCheck, FittedKeepsWhatFitsAndScalesTheLongerSideToTheLimitKeepingProportions) {
    struct Case {
        std::uint64_t width, height;
        Size fitted;
    };
    const Case kCases[] = {
        {4096, 4096, {4096, 4096}}, {16400, 40, {4096, 9}}, {40, 16400, {9, 4096}},
        {1u << 20, 1, {4096, 1}},   {0, 9000, {0, 4096}},   {8192, 8192, {4096, 4096}},
    };
    for (const Case& c : kCases) {
        const Size got = DeviceSizeCheck::Fitted(4096, c.width, c.height);
        EXPECT_EQ(got.width, c.fitted.width) << c.width << " x " << c.height;
        EXPECT_EQ(got.height, c.fitted.height) << c.width << " x " << c.height;
    }
}

TEST(DeviceSizeCheck, AnImageForAFittedTextureIsScaledDownToItAndOtherUploadsAreLeftAlone) {
    auto image = std::make_shared<image::ImageData>(8, 2, image::PixelFormat::RGBA);
    image->fillColor(image::Color(0xFF0000FF));
    // Half of it clear: alpha-weighted averaging keeps the red pure and halves the alpha.
    image->fillColor(image::Color(0x00000000), {0, 0, 8, 1});

    const auto scaled = DeviceSizeCheck::ScaledToTexture(image, 4, 1);
    ASSERT_NE(scaled, image);
    ASSERT_EQ(scaled->getWidth(), 4U);
    ASSERT_EQ(scaled->getHeight(), 1U);
    const std::uint8_t* pixel = scaled->getPixel(3, 0);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[3], 127);

    // Not the image's proportions, or large enough: an upload that is refused or fits as it is.
    EXPECT_EQ(DeviceSizeCheck::ScaledToTexture(image, 4, 2), image);
    EXPECT_EQ(DeviceSizeCheck::ScaledToTexture(image, 8, 2), image);
}

}  // namespace
}  // namespace zarvo::graphics::device
