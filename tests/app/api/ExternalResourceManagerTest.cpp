#include "tests/support/ImageFiles.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/ExternalResourceManager.h"

namespace zarvo::app::api {
namespace {

using base::container::ByteArray;
using image::ImageData;
using image::PixelFormat;

class ExternalResources : public test::MapViewTest {
protected:
    ExternalResourceManager& resources() { return manager<ExternalResourceManager>(); }

    bool addFile(const std::string& name, std::vector<std::uint8_t> file) {
        return resources().addImage(name, *ByteArray::CopyOf(file));
    }
};

TEST_F(ExternalResources, KeepTheFirstImageOfEachNameAndAnswerOnePlaceholderForOthers) {
    const auto first = std::make_shared<ImageData>(2, 2, PixelFormat::RGBA);
    EXPECT_TRUE(resources().addImage("pin", first));
    EXPECT_FALSE(resources().addImage("pin", std::make_shared<ImageData>(4, 4, PixelFormat::RGBA)));
    EXPECT_FALSE(addFile("pin", test::quarteredImageFile()));
    EXPECT_EQ(resources().getImage("pin"), first);

    const auto placeholder = resources().getImage("flag");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(resources().getImage("other"), placeholder);
    EXPECT_EQ(std::tuple(placeholder->getWidth(), placeholder->getHeight(),
                         placeholder->getPixelFormat()),
              std::tuple(1U, 1U, PixelFormat::RGBA));
}

TEST_F(ExternalResources, DecodeImageFilesAndStoreNothingForOnesThatFail) {
    EXPECT_TRUE(addFile("quarters", test::quarteredImageFile()));
    const auto decoded = resources().getImage("quarters");
    EXPECT_EQ(std::pair(decoded->getWidth(), decoded->getHeight()), std::pair(32U, 32U));

    auto cutShort = test::quarteredImageFile();
    cutShort.resize(cutShort.size() / 2);
    const std::vector<std::uint8_t> notAnImage(200, '?');
    for (const auto& [name, file] : {std::pair("cut", cutShort), std::pair("text", notAnImage)}) {
        EXPECT_FALSE(addFile(name, file)) << name;
        EXPECT_FALSE(resources().hasImage(name)) << name;
    }
}

TEST_F(ExternalResources, KeepTheirImagesWhileTheViewIsHidden) {
    const auto image = std::make_shared<ImageData>(2, 2, PixelFormat::RGBA);
    resources().addImage("pin", image);
    view().setVisible(false);
    view().setVisible(true);
    EXPECT_EQ(resources().getImage("pin"), image);
}

}  // namespace
}  // namespace zarvo::app::api
