/*
 * Feeds encoded pictures and broken bytes to a panorama tile reader and inspects the shapes that
 * come back. The fixture creates the reader for its view, keeps it registered with the view's
 * content manager during a test, and turns the reader's callback into a plain return value. The
 * test then follows a tile down to its material, to see which texture it got, and asks the reader
 * whether the tile may be cached.
 */
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/panorama/StreetPanoramaTest.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/reader/ITypeReader.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"
#include "zarvo/panorama/content/factory/PanoramaReaderFactory.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::test {
namespace {

using graphics::texture::TextureLayer;

class PanoramaTileReader : public StreetPanoramaTest {
protected:
    // The reader is a member, so it already exists here; it is created after the base class, whose
    // view it needs. TearDown removes it by its content type.
    void SetUp() override { view().getContentManager()->addTypeReader(reader); }
    void TearDown() override {
        view().getContentManager()->removeTypeReader(reader->getContentType());
    }

    /// What the tile reader delivers for `bytes`; it must answer once.
    std::shared_ptr<scene::node::shape::IShape> read(
        const std::shared_ptr<base::container::ByteArray>& bytes) {
        // The callback holds these by shared ownership, so an answer that comes after this
        // function has returned still writes to live memory.
        const auto delivered = std::make_shared<std::shared_ptr<base::object::IObject>>();
        const auto calls = std::make_shared<int>(0);
        reader->read(bytes, base::command::makeCommand([] {}), [=](const auto& result) {
            ++*calls;
            *delivered = result;
        });
        // Waits for the first answer, then runs a little longer so that a second one would be
        // counted. If none comes, or the result is not a shape, the caller gets null and has to
        // check for it.
        EXPECT_TRUE(runUntil([&] { return *calls > 0; }));
        runFor(std::chrono::milliseconds(30));
        EXPECT_EQ(*calls, 1);
        return std::dynamic_pointer_cast<scene::node::shape::IShape>(*delivered);
    }
    // Takes the first renderable of the first mesh, so the tile must have at least one of each.
    static graphics::renderable::IRenderable& renderableOf(const scene::node::shape::IShape& tile) {
        return *tile.getMeshes().front()->getRenderables().front();
    }

    std::shared_ptr<content::reader::ITypeReader> reader =
        content::factory::PanoramaReaderFactory::CreateImageTypeReaderToPanoramaTileShape(
            view(), "tile_shape_under_test");
};

// A square picture as the bytes of a PNG file, so that the reader has real decoding to do and the
// texture's size can be traced back to `size`.
std::shared_ptr<base::container::ByteArray> pictureFile(std::uint32_t size) {
    image::ImageData picture(size, size, image::PixelFormat::RGB);
    picture.clear();
    const auto file = image::ImageEncoder().encode(picture, image::ImageFormat::PNG, false);
    return base::container::ByteArray::CopyOf(file->bytes());
}

// A failed download still has to give a drawable tile. It is told from a real one by its diffuse
// texture, which is the device's default texture itself, so the pointers are compared.
TEST_F(PanoramaTileReader, EveryDownloadGivesATileAndOnlyPicturesAreKept) {
    const auto& defaultTexture = view().getGraphicsDevice()->getDefaultTexture();
    const auto& sphere = *scene::terrain::PanoramaSphereTerrain::Of(view())->getPanoramaSphere();

    const auto tile = read(pictureFile(512));
    ASSERT_TRUE(tile);
    const auto& texture = renderableOf(*tile).getMaterial()->getTexture(TextureLayer::Diffuse);
    ASSERT_TRUE(texture);
    EXPECT_NE(texture, defaultTexture);
    EXPECT_EQ(texture->getWidth(), 512U);
    // RGB565 takes 2 bytes a pixel, so 512 x 512 pixels need 512 KiB instead of the 768 KiB of the
    // 3-byte RGB source.
    EXPECT_EQ(texture->getHeight(), 512U);
    // Packed, as the view's readers are.
    EXPECT_EQ(texture->getPixelFormat(), image::PixelFormat::RGB565);
    EXPECT_TRUE(reader->isCacheable(tile));

    const std::string broken[] = {"", "x", "not a picture at all"};
    for (const auto& bytes : broken) {
        const auto placeholder = read(base::container::ByteArray::CopyOf(std::string_view(bytes)));
        ASSERT_TRUE(placeholder) << bytes;
        EXPECT_EQ(renderableOf(*placeholder).getMaterial()->getTexture(TextureLayer::Diffuse),
                  defaultTexture)
            << bytes;
        // A failure cached would never be asked for again.
        EXPECT_FALSE(reader->isCacheable(placeholder)) << bytes;
    }
    EXPECT_FALSE(reader->isCacheable(reader->getNullData()));

    // Decoded tiles of either size and the placeholder must be set up alike for drawing, with the
    // sphere's default depth map in the depth slot.
    for (const auto& shape : {tile, read(pictureFile(64)),
                              read(base::container::ByteArray::CopyOf(std::string_view("")))}) {
        if (!shape) continue;
        auto& renderable = renderableOf(*shape);
        EXPECT_EQ(renderable.getPrimitiveType(), graphics::PrimitiveType::Triangles);
        EXPECT_EQ(renderable.getParameter(graphics::effect::EffectParameterType::DistanceMax),
                  Vector4f(300, 0, 0, 0));
        EXPECT_EQ(renderable.getMaterial()->getTexture(TextureLayer::DepthTexture),
                  sphere.getDefaultDepthMapTexture());
    }
}

}  // namespace
}  // namespace zarvo::test
