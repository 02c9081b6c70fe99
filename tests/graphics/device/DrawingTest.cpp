/*
 * Sets up the shaders and the surface for drawing tests and draws meshes, quads and textures with
 * them. Each draw() fetches the program for a pair of shader names, binds it, sets its colour or
 * texture, and leaves the rest to submit(), which connects the vertex attributes, draws the mesh's
 * index range and disconnects them. The program must be bound before its uniforms are set, because
 * OpenGL ES 2.0 stores a uniform in the program in use.
 */
#include "tests/graphics/device/DrawingTest.h"

#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponent.h"
#include "zarvo/graphics/effect/ShaderProgram.h"
#include "zarvo/graphics/texture/ITexture.h"

namespace zarvo::graphics::device {

DrawingTest::DrawingTest() : GLTest(kAll.width, kAll.height) {
    startDrawing();
}

void DrawingTest::startDrawing() {
    device().addVertexShader("plain", R"(
        attribute vec3 a_position;
        attribute vec2 a_uv;
        varying vec2 uv;
        void main() { uv = a_uv; gl_Position = vec4(a_position, 1.0); })");
    device().addFragmentShader("color", R"(
        uniform vec4 u_diffuse_color;
        void main() { gl_FragColor = u_diffuse_color; })");
    // The last slot, so that all seven are known to work.
    device().addFragmentShader("textured", R"(
        uniform sampler2D u_diffuse_texture4;
        varying vec2 uv;
        void main() { gl_FragColor = texture2D(u_diffuse_texture4, uv); })");

    context().bindDefaultRenderTarget();
    context().setViewport(device().getViewSize(), kAll);
    context().setColorBuffer(test::kBlack.getNRGBAColor());
    context().clearBuffers(ClearMaskType::All);
}

void DrawingTest::draw(const renderable::IRenderable& mesh, image::Color color) {
    const auto program = device().getShaderProgram("plain", "color");
    context().bindProgram(program->getHandle());
    program->uploadVectorParameter(
        *program->getParameter(effect::EffectParameterType::DiffuseColor), color.getNRGBAColor());
    submit(*program, mesh);
}

void DrawingTest::draw(const test::Quad& quad, image::Color color) {
    draw(*test::makeQuad(device(), quad), color);
}

void DrawingTest::draw(const texture::ITexture& texture) {
    const auto program = device().getShaderProgram("plain", "textured");
    context().bindProgram(program->getHandle());
    // Unit 6 is the last of the seven, counted from 0, and belongs to the sampler that the
    // "textured" shader reads.
    context().bindTexture(TextureTargetType::Texture2D, 6, texture.getHandle());
    submit(*program, *test::makeQuad(device()));
}

void DrawingTest::submit(const effect::ShaderProgram& program,
                         const renderable::IRenderable& mesh) {
    // Goes by what the program reads, not by what the mesh offers, so the mesh needs a buffer for
    // each of these attributes but may have more.
    for (const auto& attribute : program.getVertexAttributes()) {
        const buffer::IVertexBuffer& vertices = *mesh.getVertexBuffer(attribute.semantic);
        context().enableVertexAttribute(
            vertices.getVertexComponent()->getVertexAttribute(attribute.semantic), vertices);
    }
    context().bindBufferObject(BufferObjectType::Index, mesh.getIndexBuffer()->getBuffer());
    device().drawPrimitive(mesh, mesh.getIndexRange());
    // An attribute left enabled would still point at this mesh's buffer when a later program that
    // does not use it draws.
    for (const auto& attribute : program.getVertexAttributes()) {
        context().disableVertexAttribute(attribute.semantic);
    }
}

}  // namespace zarvo::graphics::device
