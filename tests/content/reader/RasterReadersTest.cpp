/*
 * Loads small encoded images through the raster readers and checks pixel formats, textures,
 * materials and the pixels drawn on the view. The tests cover good files, bodies that cannot be
 * decoded, cancelled loads and copies of a reader. Where drawing matters, a test binds an effect
 * with `drawWith`, passes the tile to `show` and then compares areas of the picture.
 */
#include "tests/content/reader/ReaderTest.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "zarvo/content/reader/ImageTypeReaderToImageData.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/scene/mesh/IMesh.h"

namespace zarvo::test {
namespace {

using content::reader::ImageTypeReaderToImageData;
using graphics::texture::ITexture;
using graphics::texture::TextureLayer;
using image::ImageData;
using image::PixelFormat;

class RasterReaders : public ReaderTest {
protected:
    // The fallback is a single blue pixel, so a tile that is blue all over is one whose own image
    // could not be used.
    Reader tileReader() {
        return add(MapReaderFactory::CreateImageTypeReaderToTerrainTileShape(
            view(), solidImage(1, 1, 0x0000FFFF), "raster", /*packing=*/true));
    }

    // Cuts the end off a real file, so its beginning is still that of a proper image.
    static Bytes truncatedFile() {
        Bytes file = quarteredImageFile();
        file.resize(file.size() - 30);
        return file;
    }

    static graphics::material::IMaterial& materialOf(const IShape& shape) {
        return *shape.getMeshes().at(0)->getRenderables().at(0)->getMaterial();
    }

