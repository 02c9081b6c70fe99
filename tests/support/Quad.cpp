/*
 * Builds a textured rectangle as an indexed mesh: four corners go into a vertex buffer, two
 * triangles into an index buffer, and both into a renderable with its own copy of the model
 * matrix.
 */
#include "tests/support/Quad.h"

#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/renderable/RenderableCustomMesh.h"

namespace zarvo::test {

std::shared_ptr<graphics::renderable::IRenderable> makeQuad(
    graphics::device::IGraphicsDevice& device, const Quad& quad, const Matrix4d& model) {
    using namespace graphics;
    const auto [left, bottom, right, top, z] = quad;

    auto vertices = device.createVertexBuffer(buffer::VertexComponentPreset::GetPT(),
                                              BufferUsageType::Static, 4);
    // Each row is x, y, z, then the texture coordinates. The second of these is 0 at the top edge
    // and 1 at the bottom.
    vertices->upload(bytesOf<float>({left,  bottom, z, 0, 1,  //
                                     right, bottom, z, 1, 1,  //
                                     right, top,    z, 1, 0,  //
                                     left,  top,    z, 0, 0}),
                     0, 4);

    auto indices = device.createIndexBuffer(DataType::Uint16, BufferUsageType::Static, 6);
    // The triangles share the diagonal from bottom left to top right, and both keep the
    // counter-clockwise order of the corners.
    indices->upload(bytesOf<std::uint16_t>({0, 1, 2, 0, 2, 3}), 0, 6);

    return std::make_shared<renderable::RenderableCustomMesh>(std::make_shared<Matrix4d>(model),
                                                              vertices, indices);
}

}  // namespace zarvo::test
