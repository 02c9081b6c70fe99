#pragma once

#include "zarvo/physics/pick/PickerBase.h"

namespace zarvo::physics::pick {

/// Reports the nearest hit over all the layers, unless comparing layers is switched off.
class NearestPicker final : public PickerBase {
public:
    using PickerBase::PickerBase;

private:
    void _doPickRay(const Rayd& ray, std::span<const std::string> layers) override {
        for (const std::string& layer : layers) {
            _searchLayer(ray, layer);
            if (!_getCompareLayer() && _hasHit()) return;
        }
    }
};

}  // namespace zarvo::physics::pick
