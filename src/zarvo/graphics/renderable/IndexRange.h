#pragma once

#include <cstdint>

namespace zarvo::graphics::renderable {

/// `length` indices from `offset`, counted in the index buffer.
struct IndexRange {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;

    bool operator==(const IndexRange&) const = default;
};

}  // namespace zarvo::graphics::renderable
