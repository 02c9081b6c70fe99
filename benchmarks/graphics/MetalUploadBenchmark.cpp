// What a texture upload costs the frame thread on Metal, against the whole upload: the frame thread
// only encodes the copy, and a background queue moves the bytes.

#include <memory>

#include <benchmark/benchmark.h>

#include "platform/metal/CAMetalLayer.h"
#include "platform/metal/Dispatch.h"
#include "platform/metal/MTLDevice.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAssets.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/platform/MetalSupport.h"

namespace zarvo::graphics::metal {
namespace {

// An upload here moves 1024 × 1024 = 1,048,576 pixels.
constexpr std::uint32_t kSide = 1024;

// Holds a Metal device ready for uploads, with its rendering manager initialized and prepared, and
// takes all of it down again in the opposite order.
struct Device {
    Device() {
        // The switch comes before systemDefault() and is turned off last, so the device is made,
        // used and released while Metal is enabled.
        platform::setMetalDeviceEnabled(true);
        info.type = device::GraphicsDeviceType::Metal;
        info.metalDevice = platform::MTLDevice::systemDefault();
        info.metalLayer = std::make_shared<platform::CAMetalLayer>();
        metal = std::make_unique<MetalGraphicsDevice>(info);
        metal->initialize();
        metal->getRenderingManager()->initialize();
        metal->getRenderingManager()->prepare({64, 64});
    }
    ~Device() {
        // UploadOnTheFrameThread never waits for its copies, so some may still be queued here.
        // They have to finish before the resources they work with are released.
        platform::DispatchQueue::global().drain();
        metal->unprepareResources();
        metal->getRenderingManager()->reset();
        metal.reset();
        platform::setMetalDeviceEnabled(false);
    }

    test::LogCapture quiet;
    test::TestAssets assets;
    device::GraphicsDeviceInfo info;
    std::unique_ptr<MetalGraphicsDevice> metal;
    std::shared_ptr<image::ImageData> image =
        std::make_shared<image::ImageData>(kSide, kSide, image::PixelFormat::RGBA);
};

void UploadOnTheFrameThread(benchmark::State& state) {
    Device gpu;
    // Declared after gpu, so this handle is released before the device's destructor runs.
    const auto texture = gpu.metal->createTexture2D(kSide, kSide, image::PixelFormat::RGBA, {});
    for ([[maybe_unused]] auto _ : state)
        texture->upload(gpu.image);
}
// A fixed count bounds the copies that can pile up behind a loop that does not wait for them.
BENCHMARK(UploadOnTheFrameThread)->Iterations(64)->Unit(benchmark::kMicrosecond);

void UploadUntilCopied(benchmark::State& state) {
    Device gpu;
    const auto texture = gpu.metal->createTexture2D(kSide, kSide, image::PixelFormat::RGBA, {});
    for ([[maybe_unused]] auto _ : state) {
        texture->upload(gpu.image);
        // The queue is emptied before the device is waited on, so that work which a queued copy
        // hands to the device falls under the second wait.
        platform::DispatchQueue::global().drain();
        gpu.info.metalDevice->waitUntilIdle();
    }
}
BENCHMARK(UploadUntilCopied)->Iterations(64)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarvo::graphics::metal
