/*
 * Works out in advance which entry a label style uses at each level, so that finding a look is a
 * plain index.
 */
#include "zarvo/geometry/style/label/LabelStyle.h"

#include <algorithm>

#include "zarvo/geometry/style/EntryAtLevel.h"

namespace zarvo::geometry::style {

const std::vector<std::uint32_t>& LabelStyle::getIndices() const {
    // One shared list is enough, since the sole entry has index 0.
    static const std::vector<std::uint32_t> kOnlyEntry{0};
    return kOnlyEntry;
}

namespace {

std::size_t tableLength(const PerLevelLabelStyleDatas& datas) {
    std::uint32_t highest = 0;
    for (const PerLevelLabelStyleData& entry : datas) {
        highest = std::max(highest, entry.level);
    }
    // An entry beyond the usual levels still ends the run of the one before it.
    return std::clamp(highest, ILabelStyle::kMaxLevel + 1, ILabelStyle::kMaxTableLevel + 1);
}

}  // namespace

// tableLength() reads the member, which is declared before _indices and so already filled.
LabelPerLevelStyle::LabelPerLevelStyle(PerLevelLabelStyleDatas datas)
    : _datas(std::move(datas)), _indices(tableLength(_datas)) {
    if (_datas.empty()) _datas.emplace_back();
    const auto entries = EntriesByLevel(_datas, static_cast<int>(_indices.size()) - 1);
    for (std::size_t level = 0; level < _indices.size(); ++level) {
        // Levels without an entry fall back to index 0: with entries at levels 5 and 8, levels 0
        // to 7 use entry 0.
        const auto entry = level < entries.size() ? entries[level] : std::nullopt;
        _indices[level] = static_cast<std::uint32_t>(entry.value_or(0));
    }
}

}  // namespace zarvo::geometry::style
