/*
 * Makes the shared device, runs its replay thread and sends shader work there. The constructor
 * starts the thread and blocks until it reports whether its context can replay. A usable thread
 * then serves the schedule until the destructor closes it. Compiling and linking are posted to the
 * same schedule while the caller waits for the result.
 */
#include "platform/metal/MTLDevice.h"

#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/gl/EAGLContext.h"
#include "platform/metal/replay/Replayer.h"
#include "platform/metal/replay/Schedule.h"
#include "platform/metal/replay/ShaderCompiler.h"
#include "zarvo/platform/MetalSupport.h"

namespace zarvo::platform {
namespace {

constexpr int kCompileFailure = 3;

std::atomic<bool> gEnabled = false;

/// Empty when the context cannot replay.
using Started = std::optional<metal::Replayer::Capabilities>;

void runReplayThread(metal::Schedule& schedule, const std::shared_ptr<metal::Graveyard>& graveyard,
                     std::promise<Started> started) {
    const auto context = EAGLContext::create();
    const bool usable = context && context->makeCurrent() && metal::Replayer::isSupported();
    // Set on failure too, since the constructor is blocked on it.
    started.set_value(usable ? Started(metal::Replayer::capabilitiesOfContext()) : std::nullopt);
    if (!usable) return;

    // Declared after the context, so it is destroyed while the context still exists.
    metal::Replayer replayer(graveyard);
    schedule.serve([&](const metal::Recording& recording) { replayer.replay(recording); });
}

}  // namespace

void setMetalDeviceEnabled(bool enabled) {
    gEnabled = enabled;
}

std::shared_ptr<MTLDevice> MTLDevice::systemDefault() {
    if (!gEnabled) return nullptr;

    static std::mutex mutex;
    static std::weak_ptr<MTLDevice> shared;
    // Held while a device is made, so that callers arriving together get the same one.
    const std::lock_guard guard(mutex);
    if (auto device = shared.lock()) return device;

    std::shared_ptr<MTLDevice> device(new MTLDevice);
    // Not stored in `shared`, so the next call tries again.
    if (!device->_usable) return nullptr;
    shared = device;
    return device;
}

MTLDevice::MTLDevice()
    : _schedule(std::make_shared<metal::Schedule>()),
      _graveyard(std::make_shared<metal::Graveyard>()) {
    std::promise<Started> started;
    auto capabilities = started.get_future();
    // The thread borrows the schedule by reference, which holds because the destructor joins
    // before the members go.
    _thread = std::thread(runReplayThread, std::ref(*_schedule), _graveyard, std::move(started));
    if (const Started found = capabilities.get()) {
        _usable = true;
        _clampsDepth = found->depthClamp;
        _fillsWithLines = found->lineFill;
        _largestTextureSide = found->largestTextureSide;
    }
}

bool MTLDevice::supportsDepthClipMode(MTLDepthClipMode mode) const {
    return mode == MTLDepthClipMode::Clip || _clampsDepth;
}

bool MTLDevice::supportsTriangleFillMode(MTLTriangleFillMode mode) const {
    return mode == MTLTriangleFillMode::Fill || _fillsWithLines;
}

MTLDevice::~MTLDevice() {
    // Must precede the join, which waits for `serve` to return.
    _schedule->close();
    _thread.join();
}

template <class Work>
auto MTLDevice::_compile(Work work, MTLError& error) const {
    const metal::ShaderCompiler compiler(_graveyard);
    decltype(work(compiler)) result;
    const auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    // The references to this frame's locals hold because `wait` keeps the frame until the job is
    // done. The promise is shared instead: the caller may wake and return while `set_value` is
    // still finishing. An exception is turned into the error here, and the result stays null.
    _schedule->post([&, done] {
        try {
            result = work(compiler);
        } catch (const std::exception& failure) {
            error = {kCompileFailure, failure.what()};
        }
        done->set_value();
    });
    finished.wait();
    return result;
}

std::shared_ptr<MTLLibrary> MTLDevice::newLibraryWithSource(const std::string& source,
                                                            MTLError& error) const {
    return _compile([&](const auto& compiler) { return compiler.compile(source); }, error);
}

std::shared_ptr<MTLRenderPipelineState> MTLDevice::newRenderPipelineState(
    const MTLRenderPipelineDescriptor& descriptor, MTLError& error) const {
    return _compile([&](const auto& compiler) { return compiler.link(descriptor); }, error);
}

void MTLDevice::waitUntilIdle() const {
    _schedule->waitUntilIdle();
}

Registration MTLDevice::holdReplay() const {
    _schedule->hold();
    // Owns the schedule, so replay can be resumed even after the device is gone.
    return Registration([schedule = _schedule] { schedule->resume(); });
}

}  // namespace zarvo::platform
