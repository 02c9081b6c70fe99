/*
 * Encodes small models in memory, reads them with the "wgm" and "wbn" readers, and checks the
 * pixels drawn, the textures the ranges share, and the answer to unusable input. The fixture's
 * encoder gathers textures, materials and meshes until finish() returns the bytes of the file. A
 * material refers to textures by the number addTexture returned, and a range to its material
 * likewise, so they are added in that order. Pixel checks go through colorAt, which needs the
 * camera in place first.
 */
#include "sample/tile/WgmEncoder.h"
#include "tests/content/reader/ReaderTest.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/scene/mesh/IMesh.h"

namespace zarvo::test {
namespace {

using sample::WgmEncoder;
using sample::WgmLayout;
using sample::WgmMesh;

/// The three faces of a cube that are seen from the south-west: its top, its west and its south.
WgmMesh cube(WgmLayout layout, std::vector<sample::WgmDrawRange> ranges = {}) {
    // Normals are signed bytes: -127 on the first axis points west, on the second south. The
    // vertices of the top give none and take the default of their type.
    constexpr std::array<std::int8_t, 3> kWest{-127, 0, 0};
    constexpr std::array<std::int8_t, 3> kSouth{0, -127, 0};
    // Corners are not shared between faces, since each face has its own normal and texture
    // coordinates. That makes four vertices and six indices a face: indices 0 to 5 are the top, 6
    // to 11 the west and 12 to 17 the south, which is how the tests choose their ranges.
    return {.layout = layout,
            .vertices = {{-8, 8, 16, 0, 0},
                         {8, 8, 16, 1, 0},
                         {8, -8, 16, 1, 1},
                         {-8, -8, 16, 0, 1},
                         {-8, 8, 16, 0, 0, kWest},
                         {-8, -8, 16, 1, 0, kWest},
                         {-8, -8, 0, 1, 1, kWest},
                         {-8, 8, 0, 0, 1, kWest},
                         {-8, -8, 16, 0, 0, kSouth},
                         {8, -8, 16, 1, 0, kSouth},
                         {8, -8, 0, 1, 1, kSouth},
                         {-8, -8, 0, 0, 1, kSouth}},
            .indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11},
            .ranges = std::move(ranges)};
}

class ModelReaders : public ReaderTest {
protected:
    /// Where a point of the world is drawn.
    image::Color colorAt(const Picture& picture, const Vector3d& point) {
        // Projects with the view's current camera, so the picture must have been drawn with that
        // same camera. The cast drops the fraction and gives the pixel that holds the point.
        const Vector2d pixel = view().project2d(point);
        return picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // Gives null for a range without a diffuse texture. A mesh or range number that does not exist
    // makes at() throw.
    static auto textureOf(const IShape& shape, int mesh, int range) {
        const auto& renderable = shape.getMeshes().at(mesh)->getRenderables().at(range);
        return renderable->getMaterial()->getTexture(graphics::texture::TextureLayer::Diffuse);
    }

    /// Makes the cube 32 units wide, on the middle of the tile.
    WgmEncoder model{{{32, 32, 0}, {2, 2, 2}}};
    Reader wgm = add(ReaderFactory::CreateWgmTypeReaderToShape(view(), "wgm"));
    Reader wbn =
        add(MapReaderFactory::CreateWbnTypeReaderToShape(view(), solidImage(2, 2, ~0u), "wbn"));
};

TEST_F(ModelReaders, DrawATexturedModelWhereItsFileSays) {
    const std::uint16_t material = model.addMaterial({model.addTexture(quarteredImageFile())});
    drawWith("model");
    show(read<IShape>(wgm,
                      model.addMesh(cube(WgmLayout::Textured, {{{0, 18}, material}})).finish()));
    lookFromAside();

    const Picture picture = draw();
    // Undoing the offset of 32 and the scale of 2 turns this point into (-4, 4, 16) on the top, a
    // quarter of the way along both texture axes, where the image is red. The next point lies at
    // 0.75 and 0.25 on the south face, the third at 0.75 and 0.75 on the west.
    EXPECT_EQ(colorAt(picture, {24, 40, 32}), kRed);
    EXPECT_EQ(colorAt(picture, {40, 16, 24}), kGreen);
    EXPECT_EQ(colorAt(picture, {16, 24, 8}), kYellow);

    // With a factor of 0 on the third axis the top is no longer drawn at its old height, and the
    // same pixel shows white.
    view().setEffectParameter(graphics::effect::ViewEffectParameterType::ViewScale, {1, 1, 0, 1});
    EXPECT_EQ(colorAt(draw(), {24, 40, 32}), kWhite);
}

TEST_F(ModelReaders, LightAModelByItsNormals) {
    drawWith("model_lit");
    show(read<IShape>(wgm, model.addMesh(cube(WgmLayout::Lit)).finish()));
    lookFromAside();

    const Picture picture = draw();
    // The three points are the middles of the top, the west and the south face. Only their order
    // in brightness is checked, not exact shades.
    EXPECT_GT(colorAt(picture, {32, 32, 32}).getGray(), colorAt(picture, {16, 32, 16}).getGray());
    EXPECT_GT(colorAt(picture, {16, 32, 16}).getGray(), colorAt(picture, {32, 16, 16}).getGray());
}

TEST_F(ModelReaders, ShareATextureWithinAModelAndPutTheBuildingImageOnTwoRanges) {
    const std::uint16_t texture = model.addTexture(quarteredImageFile());
    const std::uint16_t own = model.addMaterial({texture, texture});
    // The second and third range name no material. The encoder keeps this mesh, so the file
    // finished below holds it as mesh 0 and the next one as mesh 1.
    model.addMesh(cube(WgmLayout::Textured, {{{0, 6}, own}, {{6, 6}}, {{12, 6}}}));
    const Bytes file = model.addMesh(cube(WgmLayout::Textured, {{{0, 18}, own}})).finish();

    const auto plain = read<IShape>(wgm, file);
    EXPECT_EQ(textureOf(*plain, 0, 0), textureOf(*plain, 1, 0));
    EXPECT_FALSE(textureOf(*plain, 0, 1));

    const auto building = read<IShape>(wbn, file);
    // Checked before the comparisons, which would also hold if all the textures were null.
    ASSERT_TRUE(textureOf(*building, 0, 1));
    // In the building reader the range's own texture gives way to the shared image, the same one
    // that the range without a material received.
    EXPECT_EQ(textureOf(*building, 0, 0), textureOf(*building, 0, 1));
    EXPECT_EQ(textureOf(*building, 1, 0), textureOf(*building, 0, 1));
    EXPECT_FALSE(textureOf(*building, 0, 2));
}

TEST_F(ModelReaders, AnswerUnusableFilesAndCancelledLoadsWithTheNullData) {
    const LogCapture log;
    const Bytes file = model.addMesh(cube(WgmLayout::Plain)).finish();
    for (const Reader& reader : {wgm, wbn}) {
        // Two blocks of zeros, a run of one character, and a valid file that lacks only its last
        // byte.
        for (const Bytes& bytes :
             {Bytes(10), Bytes(50), Bytes(200, '<'), Bytes(file.begin(), file.end() - 1)}) {
            EXPECT_EQ(read(reader, bytes), reader->getNullData()) << bytes.size();
        }
        const auto reading = start(reader, file);
        // Cancelled between start and finish. The file is whole, so the null data can only come
        // from the cancelling.
        reading->token->cancel();
        EXPECT_EQ(finish(reading), reader->getNullData());
    }
}

}  // namespace
}  // namespace zarvo::test
