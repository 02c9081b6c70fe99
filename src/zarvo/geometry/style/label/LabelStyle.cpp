#include "zarvo/geometry/style/label/LabelStyle.h"

#include "zarvo/geometry/style/EntryAtLevel.h"

namespace zarvo::geometry::style {

const std::vector<std::uint32_t>& LabelStyle::getIndices() const {
    static const std::vector<std::uint32_t> kOnlyEntry{0};
    return kOnlyEntry;
}

LabelPerLevelStyle::LabelPerLevelStyle(PerLevelLabelStyleDatas datas)
    : _datas(std::move(datas)), _indices(kMaxLevel + 1) {
    if (_datas.empty()) _datas.emplace_back();
    for (int level = 0; level < std::ssize(_indices); ++level) {
        _indices[level] = static_cast<std::uint32_t>(EntryAtLevel(_datas, level).value_or(0));
    }
}

}  // namespace zarvo::geometry::style
