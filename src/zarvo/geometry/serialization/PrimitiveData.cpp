/*
 * Builds shapes from meshes, buffers, renderables and chunks, and writes the vertices and indices
 * of planes, sprites and flat figures. New shapes go through makeMesh, which sizes the buffers and
 * leaves them empty; makePlane then fills its single mesh and assigns the index ranges. Writers
 * for device buffers gather their data in a byte array as large as the buffer and upload the used
 * part, while writers for byte arrays leave the upload to the caller. The index tables and the
 * order in which corners are written depend on each other, so they must change together.
 */
#include "zarvo/geometry/serialization/PrimitiveData.h"

#include <algorithm>
#include <vector>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/physics/factory/PhysicsFactory.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::serialization {

namespace {

using base::container::ByteArray;
using graphics::BufferUsageType;
using graphics::PrimitiveType;
using graphics::buffer::IIndexBuffer;
using graphics::buffer::IVertexBuffer;
using graphics::buffer::VertexComponentPreset;
using graphics::buffer::VertexSemantic;
using graphics::renderable::IRenderable;
using physics::factory::PhysicsFactory;
using scene::factory::ShapeFactory;
using scene::mesh::IMesh;
using scene::node::shape::IShape;

constexpr std::uint32_t kQuadVertexCount = 4;
// Numbers the corners in the order fillPlane writes them, counterclockwise from the lower left.
// Both triangles share the diagonal from 0 to 2 and wind the same way.
constexpr std::array<std::uint16_t, 6> kPlaneTriangles{0, 2, 3, 0, 1, 2};
constexpr std::array<std::uint16_t, 8> kPlaneOutline{0, 1, 1, 2, 2, 3, 3, 0};
// Numbers the corners as cornersOf returns them, where 0 and 2 are the ends of the diagonal that
// both triangles share.
constexpr std::array<std::uint16_t, 6> kSpriteTriangles{0, 1, 2, 2, 0, 3};

enum class PlaneLayout { PT, P4T };

// Goes into byte arrays as a whole, so the order of its members is their order in the vertex.
struct Corner {
    Vector2f position;
    Vector2f uv;
};

// Walks round the quad from (min.x, max.y) by way of min. For min (0, 0) and max (2, 1) the
// positions are (0, 1), (0, 0), (2, 0) and (2, 1); each texture coordinate mixes uvMin and uvMax
// in the same way.
std::array<Corner, kQuadVertexCount> cornersOf(const SpriteQuad& quad) {
    return {{{{quad.min.x, quad.max.y}, {quad.uvMin.x, quad.uvMax.y}},
             {quad.min, quad.uvMin},
             {{quad.max.x, quad.min.y}, {quad.uvMax.x, quad.uvMin.y}},
             {quad.max, quad.uvMax}}};
}

// 6 without the outline and 14 with it. Both the size of a new index buffer and the length of the
// upload come from here, so they agree with what fillPlane writes.
std::uint32_t planeIndexCount(bool outline) {
    return kPlaneTriangles.size() + (outline ? kPlaneOutline.size() : 0);
}

std::shared_ptr<ByteArray> makeBytesFor(const auto& buffer) {
    return std::make_shared<ByteArray>(buffer.getByteLength());
}

// Shifts the unit square by half a side so that `center` ends up in its middle. With center (0, 0)
// and an extent of 0.5, corner (1, 0) gives position (0.5, -0.5, 0) and texture coordinate (0.5,
// 0.5).
void fillPlane(PlaneLayout layout, ByteArray& vertices, ByteArray& indices, float textureExtent,
               const Vector2f& center, bool outline) {
    for (const Vector2f& corner :
         {Vector2f(0, 0), Vector2f(1, 0), Vector2f(1, 1), Vector2f(0, 1)}) {
        vertices.write(Vector3f(center + (corner - 0.5f), 0.0f));
        if (layout == PlaneLayout::P4T) vertices.writeFloat32(1.0f);
        vertices.write(Vector2f(corner.x, 1.0f - corner.y) * textureExtent);
    }
    // The triangles come first, because makePlane gives the fill the indices from 0 and the
    // outline those from 6.
    indices.write(kPlaneTriangles);
    if (outline) indices.write(kPlaneOutline);
}

void uploadPlane(PlaneLayout layout, IVertexBuffer& vertices, IIndexBuffer& indices,
                 float textureExtent, const Vector2f& center, bool outline) {
    const auto vertexBytes = makeBytesFor(vertices);
    const auto indexBytes = makeBytesFor(indices);
    fillPlane(layout, *vertexBytes, *indexBytes, textureExtent, center, outline);
    vertices.upload(vertexBytes, 0, kQuadVertexCount);
    indices.upload(indexBytes, 0, planeIndexCount(outline));
}

/// For chunks and renderables.
void setIndexRange(auto& part, std::uint32_t offset, std::uint32_t length) {
    part.setIndexOffset(offset);
    part.setIndexLength(length);
}

void addPhysicsModel(IMesh& mesh, const PickingOption& picking) {
    const auto model = PhysicsFactory::CreatePhysicsModel(picking.modelType, picking.boundType);
    model->setRoot(PhysicsFactory::CreateBVH(picking.bvhType, picking.boundType));
    mesh.setPhysicsModel(model);
}

// `image` must not be null; makePlane tests it before the call. The texture takes the image's own
// size and pixel format, so the upload fits it.
void addDiffuseTexture(const view::IRenderView& view, IRenderable& renderable,
                       const std::shared_ptr<const image::ImageData>& image) {
    const auto texture = view.getGraphicsDevice()->createTexture2D(
        static_cast<int>(image->getWidth()), static_cast<int>(image->getHeight()),
        image->getPixelFormat(), {});
    texture->upload(image);
    renderable.getMaterial()->addTexture(graphics::texture::TextureLayer::Diffuse, texture);
}

// The renderables and chunks come without index ranges, and all renderables start with the same
// primitive type. A caller that wants to draw has to fill the buffers and set the ranges, as
// makePlane does.
std::shared_ptr<IMesh> makeMesh(graphics::device::IGraphicsDevice& device,
                                const MeshOption& option) {
    auto mesh = ShapeFactory::CreateMesh();
    // Rounding up can pass the cap: 40000 vertices round to 65536 and are cut to 65535, while 4
    // stay 4. Index capacities follow the same rule, so the 14 indices of an outlined plane get
    // room for 16.
    mesh->setVertices(device.createVertexBuffer(
        option.layout, BufferUsageType::Static,
        std::min(math::getPowerNumber(option.vertexCount), VertexMaxSize)));
    mesh->setIndices(
        device.createIndexBuffer(graphics::DataType::Uint16, BufferUsageType::Static,
                                 std::min(math::getPowerNumber(option.indexCount), IndexMaxSize)));

    for (std::uint32_t i = 0; i < option.renderableCount; ++i) {
        const auto renderable = ShapeFactory::CreateRenderable();
        renderable->setPrimitiveType(option.primitiveType);
        mesh->addRenderable(renderable);
    }
    for (std::uint32_t i = 0; i < option.chunkCount; ++i) {
        mesh->addChunk(ShapeFactory::CreateChunk(option.picking.boundType));
    }
    addPhysicsModel(*mesh, option.picking);
    return mesh;
}

std::shared_ptr<IShape> makePlane(PlaneLayout layout, const view::IRenderView& view,
                                  const UnitPlaneOption& option) {
    auto shape = PrimitiveData::MakeShape(
        view, 1,
        {.layout = layout == PlaneLayout::PT ? VertexComponentPreset::GetPT()
                                             : VertexComponentPreset::GetP4T(),
         .vertexCount = kQuadVertexCount,
         .indexCount = planeIndexCount(option.outline),
         .renderableCount = option.outline ? 2u : 1u,
         .picking = {.boundType = option.boundType}});
    IMesh& mesh = *shape->getMeshes().front();
    uploadPlane(layout, *mesh.getVertices(VertexSemantic::Position), *mesh.getIndices(), 1.0f,
                option.center, option.outline);

    IRenderable& fill = *mesh.getRenderables().front();
    setIndexRange(fill, 0, kPlaneTriangles.size());
    // The chunk covers the fill alone; the outline's indices 6 to 13 belong to no chunk.
    setIndexRange(*mesh.getChunks().front(), 0, kPlaneTriangles.size());
    if (option.image) addDiffuseTexture(view, fill, option.image);

    if (option.outline) {
        IRenderable& outline = *mesh.getRenderables().back();
        // MakeShape gave both renderables the type for triangles, so the outline needs its own
        // type as well as its range of 8 indices from offset 6.
        outline.setPrimitiveType(PrimitiveType::Lines);
        setIndexRange(outline, kPlaneTriangles.size(), kPlaneOutline.size());
        if (option.outlineImage) addDiffuseTexture(view, outline, option.outlineImage);
    }
    mesh.updateTransform();
    return shape;
}

std::shared_ptr<IRenderable> copyRenderable(const IRenderable& source) {
    auto copy = ShapeFactory::CreateRenderable();
    copy->setPrimitiveType(source.getPrimitiveType());
    setIndexRange(*copy, source.getIndexOffset(), source.getIndexLength());

    for (const auto& [layer, texture] : source.getMaterial()->getTextures()) {
        copy->getMaterial()->addTexture(layer, texture);
    }
    for (const auto& [type, value] : source.getMaterial()->getParameterValues()) {
        copy->getMaterial()->setParameter(type, value);
    }
    return copy;
}

// Buffers are handed over, but chunks are made anew, because their bound type comes from `picking`
// and may differ from the source's.
std::shared_ptr<IMesh> shareMesh(const IMesh& source, const PickingOption& picking) {
    auto mesh = ShapeFactory::CreateMesh();
    // A source without a position stream gives a mesh without vertices; its indices and ranges are
    // still taken over.
    if (const auto& vertices = source.getVertices(VertexSemantic::Position))
        mesh->setVertices(vertices);
    mesh->setIndices(source.getIndices());

    for (const auto& original : source.getChunks()) {
        const auto chunk = ShapeFactory::CreateChunk(picking.boundType);
        setIndexRange(*chunk, original->getIndexOffset(), original->getIndexLength());
        mesh->addChunk(chunk);
    }
    addPhysicsModel(*mesh, picking);

    for (const auto& renderable : source.getRenderables()) {
        mesh->addRenderable(copyRenderable(*renderable));
    }
    return mesh;
}

}  // namespace

