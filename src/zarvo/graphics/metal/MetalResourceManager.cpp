/*
 * Parks shared buffers in one list per slot and later drops a slot's whole list at once, so a slot
 * has to be released before the new frame's buffers are parked in it.
 */
#include "zarvo/graphics/metal/MetalResourceManager.h"

#include "platform/metal/MTLResources.h"

namespace zarvo::graphics::metal {

void MetalResourceManager::delayedDeleteBuffer(std::shared_ptr<platform::MTLBuffer> buffer,
                                               std::uint32_t slot) {
    if (!buffer) return;
    // Without slots there is no frame that could still read it.
    if (_slots.empty()) return;
    // With 3 slots, slot 4 goes to list 4 % 3 = 1; the empty check above keeps the modulo from
    // dividing by zero.
    _slots[slot % _slots.size()].push_back(std::move(buffer));
}

void MetalResourceManager::autoReleaseResources(std::uint32_t slot) {
    if (_slots.empty()) return;
    auto& list = _slots[slot % _slots.size()];
    while (!list.empty())
        list.pop_back();
}

void MetalResourceManager::clearResources() {
    for (std::uint32_t slot = 0; slot < _slots.size(); ++slot)
        autoReleaseResources(slot);
}

std::size_t MetalResourceManager::getPendingCount(std::uint32_t slot) const {
    return _slots.empty() ? 0 : _slots[slot % _slots.size()].size();
}

}  // namespace zarvo::graphics::metal
