#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/geometry/label/Forward.h"
#include "zarvo/scene/ILabelCarrier.h"

namespace zarvo::geometry::label {

/// A run of labels that belong to the policy named `category`.
struct LabelRange {
    std::string category{};
    std::int32_t first = 0;
    std::int32_t count = 0;
};

/// The labels of one tile or shape.
class Labels final : public scene::ILabelSet {
public:
    Labels() = default;
    explicit Labels(std::vector<std::shared_ptr<ILabel>> labels,
                    std::vector<LabelRange> ranges = {})
        : labels(std::move(labels)), ranges(std::move(ranges)) {}

    void updateTerrainHeight() override;
    void updateTerrainHeight(const scene::TileKey& key) override;

    std::vector<std::shared_ptr<ILabel>> labels{};
    std::vector<LabelRange> ranges{};
};

}  // namespace zarvo::geometry::label
