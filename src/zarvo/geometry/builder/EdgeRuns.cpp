/*
 * Records which stretches of a batch's outline indices show at which levels, and turns them into
 * draw ranges. Appending either extends the last run or adds one right behind it, so the runs
 * ascend and leave no gaps. The draw ranges come from two passes: the first groups the levels that
 * show the same runs, the second walks the runs once per group and joins those that lie close
 * together.
 */
#include "zarvo/geometry/builder/EdgeRuns.h"

#include <algorithm>
#include <utility>

namespace zarvo::geometry::builder {
namespace {

using graphics::renderable::DrawnLevels;
using graphics::renderable::levelBit;

/// About what a draw call costs the frame thread, in outline indices whose vertices it shades.
constexpr std::uint32_t kIndicesWorthADraw = 512;

/// Which of the runs show at `level`; empty if none does.
std::vector<bool> runsShownAt(std::span<const EdgeRun> runs, int level) {
    std::vector<bool> shown(runs.size());
    bool any = false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        shown[i] = (runs[i].levels & levelBit(level)) != 0;
        any = any || shown[i];
    }
    if (!any) shown.clear();
    return shown;
}

}  // namespace

void appendEdgeRun(std::vector<EdgeRun>& runs, std::uint32_t length, DrawnLevels levels) {
    if (length == 0) return;
    if (runs.empty()) {
        runs.push_back({0, length, levels});
        return;
    }
    EdgeRun& last = runs.back();
    if (last.levels == levels) {
        last.indexLength += length;
        return;
    }
    runs.push_back({last.indexOffset + last.indexLength, length, levels});
}

std::vector<EdgeRun> drawRangesOf(std::span<const EdgeRun> runs) {
    // Levels at which the same runs show share their ranges.
    std::vector<std::pair<std::vector<bool>, DrawnLevels>> groups;
    for (int level = 0; level < graphics::renderable::kDrawnLevelBits; ++level) {
        std::vector<bool> shown = runsShownAt(runs, level);
        if (shown.empty()) continue;
        const auto same = std::ranges::find(groups, shown, &decltype(groups)::value_type::first);
        if (same != groups.end()) {
            same->second |= levelBit(level);
        } else {
            groups.emplace_back(std::move(shown), levelBit(level));
        }
    }

    std::vector<EdgeRun> ranges;
    for (const auto& [shown, levels] : groups) {
        const std::size_t first = ranges.size();
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (!shown[i]) continue;
            const EdgeRun& run = runs[i];
            // Ranges before `first` belong to other groups; joining with one of them would mix
            // sets of levels.
            if (ranges.size() > first) {
                EdgeRun& open = ranges.back();
                // Hidden edges between two shown runs are drawn along when they have fewer than
                // 512 indices. With a range over 0 to 100 and a run of 50 at 400, the gap is 300,
                // so the range grows to 450 indices.
                if (run.indexOffset - (open.indexOffset + open.indexLength) < kIndicesWorthADraw) {
                    open.indexLength = run.indexOffset + run.indexLength - open.indexOffset;
                    continue;
                }
            }
            ranges.push_back({run.indexOffset, run.indexLength, levels});
        }
    }
    return ranges;
}

}  // namespace zarvo::geometry::builder
