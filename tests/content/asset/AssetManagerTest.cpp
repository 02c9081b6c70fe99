/*
 * Exercises the AssetManager singleton over a temporary bundle folder and over the built one:
 * images, strings, binaries, names and root paths. Images are held in a full and a packed 16-bit
 * form, and a lookup that fails gives a null object to be tested with isNullData(). A TestAssets
 * object has to be alive while a test uses the manager, so it is set up before the instance is
 * fetched.
 */
#include <filesystem>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TestAssets.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::content::asset {
namespace {

using image::ImageData;
using image::PixelFormat;

// The color is laid out as RGBA, so this is opaque red. At 3 by 2 pixels, a mix-up of width and
// height would show.
std::shared_ptr<ImageData> RedImage(PixelFormat format) {
    auto image = std::make_shared<ImageData>(3, 2, format);
    image->fillColor(image::Color(0xFF0000FFu));
    return image;
}

// The bundle is a subfolder, which lets a test place files beside it that must stay out of reach.
// setUp takes its path from folder and so follows it.
class Assets : public testing::Test {
protected:
    std::string writeImage(const std::string& name, PixelFormat format) {
        // The empty write supplies the full path, and the PNG then takes the place of the empty
        // file.
        const std::string path = folder.write("bundle/" + name, "");
        image::ImageEncoder::WritePngFile(*RedImage(format), path);
        return path;
    }