// Maps 270 to -90 degrees, about -1.571 radians, and 180 to -180, while 179 keeps its value. Only
// one turn comes off, so 540 ends at 180, and negative angles are merely converted.
float getArcDegreeToRadian(float degrees) {
    return static_cast<float>((degrees >= 180.0f ? degrees - 360.0 : degrees) * math::DegToRad);
}

std::shared_ptr<IShape> PrimitiveData::MakeShape(const view::IRenderView& view,
                                                 std::uint32_t meshCount,
                                                 const MeshOption& option) {
    auto shape = ShapeFactory::CreateShape();
    for (std::uint32_t i = 0; i < meshCount; ++i) {
        shape->addMesh(makeMesh(*view.getGraphicsDevice(), option));
    }
    return shape;
}

std::shared_ptr<IShape> PrimitiveData::MakeEmptyShape() {
    return ShapeFactory::CreateShape();
}

// Since the buffers are shared, refilling one shows in both shapes. The source's placement is not
// taken over.
std::shared_ptr<IShape> PrimitiveData::MakeResourceSharedShape(const IShape& source,
                                                               const PickingOption& picking) {
    auto shape = ShapeFactory::CreateShape();
    for (const auto& mesh : source.getMeshes()) {
        shape->addMesh(shareMesh(*mesh, picking));
    }
    return shape;
}

