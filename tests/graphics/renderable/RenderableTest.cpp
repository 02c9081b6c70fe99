/*
 * Checks how a renderable mesh part counts polygons, stores effect parameters and holds its
 * material. Values are read back through tryGetParameter, which looks in the part's own parameters
 * and matrices as well as in its material, so one query covers all three. The material tests need
 * a graphics device for a real texture and therefore run on a fixture.
 */
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/GLTest.h"
#include "zarvo/graphics/effect/ParameterValue.h"
#include "zarvo/graphics/material/Material.h"
#include "zarvo/graphics/metal/MetalTexture2D.h"
#include "zarvo/graphics/renderable/RenderableMeshpart.h"
#include "zarvo/graphics/texture/ITexture.h"

namespace zarvo::graphics::renderable {
namespace {

using enum effect::EffectParameterType;
using testing::ElementsAre;
using testing::IsEmpty;
using texture::TextureLayer;

// Returns the value as floats, and an empty vector when the renderable has none, so absence can be
// tested with IsEmpty. The length comes from the byte size: 16 bytes give four floats.
std::vector<float> valueOf(const IRenderable& renderable, effect::EffectParameterType type) {
    effect::ParameterValue value;
    if (!renderable.tryGetParameter(type, value)) return {};
    return {value.data(), value.data() + value.byteSize() / sizeof(float)};
}

TEST(Renderable, StartsAsNoTrianglesWithAnOpaqueWhiteMaterialOfNoTexture) {
    const RenderableMeshpart part;
    EXPECT_EQ(part.getIndexOffset(), 0U);
    EXPECT_EQ(part.getIndexLength(), 0U);
    EXPECT_EQ(part.getPolygonCount(), 0U);
    EXPECT_EQ(part.getPrimitiveType(), PrimitiveType::Triangles);
    ASSERT_NE(part.getMaterial(), nullptr);
    EXPECT_TRUE(part.getMaterial()->getTextures().empty());
    EXPECT_THAT(valueOf(part, DiffuseColor), ElementsAre(1, 1, 1, 1));
}

TEST(Renderable, CountsThePolygonsOfItsPrimitiveType) {
    using enum PrimitiveType;
    // Left-over indices are dropped: nine make four lines. A strip of n gives n - 1 lines or n - 2
    // triangles, and too few indices must give 0 instead of wrapping below zero.
    const std::tuple<PrimitiveType, std::uint32_t, std::uint32_t> cases[]{
        {Points, 9, 9},    {Lines, 9, 4},         {LineStrip, 9, 8},     {LineStrip, 0, 0},
        {Triangles, 9, 3}, {TriangleStrip, 9, 7}, {TriangleStrip, 1, 0},
    };
    RenderableMeshpart part;
    for (const auto& [type, indexCount, polygonCount] : cases) {
        part.setPrimitiveType(type);
        part.setIndexLength(indexCount);
        EXPECT_EQ(part.getPolygonCount(), polygonCount) << static_cast<int>(type);
    }
    // The count follows a type that changes under the same indices.
    part.setIndexLength(9);
    part.setPrimitiveType(Lines);
    EXPECT_EQ(part.getPolygonCount(), 4U);

    // Changing to a fan sets the count to 0 without an error; setting a length under it throws.
    part.setPrimitiveType(TriangleFan);
    EXPECT_EQ(part.getPolygonCount(), 0U);
    EXPECT_THROW(part.setIndexLength(9), std::runtime_error);
}

TEST(Renderable, FindsEachKindOfParameterWhereItIsKept) {
    RenderableMeshpart part;
    part.setParameter(PaletteInfo, {1, 2, 3, 4});
    part.setParameter(PixelRotation, {0, 0, 0, 0});
    // A second value for the same parameter replaces the first.
    part.setParameter(PaletteInfo, {5, 6, 7, 8});
    part.setParameter(DistanceMax, {250, 1, 1, 1});
    // Accepted without an error but not kept, as the loop below shows. DistanceMax keeps just the
    // first of its four numbers.
    part.setParameter(ViewInfo, {1, 1, 1, 1});
    part.setMatrix(RotationMatrix, Matrix4f::Identity());

    EXPECT_THAT(valueOf(part, PaletteInfo), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(valueOf(part, DistanceMax), ElementsAre(250));
    EXPECT_THAT(valueOf(part, DiffuseColor), ElementsAre(1, 1, 1, 1));
    for (const auto absent : {AmbientColor, PixelAnchor, PixelMatrix, DiffuseTexture, ViewInfo}) {
        EXPECT_THAT(valueOf(part, absent), IsEmpty()) << static_cast<int>(absent);
    }

    // Drops the palette parameter but leaves the matrix, whose 16 floats are still found.
    part.reset();
    EXPECT_THAT(valueOf(part, PaletteInfo), IsEmpty());
    EXPECT_THAT(valueOf(part, RotationMatrix), testing::SizeIs(16));
}

using MaterialTest = test::GLTest;

TEST_F(MaterialTest, KeepsTheFirstTextureOfASlotUntilItIsReplacedAsAMaterial) {
    const auto texture = device().getDefaultTexture();
    RenderableMeshpart part;
    const auto material = part.getMaterial();
    material->addTexture(TextureLayer::Diffuse, texture);
    // The slot is taken, so even a null texture is refused.
    EXPECT_THROW(material->addTexture(TextureLayer::Diffuse, nullptr), std::runtime_error);

    // Setting the material that the part already has must leave its textures in place.
    part.setMaterial(material);
    effect::ParameterValue value;
    ASSERT_TRUE(part.tryGetParameter(DiffuseTexture, value));
    EXPECT_EQ(value.getTextureHandle(), texture->getHandle());

    // Replacing the material empties the old one's slot, which the local pointer still lets us
    // look at.
    part.setMaterial(std::make_shared<material::Material>());
    EXPECT_EQ(material->getTexture(TextureLayer::Diffuse), nullptr);

    // A texture without an OpenGL ES name, as Metal's are, is no value for a shader.
    part.getMaterial()->addTexture(TextureLayer::Diffuse,
                                   std::make_shared<metal::MetalTexture2D>(nullptr));
    EXPECT_FALSE(part.tryGetParameter(DiffuseTexture, value));
}

}  // namespace
}  // namespace zarvo::graphics::renderable
