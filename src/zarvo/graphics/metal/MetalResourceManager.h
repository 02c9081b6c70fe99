#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zarvo::platform {
class MTLBuffer;
}

namespace zarvo::graphics::metal {

/// Keeps the Metal buffers that frames still in flight may read until their swap-chain slot comes
/// round again. Owned by the Metal device; frame thread only.
class MetalResourceManager {
public:
    explicit MetalResourceManager(std::uint32_t slotCount) : _slots(slotCount) {}

    /// A slot past the last one is taken modulo the slot count.
    void delayedDeleteBuffer(std::shared_ptr<platform::MTLBuffer> buffer, std::uint32_t slot);

    /// Drops what the slot holds, last first.
    void autoReleaseResources(std::uint32_t slot);
    void clearResources();

    [[nodiscard]] std::uint32_t getSlotCount() const {
        return static_cast<std::uint32_t>(_slots.size());
    }
    [[nodiscard]] std::size_t getPendingCount(std::uint32_t slot) const;

private:
    std::vector<std::vector<std::shared_ptr<platform::MTLBuffer>>> _slots;
};

}  // namespace zarvo::graphics::metal