std::shared_ptr<IShape> PrimitiveData::MakeXYUnitPlaneShape_PT(const view::IRenderView& view,
                                                               const UnitPlaneOption& option) {
    return makePlane(PlaneLayout::PT, view, option);
}

std::shared_ptr<IShape> PrimitiveData::MakeXYUnitPlaneShape_P4T2(const view::IRenderView& view,
                                                                 const UnitPlaneOption& option) {
    return makePlane(PlaneLayout::P4T, view, option);
}

void PrimitiveData::FillXYUnitPlaneVerticeAndIndices_PT(IVertexBuffer& vertices,
                                                        IIndexBuffer& indices, float textureExtent,
                                                        const Vector2f& center, bool outline) {
    uploadPlane(PlaneLayout::PT, vertices, indices, textureExtent, center, outline);
}

// The indices are 0 to 3 wherever in the arrays the plane lands, so a second plane written behind
// the first would still name the first four vertices.
void PrimitiveData::FillXYUnitPlaneVerticeAndIndices_PT(ByteArray& vertices, ByteArray& indices,
                                                        float textureExtent, const Vector2f& center,
                                                        bool outline) {
    fillPlane(PlaneLayout::PT, vertices, indices, textureExtent, center, outline);
}

void PrimitiveData::FillXYUnitPlaneVerticeAndIndices_P4T2(IVertexBuffer& vertices,
                                                          IIndexBuffer& indices,
                                                          float textureExtent,
                                                          const Vector2f& center, bool outline) {
    uploadPlane(PlaneLayout::P4T, vertices, indices, textureExtent, center, outline);
}

void PrimitiveData::FillXYUnitPlaneVerticeAndIndices_P4T2(ByteArray& vertices, ByteArray& indices,
                                                          float textureExtent,
                                                          const Vector2f& center, bool outline) {
    fillPlane(PlaneLayout::P4T, vertices, indices, textureExtent, center, outline);
}

std::uint32_t PrimitiveData::Write2dVerticesToVertexBufferPT(IVertexBuffer& buffer,
                                                             std::span<const Vector2f> points,
                                                             const Vector2f& uv, float z,
                                                             bool upload) {
    // One copy of `uv` per point makes both spans equally long, so no point is dropped.
    return Write2dVerticesToVertexBufferPT(buffer, points, std::vector(points.size(), uv), z,
                                           upload);
}

