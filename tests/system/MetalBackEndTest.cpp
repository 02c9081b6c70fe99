// The sample city on both back ends: what Metal draws must be what OpenGL ES draws.
#include <gtest/gtest.h>

#include "sample/SampleServer.h"
#include "sample/map/Palette.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/TestHost.h"

namespace zarvo::test {
namespace {

using openapi::RenderMode;

constexpr HostOptions kOptions{.size = {320, 240}, .screenScale = 1};
/// The standard position looks over the river, so a good share of the picture is water.
constexpr int kLeastWaterPixels = 320 * 240 / 100;

class MetalBackEnd : public testing::Test {
protected:
    /// The picture once everything has loaded and faded in. The first frames differ: OpenGL ES
    /// clears with the values of the frame before.
    Picture settledCity(RenderMode mode) {
        HostOptions options = kOptions;
        options.renderMode = mode;
        TestHost host({_server.configAddress(), _server.fontAddress()}, options);
        host.map();
        EXPECT_EQ(host.container()->renderMode(), mode);
        return host.settle();
    }

    sample::SampleServer _server;
};

TEST_F(MetalBackEnd, SettledCityMatchesTheOpenGLESPicture) {
    const Picture gl = settledCity(RenderMode::openGL);
    const Picture metal = settledCity(RenderMode::metal);

    const image::Color water(sample::kDay.water << 8 | 0xFF);
    EXPECT_GT(gl.count(water), kLeastWaterPixels);
    EXPECT_GT(metal.count(water), kLeastWaterPixels);
    EXPECT_TRUE(picturesMatch(metal, gl, 0.995, 2));
}

}  // namespace
}  // namespace zarvo::test
