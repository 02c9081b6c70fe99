#pragma once

// What commands read and write. A resource is made with std::make_shared and serves one device; a
// command buffer keeps alive all that it uses.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/metal/MTLTypes.h"
#include "platform/metal/replay/GLObject.h"

namespace zarvo::platform {

namespace metal {
class Replayer;
}

/// Bytes that the CPU writes and draws read. A command buffer sees them as they are when it is
/// committed. One thread at a time writes to it and commits what uses it.
class MTLBuffer {
public:
    /// Filled with zeros.
    explicit MTLBuffer(std::size_t length) : _bytes(length) {}

    [[nodiscard]] std::size_t length() const { return _bytes.size(); }

    /// Counts as a write, so take it anew for each one.
    [[nodiscard]] std::span<std::uint8_t> contents() {
        _written = true;
        return _bytes;
    }

private:
    friend class MTLCommandBuffer;
    friend class metal::Replayer;

    std::vector<std::uint8_t> _bytes;
    bool _written = true;
    metal::GLObject _object;
};

/// A 2D image that only blits and draws can fill.
class MTLTexture {
public:
    explicit MTLTexture(const MTLTextureDescriptor& descriptor) : _descriptor(descriptor) {}

    [[nodiscard]] int width() const { return _descriptor.width; }
    [[nodiscard]] int height() const { return _descriptor.height; }
    [[nodiscard]] MTLPixelFormat pixelFormat() const { return _descriptor.pixelFormat; }

private:
    friend class CAMetalLayer;
    friend class metal::Replayer;

    MTLTextureDescriptor _descriptor;

    /// A drawable's rows run upwards, as in GL, so that edges fall on the same pixels as there.
    bool _bottomUp = false;
    metal::GLObject _object;
};

class MTLSamplerState {
public:
    explicit MTLSamplerState(const MTLSamplerDescriptor& descriptor) : _descriptor(descriptor) {}

    [[nodiscard]] const MTLSamplerDescriptor& descriptor() const { return _descriptor; }

private:
    friend class metal::Replayer;

    MTLSamplerDescriptor _descriptor;
    metal::GLObject _object;
};

/// Orders command buffers across queues: one signals a value, and others wait for it.
struct MTLEvent {
    /// Only the replay thread changes it.
    std::uint64_t signaledValue = 0;
};

}  // namespace zarvo::platform
