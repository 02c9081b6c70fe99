#pragma once

#include "zarvo/physics/pick/PickerBase.h"

namespace zarvo::physics::pick {

/// Reports the nearest hit of the first layer that has one.
class NearestAndLayerOrderPicker final : public PickerBase {
public:
    using PickerBase::PickerBase;

private:
    /// The first layer with a hit ends the search, even if the hit was too far off to count.
    void _doPickRay(const Rayd& ray, std::span<const std::string> layers) override {
        for (const std::string& layer : layers) {
            if (_searchLayer(ray, layer)) return;
        }
    }
};

}  // namespace zarvo::physics::pick
