/*
 * Checks that ViewContext turns host images into engine images and shares them through the
 * ExternalResourceManager, keyed by content, with a placeholder when there is no image.
 */
#include "bridge/convert/ImageConverter.h"
#include "bridge/module/ViewContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/ExternalResourceManager.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::bridge {
namespace {

class ViewImages : public test::MapViewTest {
protected:
    // Builds a new context on each call, so an image found again must have been kept somewhere
    // that outlives the context.
    ViewContext context() { return {*engine(), view()}; }
    app::api::ExternalResourceManager& resources() {
        return manager<app::api::ExternalResourceManager>();
    }
};

TEST_F(ViewImages, AHostImageIsDecodedOnceAndStoredUnderItsContentsName) {
    // Six pixels of four bytes make the 24 bytes. The second image is a separate object with equal
    // bytes, which shows that content and not identity decides.
    const auto pin = platform::UIImage::fromRGBA(2, 3, std::vector<std::uint8_t>(24, 200));
    const auto samePicture = platform::UIImage::fromRGBA(2, 3, std::vector<std::uint8_t>(24, 200));
    const auto first = context().getImageData(pin);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::pair(first->getWidth(), first->getHeight()), std::pair(2U, 3U));
    EXPECT_EQ(context().getImageData(pin), first);
    EXPECT_EQ(context().getImageData(samePicture), first);
    EXPECT_EQ(resources().getImage(getAssetId(*pin)), first);
}

TEST_F(ViewImages, NoImageGivesThePlaceholderAndOneLogLine) {
    const test::LogCapture log;
    EXPECT_EQ(context().getImageData(std::nullopt), resources().getPlaceholderImage());
    EXPECT_EQ(log.count("Image is nil"), 1);
}

}  // namespace
}  // namespace zarvo::bridge
