/*
 * Checks for which devices the effect factory makes a technique and its commands. A helper calls
 * each maker once and turns the results into a list of flags, which the tests compare for a device
 * of type None and for the engine's working device.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "zarvo/graphics/device/GraphicsDevice.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/graphics/effect/IGraphicsCommand.h"
#include "zarvo/graphics/factory/EffectFactory.h"
#include "zarvo/view/RenderView.h"

namespace zarvo::graphics::factory {
namespace {

const image::Color kGrey(0x808080FF);

/// Whether each of the factory's technique and commands is made for the view.
std::vector<bool> madeFor(const view::IRenderView& view) {
    // The order of the calls is the order of the flags that the tests expect, so a maker added
    // here also needs a flag in both expected lists.
    return {
        EffectFactory::CreateEffectTechnique(view) != nullptr,
        EffectFactory::CreateClearAllBufferCommand(view, kGrey, 1, 0) != nullptr,
        EffectFactory::CreateClearColorBufferCommand(view, kGrey) != nullptr,
        EffectFactory::CreateClearDepthBufferCommand(view, 1) != nullptr,
        EffectFactory::CreateClearStencilBufferCommand(view, 0) != nullptr,
        EffectFactory::CreateClearDepthStencilBufferCommand(view, 1, 0) != nullptr,
        EffectFactory::CreatePolygonOffsetCommand(view, 1, 1) != nullptr,
    };
}

TEST(EffectFactory, MakesOnlyTheFullClearForADeviceOfNoType) {
    device::GraphicsDeviceInfo info;
    info.type = device::GraphicsDeviceType::None;
    device::GraphicsDevice device(info);
    const view::RenderView view("none", device, nullptr, nullptr);
    // Only the second flag, that of the full clear, is set. The technique and the five other
    // commands come back as null for this device type.
    EXPECT_EQ(madeFor(view), (std::vector{false, true, false, false, false, false, false}));
}

using EffectFactoryOnADevice = test::EngineTest;

TEST_F(EffectFactoryOnADevice, MakesEverythingForAWorkingDevice) {
    EXPECT_EQ(madeFor(view()), std::vector<bool>(7, true));
}

}  // namespace
}  // namespace zarvo::graphics::factory
