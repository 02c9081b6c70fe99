#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zarvo/app/api/IApiObject.h"
#include "zarvo/geometry/style/LabelStyleData.h"

namespace zarvo::geometry::style {
class ILabelStyle;
}

// What the styles of point and polyline labels share. Unit is the look within one range of levels.
namespace zarvo::app::api::label::style {

/// A look that holds from `level` up to the next entry's level.
template <class Unit>
struct LevelStyleData {
    std::int32_t level = 0;
    Unit unit{};

    [[nodiscard]] geometry::style::PerLevelLabelStyleData toGeometryData(float displayScale) const {
        return {.level = level > 0 ? static_cast<std::uint32_t>(level) : 0,
                .data = unit.toGeometryData(displayScale)};
    }
};

template <class Unit>
struct LevelStyleDatas {
    std::string styleId{};
    /// Ascending by level.
    std::vector<LevelStyleData<Unit>> datas{};

    /// Whether one look holds at every level.
    [[nodiscard]] bool isUniform() const { return datas.size() == 1 && datas.front().level == 0; }

    [[nodiscard]] geometry::style::PerLevelLabelStyleDatas toGeometryData(
        float displayScale) const {
        geometry::style::PerLevelLabelStyleDatas entries;
        for (const auto& entry : datas) {
            entries.push_back(entry.toGeometryData(displayScale));
        }
        return entries;
    }
};

/// A style set, converted once for all the labels that share it. Once it is initialised, any thread
/// may read it.
template <class Unit>
class ILevelStyle : public virtual IApiObject {
public:
    /// Null unless it is initialised.
    [[nodiscard]] virtual const geometry::style::ILabelStyle* getStyle() const = 0;
    /// It has at least one entry.
    [[nodiscard]] virtual const LevelStyleDatas<Unit>& getDatas() const = 0;
    /// The entry drawn at the level, the entries lying end to end in their given order; below the
    /// first entry's level, the first entry's look.
    [[nodiscard]] virtual const Unit& getData(std::int32_t level) const = 0;
};

}  // namespace zarvo::app::api::label::style
