#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "zarvo/graphics/renderable/DrawnLevels.h"

namespace zarvo::geometry::builder {

/// Consecutive outline indices of a batch whose buildings show their edges at the same levels.
struct EdgeRun {
    std::uint32_t indexOffset = 0;
    std::uint32_t indexLength = 0;
    graphics::renderable::DrawnLevels levels = 0;
};

/// Appends `length` indices that show at `levels` behind the runs, which cover a batch's outline
/// indices from the first one on.
void appendEdgeRun(std::vector<EdgeRun>& runs, std::uint32_t length,
                   graphics::renderable::DrawnLevels levels);

/// The draw ranges of the runs, in order within each set of levels. At any level the ranges whose
/// levels hold it cover every run that shows there, and none of them twice. A range takes in the
/// edges between two such runs where their vertices cost less than a draw call would; the shader
/// leaves those edges out.
[[nodiscard]] std::vector<EdgeRun> drawRangesOf(std::span<const EdgeRun> runs);

}  // namespace zarvo::geometry::builder
