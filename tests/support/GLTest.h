#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "tests/support/GLSurface.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"

namespace zarvo::test {

/// A test that draws with real OpenGL ES. It fails when it raises a GL error, or when a shader does
/// not compile or link or is replaced by the default one; a test that expects such a line in the
/// log clears the log afterwards.
class GLTest : public testing::Test {
protected:
    explicit GLTest(int width = 64, int height = 64) : _surface(width, height) {}
    ~GLTest() override;

    [[nodiscard]] GLSurface& surface() { return _surface; }
    [[nodiscard]] LogCapture& log() { return _log; }

    /// An initialised device on the surface, made at the first call. A test whose engine makes its
    /// own device must not call this.
    [[nodiscard]] graphics::device::IGraphicsDevice& device();
    /// As when the engine stops; the next `device()` makes another.
    void releaseDevice();

private:
    LogCapture _log;
    GLSurface _surface;
    std::shared_ptr<graphics::device::IGraphicsDevice> _device;
};

}  // namespace zarvo::test
