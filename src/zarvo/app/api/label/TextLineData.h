#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zarvo/geometry/label/point/PointLabelData.h"

namespace zarvo::app::api::label {

struct TextLineData {
    /// UTF-8.
    std::string text{};
    /// Which of the style's line styles draws it.
    std::uint32_t styleIndex = 0;

    [[nodiscard]] geometry::label::TextLine toGeometryData() const { return {text, styleIndex}; }
};

/// Converts a list of text lines or of line styles.
template <class Record>
[[nodiscard]] auto ToGeometryData(const std::vector<Record>& records) {
    std::vector<decltype(records.front().toGeometryData())> converted;
    converted.reserve(records.size());
    for (const Record& record : records) {
        converted.push_back(record.toGeometryData());
    }
    return converted;
}

}  // namespace zarvo::app::api::label
