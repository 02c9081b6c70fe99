#pragma once

#include <memory>

#include "zarvo/geometry/label/Forward.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/scene/ILabelCarrier.h"

namespace zarvo::geometry::label {

/// The labels that a carrier holds; null if it holds none.
[[nodiscard]] inline std::shared_ptr<Labels> labelsOf(const ILabelsContainer& container) {
    return std::static_pointer_cast<Labels>(container.getLabels());
}

}  // namespace zarvo::geometry::label
