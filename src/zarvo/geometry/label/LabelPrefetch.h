#pragma once

#include <cstddef>
#include <memory>

#include "zarvo/geometry/label/Forward.h"

namespace zarvo::geometry::label {

/// A frame walks every label that its layers offer, tens of thousands of objects that lie far
/// apart in memory, and would otherwise wait on each one in turn. While one label is worked on,
/// the one this many places ahead is asked for.
inline constexpr std::size_t kPrefetchDistance = 8;
/// What a frame reads of a point label: its own object, without what it points to.
inline constexpr std::size_t kLabelBytes = 832;

/// Asks for the first `bytes` of `object`. Only a hint: nothing is read, so it changes no result.
/// They are fetched into the second-level cache, which holds them until their turn comes without
/// crowding out what the pass itself works on.
inline void Prefetch(const void* object, std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    constexpr int kForReading = 0;
    constexpr int kSecondLevel = 2;
    const auto* first = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += kLine) {
        __builtin_prefetch(first + offset, kForReading, kSecondLevel);
    }
}

/// Asks for the label `kPrefetchDistance` places after `index` among the `count` labels at
/// `labels`, if there is one. (A span handed down here lets the compiler drop the hint.)
inline void PrefetchAhead(ILabel* const* labels, std::size_t count, std::size_t index,
                          std::size_t bytes = kLabelBytes) {
    if (index + kPrefetchDistance < count) Prefetch(labels[index + kPrefetchDistance], bytes);
}

inline void PrefetchAhead(const std::shared_ptr<ILabel>* labels, std::size_t count,
                          std::size_t index, std::size_t bytes = kLabelBytes) {
    if (index + kPrefetchDistance < count) Prefetch(labels[index + kPrefetchDistance].get(), bytes);
}

}  // namespace zarvo::geometry::label
