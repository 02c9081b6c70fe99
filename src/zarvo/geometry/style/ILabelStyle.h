#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/base/object/IObject.h"
#include "zarvo/geometry/style/LabelStyleData.h"

namespace zarvo::geometry::style {

/// The looks of a label across the zoom levels. Immutable, so any thread may read it.
class ILabelStyle : public base::object::IObject {
public:
    /// A per-level style answers every level up to this one, and also those below its last entry.
    static constexpr std::uint32_t kMaxLevel = 24;
    /// Levels that far beyond any zoom come only from broken files, and get no table.
    static constexpr std::uint32_t kMaxTableLevel = 255;

    /// A per-level style throws std::out_of_range beyond its table; see `getIndices`.
    virtual const LabelStyleData& getData(std::uint32_t level) const = 0;

    /// The entries, of which there is at least one.
    virtual const PerLevelLabelStyleDatas& getDatas() const = 0;
    virtual std::uint32_t getCount() const = 0;
    /// For each level the index of its entry; just {0} for a style with a single look. A
    /// per-level style's table runs up to kMaxLevel, or up to the level below its highest entry if
    /// that is higher, but never beyond kMaxTableLevel.
    virtual const std::vector<std::uint32_t>& getIndices() const = 0;
};

}  // namespace zarvo::geometry::style
