/*
 * Checks the vertex and index data that PrimitiveData generates for planes, sprite quads, outlines
 * and triangles, and the shapes it builds on the engine's view. The plain tests fill a ByteArray,
 * or pass a recording buffer to the writers, and compare what they read back with numbers worked
 * out by hand. The PrimitiveShapes tests look at real meshes, buffers and materials instead. An
 * array that is filled again is reset first, because reading it back leaves its position at the
 * end.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/serialization/PrimitiveData.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/scene/factory/ShapeFactory.h"

namespace zarvo::geometry::serialization {

namespace {

using base::container::ByteArray;
using graphics::PrimitiveType;
using graphics::buffer::VertexComponentPreset;
using graphics::buffer::VertexSemantic;
using graphics::material::MaterialType;
using graphics::texture::TextureLayer;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Decodes the array from its start as a run of T. The loop ends when nothing is left to read, so
// spare capacity that was never written does not show up. The content must be a whole number of T.
template <class T>
std::vector<T> contentOf(ByteArray& bytes) {
    std::vector<T> values;
    for (bytes.setPosition(0); bytes.getAvailLength() > 0;) {
        values.push_back(bytes.read<T>());
    }
    return values;
}

/// Keeps what is uploaded, which a real buffer cannot give back.
class RecordingIndexBuffer final : public base::object::ObjectBase<graphics::buffer::IIndexBuffer> {
public:
    explicit RecordingIndexBuffer(graphics::DataType type) : _type(type) {}

    void upload(const std::shared_ptr<ByteArray>& bytes, std::uint32_t,
                std::uint32_t count) override {
        // The array has to hold exactly the counted elements: six Uint16 indices arrive as 12
        // bytes, without slack.
        EXPECT_EQ(bytes->getLength(), count * getElementSize());
        // Shares the array instead of copying it, and a later upload replaces it. It stays null
        // until the first upload, which the outline test relies on.
        uploaded = bytes;
    }
    void makeSync() override {}
    graphics::DataType getDataType() const override { return _type; }
    std::uint32_t getElementSize() const override { return byteSizeOf(_type); }
    // Room for eight indices, so the six of a three-cornered outline fit.
    std::uint32_t getCount() const override { return 8; }
    std::uint32_t getByteLength() const override { return getCount() * getElementSize(); }
    std::uint32_t getBuffer() const override { return 0; }
    std::uint32_t getByteOffset() const override { return 0; }

    std::shared_ptr<ByteArray> uploaded;

private:
    graphics::DataType _type;
};

constexpr SpriteQuad kQuad{.min = {1, 2}, .max = {3, 4}, .uvMin = {5, 6}, .uvMax = {7, 8}};

TEST(PrimitiveData, UnitPlaneRunsCounterClockwiseWithVAgainstY) {
    // The larger of the two vertex formats below needs 4 x 24 = 96 bytes; the first takes 80 of
    // them. 28 bytes hold 14 indices: six for two triangles and eight for the outline.
    ByteArray vertices(96), indices(28);
    PrimitiveData::FillXYUnitPlaneVerticeAndIndices_PT(vertices, indices, 2, {10, 20}, true);
    // The corners lie half a unit around the centre (10, 20). With a texture scale of 2, v is 2
    // along the lower edge and 0 along the upper one, so it falls while y rises.
    EXPECT_THAT(contentOf<float>(vertices), ElementsAre(9.5, 19.5, 0, 0, 2,   //
                                                        10.5, 19.5, 0, 2, 2,  //
                                                        10.5, 20.5, 0, 2, 0,  //
                                                        9.5, 20.5, 0, 0, 0));
    // The first six indices are the two triangles, the last eight are the four edges as pairs,
    // closing with 3, 0.
    EXPECT_THAT(contentOf<std::uint16_t>(indices),
                ElementsAre(0, 2, 3, 0, 1, 2, 0, 1, 1, 2, 2, 3, 3, 0));

    vertices.reset();
    indices.reset();
    PrimitiveData::FillXYUnitPlaneVerticeAndIndices_P4T2(vertices, indices, 1, {}, false);
    using Vertex = std::array<float, 6>;
    EXPECT_THAT(contentOf<Vertex>(vertices).at(1), ElementsAre(0.5, -0.5, 0, 1, 1, 1));
    // Without the outline only the two triangles are left: 6 indices of 2 bytes.
    EXPECT_EQ(indices.getLength(), 12u);
}

TEST(PrimitiveData, SpriteQuadsStartAtTheLowerLeftCorner) {
    ByteArray bytes(128);
    // The first four floats repeat in each vertex, followed by x, y, u and v. The walk begins at
    // min.x with max.y, which is the lower left corner if y grows downwards.
    PrimitiveData::FillSpriteQuadVertices(bytes, {0, 0, 0, 9}, kQuad);
    EXPECT_THAT(contentOf<float>(bytes), ElementsAre(0, 0, 0, 9, 1, 4, 5, 8,  //
                                                     0, 0, 0, 9, 1, 2, 5, 6,  //
                                                     0, 0, 0, 9, 3, 2, 7, 6,  //
                                                     0, 0, 0, 9, 3, 4, 7, 8));
    // The 128 bytes are used up by four vertices of 32 bytes, and the read above left the position
    // at their end, so another quad finds no room.
    EXPECT_THROW(PrimitiveData::FillSpriteQuadVertices(bytes, {}, kQuad), std::out_of_range);

    bytes.reset();
    const Quaternionf quarterTurn = EulerAnglef(0, 0, math::PI_OVER_2).toQuaternion();
    // Scale comes first, then rotation, then translation. Corner (1, 4) scaled by (2, 3) is (2,
    // 12), a quarter turn makes it (-12, 2), and adding (100, 200) gives (88, 202). The texture
    // coordinates stay as they were.
    PrimitiveData::FillSpriteTransformQuadVertices(bytes, {}, kQuad, {100, 200}, {2, 3},
                                                   quarterTurn);
    using Vertex = std::array<float, 8>;
    EXPECT_THAT(contentOf<Vertex>(bytes).at(0),
                Pointwise(FloatNear(1e-4f), Vertex{0, 0, 0, 0, 88, 202, 5, 8}));

    bytes.reset();
    EXPECT_EQ(PrimitiveData::FillSpriteQuadVertices_P4Cb4(bytes, kQuad, image::Color(0x11223344)),
              4u);
    // A vertex here is four floats and four colour bytes, 20 bytes in all, so the fourth one
    // starts at 60. The colour is stored with its most significant byte first.
    bytes.setPosition(60);
    EXPECT_EQ(bytes.read<Vector4f>(), Vector4f(3, 4, 7, 8));
    EXPECT_THAT(bytes.readBytes(4), testing::ElementsAreArray({0x11, 0x22, 0x33, 0x44}));
}

TEST(PrimitiveData, SpriteIndicesWrapAtSixteenBits) {
    using Quad = std::array<std::uint16_t, 6>;
    ByteArray bytes(16385 * sizeof(Quad));
    // Quad n starts at vertex 4n. Quad 16384 would start at 65536, one more than 16 bits can hold,
    // so its indices begin at 0 again.
    PrimitiveData::FillSpriteQuadIndices(bytes, 16385);

    const auto quads = contentOf<Quad>(bytes);
    EXPECT_THAT(quads.at(1), ElementsAre(4, 5, 6, 6, 4, 7));
    EXPECT_THAT(quads.at(16384), ElementsAre(0, 1, 2, 2, 0, 3));
}

TEST(PrimitiveData, OutlinesCloseAndTrianglesTakeTheBuffersWidth) {
    using Corners = std::vector<std::uint32_t>;
    RecordingIndexBuffer narrow(graphics::DataType::Uint16), wide(graphics::DataType::Uint32);

    // Two corners enclose nothing, so the count is 0 and no upload happens.
    EXPECT_EQ(PrimitiveData::Write2dLineIndicesToIndexBuffer(narrow, Corners{5, 6}, true), 0u);
    // kNoCorner entries are dropped before counting: corners 5, 7 and 8 leave three edges, hence
    // six indices. With false as the last argument the count is returned but nothing is uploaded,
    // as the null check below confirms.
    EXPECT_EQ(PrimitiveData::Write2dLineIndicesToIndexBuffer(
                  narrow, Corners{5, PrimitiveData::kNoCorner, 7, 8}, false),
              6u);
    EXPECT_EQ(narrow.uploaded, nullptr);
    EXPECT_EQ(PrimitiveData::Write2dLineIndicesToIndexBuffer(narrow, Corners{5, 6, 7}, true), 6u);
    EXPECT_THAT(contentOf<std::uint16_t>(*narrow.uploaded), ElementsAre(5, 6, 6, 7, 7, 5));

    // 65539 is 65536 + 3, so a Uint16 buffer keeps just the low bits, 3, while a Uint32 buffer
    // keeps the full value.
    const std::array<std::uint32_t, 3> triangles[] = {{1, 2, 65539}};
    EXPECT_EQ(PrimitiveData::Write2dTriangleIndicesToIndexBuffer(narrow, triangles, true), 3u);
    EXPECT_EQ(PrimitiveData::Write2dTriangleIndicesToIndexBuffer(wide, triangles, true), 3u);
    EXPECT_THAT(contentOf<std::uint16_t>(*narrow.uploaded), ElementsAre(1, 2, 3));
    EXPECT_THAT(contentOf<std::uint32_t>(*wide.uploaded), ElementsAre(1, 2, 65539));
}

TEST(PrimitiveData, ArcsLoseAtMostOneTurn) {
    // The first entry spells out std::pair so that the type of the whole list can be deduced from
    // it. From 180 degrees on, one turn is taken off, and just once: 180 becomes -180, and 900
    // becomes 540, which is three half turns and not a remainder within one turn.
    for (const auto& [degrees, halfTurns] :
         {std::pair(-90.0f, -0.5), {179.0f, 179.0 / 180}, {180.0f, -1.0}, {900.0f, 3.0}}) {
        EXPECT_FLOAT_EQ(getArcDegreeToRadian(degrees), halfTurns * math::PI) << degrees;
    }
}

using PrimitiveShapes = test::EngineTest;

TEST_F(PrimitiveShapes, BuffersAreRoundedUpAndCapped) {
    // Five vertices get a buffer of eight, and 70000 indices are cut to 65535, the largest 16-bit
    // value. The renderable count is taken as it is.
    const auto shape = PrimitiveData::MakeShape(view(), 2,
                                                {.layout = VertexComponentPreset::GetPT(),
                                                 .vertexCount = 5,
                                                 .indexCount = 70000,
                                                 .renderableCount = 3});

    ASSERT_EQ(shape->getMeshes().size(), 2u);
    const scene::mesh::IMesh& mesh = *shape->getMeshes().back();
    auto& vertices = *mesh.getVertices(VertexSemantic::UV);
    EXPECT_EQ(vertices.getCount(), 8u);
    EXPECT_EQ(mesh.getIndices()->getCount(), 65535u);
    EXPECT_EQ(mesh.getRenderableCount(), 3);

    EXPECT_EQ(PrimitiveData::Write2dVerticesToVertexBufferPT(vertices, std::vector<Vector2f>(8),
                                                             Vector2f(), 0, true),
              8u);
    // The capacity is the rounded count, not the requested one: eight points fit although five
    // were asked for, and a ninth throws.
    EXPECT_THROW(PrimitiveData::Write2dVerticesToVertexBufferPT(vertices, std::vector<Vector2f>(9),
                                                                Vector2f(), 0, true),
                 std::out_of_range);
}

TEST_F(PrimitiveShapes, ALaterBufferTakesOverOnlyItsOwnAttributes) {
    const auto shape = PrimitiveData::MakeXYUnitPlaneShape_PT(view(), {});
    scene::mesh::IMesh& mesh = *shape->getMeshes().front();
    const auto first = mesh.getVertices(VertexSemantic::Position);
    const auto second = view().getGraphicsDevice()->createVertexBuffer(
        VertexComponentPreset::GetP(), graphics::BufferUsageType::Static, 4);

    // The second buffer carries positions alone. It replaces the first for that attribute, the
    // texture coordinates still come from the first, and an attribute found in neither gives null.
    mesh.setVertices(second);
    EXPECT_EQ(mesh.getVertices(VertexSemantic::Position), second);
    EXPECT_EQ(mesh.getVertices(VertexSemantic::UV), first);
    EXPECT_EQ(mesh.getVertices(VertexSemantic::Normal), nullptr);
}

TEST_F(PrimitiveShapes, ASharedShapeDrawsTheSameResourcesWithMaterialsOfItsOwn) {
    const auto image = std::make_shared<image::ImageData>(4, 2, image::PixelFormat::RGBA);
    const auto plane =
        PrimitiveData::MakeXYUnitPlaneShape_P4T2(view(), {.image = image, .outline = true});
    const scene::mesh::IMesh& source = *plane->getMeshes().front();
    auto& material = *source.getRenderables().front()->getMaterial();
    ASSERT_EQ(material.getTexture(TextureLayer::Diffuse)->getWidth(), 4u);
    // Red is set before sharing and green after it, so a copy that still shows red proves that the
    // parameters were copied at the moment of sharing.
    material.setParameter(MaterialType::DiffuseColor, {1, 0, 0, 1});

    const auto shared = PrimitiveData::MakeResourceSharedShape(*plane, {});
    material.setParameter(MaterialType::DiffuseColor, {0, 1, 0, 1});

    const scene::mesh::IMesh& copy = *shared->getMeshes().at(0);
    // Buffers and textures are compared by pointer: the shared shape must refer to the same
    // objects, not to equal ones.
    EXPECT_EQ(copy.getVertices(VertexSemantic::Position),
              source.getVertices(VertexSemantic::Position));
    EXPECT_EQ(copy.getIndices(), source.getIndices());
    EXPECT_EQ(copy.getChunks().at(0)->getIndexLength(), 6u);

    const auto& fill = *copy.getRenderables().at(0)->getMaterial();
    EXPECT_EQ(fill.getTexture(TextureLayer::Diffuse), material.getTexture(TextureLayer::Diffuse));
    EXPECT_EQ(fill.getParameter(MaterialType::DiffuseColor), Vector4f(1, 0, 0, 1));

    const auto& outline = *copy.getRenderables().at(1);
    EXPECT_EQ(outline.getPrimitiveType(), PrimitiveType::Lines);
    // The outline's lines sit behind the six triangle indices in the same index buffer, so they
    // begin at 6 and take 8.
    EXPECT_EQ(outline.getIndexOffset(), 6u);
    EXPECT_EQ(outline.getIndexLength(), 8u);
}

}  // namespace

}  // namespace zarvo::geometry::serialization