    test::LogCapture log;
    test::TempFolder folder;
    test::TestAssets setUp{folder.path("bundle")};
    AssetManager& assets = AssetManager::GetInstance();
};

TEST_F(Assets, BundleImageIsDecodedOnceIntoBothForms) {
    const std::string file = writeImage("svc/pin.png", PixelFormat::RGBA);
    const auto packed = assets.getImageDataResource("svc/pin.png", true);
    ASSERT_EQ(packed->getPixelFormat(), PixelFormat::RGBA4444);
    // Joins the two bytes of the pixel, low byte first. Four bits per channel turn opaque red into
    // F, 0, 0, F, hence 0xF00F.
    EXPECT_EQ(packed->getPixel(2, 1)[0] | packed->getPixel(2, 1)[1] << 8, 0xF00F);

    // With the file gone, the full form can only come from the decode that the packed request
    // caused.
    std::filesystem::remove(file);
    EXPECT_EQ(assets.getImageDataResource("svc/pin.png", false)->getWidth(), 3u);
}

TEST_F(Assets, UnusableImagesGiveTheNullImageOfTheirForm) {
    // Gray has no packed form, so it fails only when packing is asked for; the full form is still
    // usable, as checked below.
    writeImage("gray.png", PixelFormat::Gray);
    folder.write("bundle/text.png", "not an image");
    writeImage("whole.png", PixelFormat::RGB);
    // A PNG's signature and header chunk take 33 bytes, so the size can still be read here but the
    // pixel data is incomplete.
    folder.write("bundle/cut.png", folder.read("bundle/whole.png").substr(0, 45));

    for (const char* name : {"gray.png", "text.png", "cut.png", "absent.png", "api://absent"}) {
        EXPECT_TRUE(assets.isNullData(assets.getImageDataResource(name, true))) << name;
    }
    EXPECT_FALSE(assets.isNullData(assets.getImageDataResource("gray.png", false)));
    // The two forms have separate null images.
    EXPECT_NE(assets.getImageDataResource("absent.png", true),
              assets.getImageDataResource("absent.png", false));
}

TEST_F(Assets, RegisteredImageIsReplacedOnlyByForce) {
    const auto first = RedImage(PixelFormat::RGB);
    const auto second = RedImage(PixelFormat::RGB);
    EXPECT_TRUE(assets.addImageDataResource("api://pin", first, false));
    // Without force, the first image stays and the call reports false. Leaving out the last
    // argument, as further below, means force.
    EXPECT_FALSE(assets.addImageDataResource("api://pin", second, false));
    EXPECT_EQ(assets.getImageDataResource("api://pin", false), first);
    EXPECT_TRUE(assets.addImageDataResource("api://pin", second));
    EXPECT_EQ(assets.getImageDataResource("api://pin", false), second);
    // The packed form follows the replacement. An image without alpha packs to RGB565, one with
    // alpha to RGBA4444.
    EXPECT_EQ(assets.getImageDataResource("api://pin", true)->getPixelFormat(),
              PixelFormat::RGB565);

    EXPECT_FALSE(assets.addImageDataResource("api://unfit", nullptr));
    // Only a full form may be registered; one that is already packed is refused.
    EXPECT_FALSE(assets.addImageDataResource("api://unfit", RedImage(PixelFormat::RGB565)));
    for (const auto& [width, height] : {std::pair{0, 0}, {3, 0}, {0, 2}}) {
        const auto empty = std::make_shared<ImageData>(width, height, PixelFormat::RGBA);
        EXPECT_FALSE(assets.addImageDataResource("api://unfit", empty)) << width << " x " << height;
    }
    EXPECT_EQ(log.count("asset manager error: image api://unfit has no pixels (0 x 0)"), 1);
    // The refused calls must leave neither form behind, even though they asked for force by
    // default.
    EXPECT_FALSE(assets.hasImageDataResource("api://unfit", {.packing = false}));
    EXPECT_FALSE(assets.hasImageDataResource("api://unfit", {.packing = true}));
}

TEST_F(Assets, FilesAreReadAgainUnlessCachedAndBinariesComeRewound) {
    assets.addResourceIds({{7, "config"}});
    // The first name given to an id wins, so 7 still means config.
    assets.addResourceIds({{7, "ignored"}});
    folder.write("bundle/config", "one");
    EXPECT_EQ(*assets.getStringResource(7, false), "one");
    // Caches the binary while it holds "one" and moves its read position past the first byte.
    assets.getBinaryResource(7, true)->readUint8();

    folder.write("bundle/config", "two");
    // The string was not cached before, so the changed file is read, although the binary of the
    // same name is cached: the two kinds are kept apart.
    EXPECT_EQ(*assets.getStringResource("config", true), "two");
    EXPECT_TRUE(assets.hasStringResource("config"));
    // The cached binary is used even when caching is not asked for. The file would give 't' and a
    // position left in place would give 'n', so 'o' proves both the cached copy and the rewind.
    EXPECT_EQ(assets.getBinaryResource("config", false)->readUint8(), 'o');

    EXPECT_TRUE(assets.isNullData(assets.getStringResource(8, true)));
    EXPECT_TRUE(assets.isNullData(assets.getBinaryResource("api://config", true)));
}

TEST_F(Assets, NamesCannotLeaveTheBundle) {
    // The file exists beside the bundle, so a null result means that the name was refused and not
    // that nothing was there.
    folder.write("secret", "x");
    folder.write("bundle/svc/a..b", "fine");
    // The explicit length of 10 keeps the zero byte and the x in the name. Read as a C string it
    // would end at "svc/a..b" and open the existing file. Two dots inside a name are allowed; only
    // a step to the parent folder is not.
    for (const std::string& name : {std::string("../secret"), std::string("svc/../../secret"),
                                    std::string("svc/a..b\0x", 10)}) {
        EXPECT_TRUE(assets.isNullData(assets.getStringResource(name, false))) << name;
        EXPECT_TRUE(assets.isNullData(assets.getBinaryResource(name, false))) << name;
    }
    EXPECT_EQ(*assets.getStringResource("svc/a..b", false), "fine");
}

TEST(BuiltBundle, HoldsTheDefaultFontUnderItsId) {
    const test::TestAssets setUp;
    AssetManager& assets = AssetManager::GetInstance();
    EXPECT_GT(assets.getBinaryResource(AssetManager::kDefaultFontId, false)->getLength(), 1000u);
}

TEST(BuiltBundle, OnlyTheFirstRootLoadsTheDefaultFontAndPathsEndInASlash) {
    const test::LogCapture log;
    {
        // The inner scope ends the setup before the log is counted.
        const test::TestAssets setUp;
        AssetManager& assets = AssetManager::GetInstance();
        const auto font = assets.getDefaultFont();
        ASSERT_TRUE(font);

        const std::string root = test::bundleAssetPath();
        // The root is set again without its last slash. The slash has to come back, and the font
        // has to remain the same object and not a newly loaded one.
        assets.setRootPath(root.substr(0, root.size() - 1));
        EXPECT_EQ(assets.getRootPath(), root);
        EXPECT_EQ(assets.getDefaultFont(), font);
        assets.setDocumentDirectoryPath("/documents");
        EXPECT_EQ(assets.getDocumentDirectoryPath(), "/documents/");
        // An empty path stays empty, since adding a slash would turn it into the root of the file
        // system.
        assets.setCacheDirectoryPath("");
        EXPECT_EQ(assets.getCacheDirectoryPath(), "");
    }
    EXPECT_EQ(log.count("AssetManager destroyed."), 1);
    AssetManager::ReleaseInstance();
    EXPECT_EQ(log.count("AssetManager destroyed."), 2);
}

}  // namespace
}  // namespace zarvo::content::asset
