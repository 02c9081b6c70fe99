#include "tests/support/GLTest.h"

#include <array>
#include <iostream>
#include <string_view>

#include "tests/support/TestAssets.h"
#include "zarvo/graphics/factory/GraphicsDeviceFactory.h"

namespace zarvo::test {
namespace {

// The last is how a program of the default shaders gives itself away.
constexpr std::array<std::string_view, 3> kShaderFailures{
    "shader compile error", "program link error", "not mapped shader"};

}  // namespace

// Not `TearDown`, which runs before the members of a derived fixture have freed their GL objects.
GLTest::~GLTest() {
    releaseDevice();

    for (const std::uint32_t error : _surface.takeErrors()) {
        ADD_FAILURE() << "OpenGL ES raised error 0x" << std::hex << error;
    }
    for (const std::string_view failure : kShaderFailures) {
        if (_log.contains(failure)) ADD_FAILURE() << "the log says \"" << failure << '"';
    }
    if (!HasFailure()) return;
    for (const std::string& line : _log.lines()) {
        std::cerr << line << '\n';
    }
}

graphics::device::IGraphicsDevice& GLTest::device() {
    if (!_device) {
        _device = graphics::factory::CreateGraphicsDevice(_surface.deviceInfo(), readBundleImage);
        _device->setViewSize(_surface.deviceInfo().viewSize);
        _device->initialize();
    }
    return *_device;
}

void GLTest::releaseDevice() {
    if (_device) _device->release();
    _device.reset();
}

}  // namespace zarvo::test
