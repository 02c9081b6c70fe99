#pragma once

#include <cstddef>
#include <stdexcept>

namespace zarvo::geometry::serialization {

/// Limits the vertices, indices and pixels that one import produces, since a few kilobytes of
/// input can describe gigabytes. Passing the limit throws `std::length_error`.
class ImportBudget {
public:
    static constexpr std::size_t kLimit = std::size_t{256} << 20;

    /// Asks before building something that may be large.
    void require(std::size_t bytes) const {
        if (bytes > _remaining) throw std::length_error("the input expands to too much data");
    }

    void spend(std::size_t bytes) {
        require(bytes);
        _remaining -= bytes;
    }

private:
    std::size_t _remaining = kLimit;
};

}  // namespace zarvo::geometry::serialization