std::uint32_t PrimitiveData::Write2dVerticesToVertexBufferPT(IVertexBuffer& buffer,
                                                             std::span<const Vector2f> points,
                                                             std::span<const Vector2f> uvs, float z,
                                                             bool upload) {
    const auto bytes = makeBytesFor(buffer);
    // The shorter list decides: 5 points with 4 texture coordinates give 4 vertices.
    const auto count = static_cast<std::uint32_t>(std::min(points.size(), uvs.size()));
    for (std::uint32_t i = 0; i < count; ++i) {
        bytes->write(Vector3f(points[i], z));
        bytes->write(uvs[i]);
    }
    if (upload) buffer.upload(bytes, 0, count);
    return count;
}

// The index width follows the buffer, so two triangles take 12 bytes in a 16-bit buffer and 24 in
// a 32-bit one. For 16 bits the indices must stay below 65536, since the cast keeps just the low
// half.
std::uint32_t PrimitiveData::Write2dTriangleIndicesToIndexBuffer(
    IIndexBuffer& buffer, std::span<const std::array<std::uint32_t, 3>> triangles, bool upload) {
    const auto bytes = makeBytesFor(buffer);
    const bool wide = buffer.getElementSize() == sizeof(std::uint32_t);
    for (const auto& triangle : triangles) {
        for (const std::uint32_t index : triangle) {
            wide ? bytes->writeUint32(index)
                 : bytes->writeUint16(static_cast<std::uint16_t>(index));
        }
    }
    const auto count = static_cast<std::uint32_t>(3 * triangles.size());
    if (upload) buffer.upload(bytes, 0, count);
    return count;
}

std::uint32_t PrimitiveData::Write2dLineIndicesToIndexBuffer(IIndexBuffer& buffer,
                                                             std::span<const std::uint32_t> corners,
                                                             bool upload) {
    if (corners.size() < 3) return 0;

    const auto bytes = makeBytesFor(buffer);
    const auto writeLine = [&](std::uint32_t from, std::uint32_t to) {
        bytes->writeUint16(static_cast<std::uint16_t>(from));
        bytes->writeUint16(static_cast<std::uint16_t>(to));
    };
    for (std::size_t i = 1; i < corners.size(); ++i) {
        if (corners[i - 1] != kNoCorner) writeLine(corners[i - 1], corners[i]);
    }
    writeLine(corners.back(), corners.front());

    // Counted from the bytes, because a gap leaves out a line and the number of corners alone
    // would give too many.
    const std::uint32_t count = bytes->getLength() / sizeof(std::uint16_t);
    if (upload) buffer.upload(bytes, 0, count);
    return count;
}

void PrimitiveData::Write2dVerticesToVertexBufferP4Cb4(ByteArray& bytes, const Vector2f& position,
                                                       const Vector2f& uv,
                                                       const image::Color& color) {
    bytes.write(position);
    bytes.write(uv);
    bytes.write(std::array{color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha()});
}

void PrimitiveData::FillSpriteQuadVertices(ByteArray& bytes, const Vector4f& value,
                                           const SpriteQuad& quad) {
    for (const Corner& corner : cornersOf(quad)) {
        bytes.write(value);
        bytes.write(corner);
    }
}

void PrimitiveData::FillSpriteTransformQuadVertices(ByteArray& bytes, const Vector4f& value,
                                                    const SpriteQuad& quad,
                                                    const Vector2f& translation,
                                                    const Vector2f& scale,
                                                    const Quaternionf& rotation) {
    for (const auto& [position, uv] : cornersOf(quad)) {
        bytes.write(value);
        // Scaling and rotation act about the origin of the quad's coordinates, not about its
        // middle. Corner (2, 0) with scale (0.5, 1), a quarter turn counterclockwise and
        // translation (3, 0) goes to (1, 0), then (0, 1), then (3, 1).
        bytes.write(Corner{rotation * (position * scale) + translation, uv});
    }
}

std::uint32_t PrimitiveData::FillSpriteQuadVertices_P4Cb4(ByteArray& bytes, const SpriteQuad& quad,
                                                          const image::Color& color) {
    for (const auto& [position, uv] : cornersOf(quad)) {
        Write2dVerticesToVertexBufferP4Cb4(bytes, position, uv, color);
    }
    return kQuadVertexCount;
}

// Quad 1 gets 4, 5, 6, 6, 4, 7: the vertices must lie four to a quad in the order of cornersOf,
// starting at vertex 0. 16 bits reach up to 16384 quads, whose last index is 65535.
void PrimitiveData::FillSpriteQuadIndices(ByteArray& bytes, std::uint32_t quadCount) {
    for (std::uint32_t quad = 0; quad < quadCount; ++quad) {
        for (const std::uint16_t corner : kSpriteTriangles) {
            bytes.writeUint16(static_cast<std::uint16_t>(quad * kQuadVertexCount + corner));
        }
    }
}

}  // namespace zarvo::geometry::serialization
