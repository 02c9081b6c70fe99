#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/style/ILabelStyle.h"

namespace zarvo::geometry::style {

/// A label style with one look at every level.
class LabelStyle final : public base::object::ObjectBase<ILabelStyle> {
public:
    explicit LabelStyle(const LabelStyleData& data) : _datas{{.data = data}} {}

    const LabelStyleData& getData(std::uint32_t /*level*/) const override {
        return _datas.front().data;
    }
    const PerLevelLabelStyleDatas& getDatas() const override { return _datas; }
    std::uint32_t getCount() const override { return 1; }
    const std::vector<std::uint32_t>& getIndices() const override;

private:
    PerLevelLabelStyleDatas _datas;
};

/// A label style whose look changes with the level. Its entries lie end to end in their given
/// order, as every per-level entry does (`EntriesByLevel`), but levels below the first entry use
/// the first instead of drawing nothing. An empty list stands for one default entry.
class LabelPerLevelStyle final : public base::object::ObjectBase<ILabelStyle> {
public:
    explicit LabelPerLevelStyle(PerLevelLabelStyleDatas datas);

    const LabelStyleData& getData(std::uint32_t level) const override {
        return _datas[_indices.at(level)].data;
    }
    const PerLevelLabelStyleDatas& getDatas() const override { return _datas; }
    std::uint32_t getCount() const override { return static_cast<std::uint32_t>(_datas.size()); }
    const std::vector<std::uint32_t>& getIndices() const override { return _indices; }

private:
    PerLevelLabelStyleDatas _datas;
    std::vector<std::uint32_t> _indices;
};

}  // namespace zarvo::geometry::style
