#pragma once

#include <string>

#include "tests/support/GLTest.h"
#include "tests/support/Quad.h"
#include "zarvo/graphics/device/IRenderingContext.h"

namespace zarvo::graphics::device {

/// Draws in clip space straight through the device and its context, with no view and no pass.
/// The surface is 16 pixels square and starts out black.
class DrawingTest : public test::GLTest {
protected:
    static constexpr test::Quad kLeftQuad{.right = 0};
    inline static const test::Picture::Rect kAll{0, 0, 16, 16};
    inline static const test::Picture::Rect kLeft{0, 0, 8, 16};
    inline static const test::Picture::Rect kRight{8, 0, 8, 16};

    DrawingTest();

    [[nodiscard]] IRenderingContext& context() { return *device().getRenderingContext(); }
    [[nodiscard]] test::Picture picture() { return surface().read(); }

    /// Readies a new device: the vertex shader "plain", the fragment shaders "color" and
    /// "textured", the viewport and a cleared surface.
    void startDrawing();

    void draw(const renderable::IRenderable& mesh, image::Color color);
    void draw(const test::Quad& quad, image::Color color);
    /// Over the whole viewport.
    void draw(const texture::ITexture& texture);
    /// With the program and the uniforms that are set.
    void submit(const effect::ShaderProgram& program, const renderable::IRenderable& mesh);
};

}  // namespace zarvo::graphics::device