    LogCapture log;
};

TEST_F(RasterReaders, PackOnlyColourImagesAndOnlyOnRequest) {
    using enum PixelFormat;
    const auto plain = add(std::make_shared<ImageTypeReaderToImageData>(false, "plain"));
    const auto packing = add(std::make_shared<ImageTypeReaderToImageData>(true, "packing"));

    // Both packed formats take 16 bits a pixel: the 4 by 2 image shrinks from 24 to 16 bytes as
    // RGB and from 32 to 16 as RGBA. Gray has 8 bits already and stays as it is.
    for (const auto& [source, packed] : {std::pair{Gray, Gray}, {RGB, RGB565}, {RGBA, RGBA4444}}) {
        const Bytes file = imageFile(*solidImage(4, 2, 0x11223344, source));
        EXPECT_EQ(read<ImageData>(plain, file)->getPixelFormat(), source);
        EXPECT_EQ(read<ImageData>(packing, file)->getPixelFormat(), packed);
    }
}

TEST_F(RasterReaders, AnswerUnusableImagesAndCancelledLoadsWithTheNullData) {
    const auto reader = add(std::make_shared<ImageTypeReaderToImageData>(true));
    for (const Bytes& file : {Bytes(1), Bytes(80)}) {
        // No frame runs between `start` and this check, so these bodies must be answered within
        // the call of `read` itself. The truncated file below may take frames to fail.
        EXPECT_EQ(start(reader, file)->results, std::vector{reader->getNullData()});
    }
    EXPECT_EQ(read(reader, truncatedFile()), reader->getNullData());

    const auto reading = start(reader, quarteredImageFile());
    reading->token->cancel();
    EXPECT_EQ(finish(reading), reader->getNullData());
}

TEST_F(RasterReaders, LayEachImageOnItsOwnTileNorthUp) {
    const auto reader = tileReader();
    const auto first = start(reader, quarteredImageFile());
    // Both loads start before either is finished, and `start` sets the key on the one shared
    // reader, so each load must hold on to its own. A level 5 tile is 1024 / 32 = 32 units wide.
    // Row 16 and column 15 put it at x and y from -32 to 0, which are the pixels from 32, 64.
    const auto second = start(reader, imageFile(*solidImage(64, 64, 0x000000FF)), {5, 16, 15});
    drawWith("raster");
    for (const auto& reading : {first, second}) {
        const Object tile = finish(reading);
        EXPECT_TRUE(reader->isCacheable(tile));
        show(std::dynamic_pointer_cast<IShape>(tile));
    }

    const Picture picture = draw();
    // The checked squares leave four pixels free around the image's middle, where neighbouring
    // colours may blend.
    EXPECT_TRUE(areaIs(picture, {64, 0, 30, 30}, kRed));
    EXPECT_TRUE(areaIs(picture, {98, 0, 30, 30}, kGreen));
    EXPECT_TRUE(areaIs(picture, {64, 34, 30, 30}, kBlue));
    EXPECT_TRUE(onlyAreaIs(picture, {32, 64, 32, 32}, image::Color(0x000000FF)));
}

TEST_F(RasterReaders, CoverABrokenTileWithTheFallbackWhichNoCacheKeeps) {
    const auto reader = tileReader();
    drawWith("raster");
    // An empty body, one too short and one cut off must all end in the same fallback.
    for (const Bytes& file : {Bytes(), Bytes(69), truncatedFile()}) {
        const auto tile = read<IShape>(reader, file);
        EXPECT_FALSE(reader->isCacheable(tile));
        show(tile);
        EXPECT_TRUE(onlyAreaIs(draw(), kTileArea, kBlue));
    }
}

TEST_F(RasterReaders, ShadeSlopesByTheWayTheyFace) {
    ImageData normals(4, 1, PixelFormat::RGB);
    normals.fillColor(image::Color(0x8080FFFF));
    // Channels map 0 to 255 onto -1 to 1, so 0xDA (218) is about 0.71 and 0x80 about 0. The normal
    // leans 45 degrees to the east, while the other three pixels point straight up.
    normals.setColor({3, 0}, 0xDA80DAFF);  // Facing east.
    const auto reader = add(MapReaderFactory::CreateImageTypeReaderToTerrainTileShape(
        view(), solidImage(1, 1, 0), "relief", /*packing=*/false));
    drawWith("raster_normal");
    show(read<IShape>(reader, imageFile(normals)));

    const Picture picture = draw();
    EXPECT_TRUE(areaIs(picture, {64, 0, 32, 64}, kWhite));
    // The image's four pixels are 16 screen pixels wide each, so the fourth covers x from 112 to
    // 128.
    EXPECT_LT(picture.at(124, 32).getGray(), 215);
}

TEST_F(RasterReaders, GiveOnlyBodilessOverlayTilesTheOverlayImage) {
    const auto reader = add(MapReaderFactory::CreateImageTypeReaderToOverlayTileShape(
        view(), solidImage(4, 4, 0x00FF00FF), solidImage(8, 8, 0xFF0000FF), "overlay"));
    const auto bodiless = read<IShape>(reader, {});
    // The widths tell the images apart: the overlay is 8 wide, the given fallback 4, and the
    // texture found below is 2.
    EXPECT_EQ(materialOf(*bodiless).getTexture(TextureLayer::Diffuse2)->getWidth(), 8u);
    // Fallback tiles are transparent whatever fallback image is given.
    EXPECT_EQ(materialOf(*bodiless).getTexture(TextureLayer::Diffuse)->getWidth(), 2u);

    const auto tile = read<IShape>(reader, quarteredImageFile());
    EXPECT_EQ(tile->getPosition(), kTileCenter);
    EXPECT_FALSE(materialOf(*tile).getTexture(TextureLayer::Diffuse2));
}

TEST_F(RasterReaders, MakeTexturesOrElseGiveTheDefaultOne) {
    const auto reader = add(ReaderFactory::CreateImageTypeReaderToTexture2d(view(), true));
    EXPECT_EQ(read<ITexture>(reader, quarteredImageFile())->getPixelFormat(), PixelFormat::RGB565);
    // This reader answers a broken file with the device's default texture, so its users still have
    // something to bind.
    EXPECT_EQ(read(reader, truncatedFile()), view().getGraphicsDevice()->getDefaultTexture());
}

TEST_F(RasterReaders, CloneIntoAWorkingReaderAndLeaveNothingOnTheDevice) {
    // Counted before the reader exists, so that whatever it, its clone and their tiles create has
    // to be gone at the end. Both readers need their own `release`.
    const auto before = surface().countObjects();
    const auto reader = tileReader();
    const auto clone =
        std::dynamic_pointer_cast<content::reader::ITypeReader>(reader->memberwiseClone());
    EXPECT_EQ(clone->getContentType(), "raster ex");
    EXPECT_EQ(read<IShape>(clone, quarteredImageFile())->getPosition(), kTileCenter);
    read(reader, {});

    reader->release();
    clone->release();
    EXPECT_EQ(surface().countObjects(), before);
}

}  // namespace
}  // namespace zarvo::test
