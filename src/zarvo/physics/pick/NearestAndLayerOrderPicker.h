#pragma once

#include "zarvo/physics/pick/PickerBase.h"

namespace zarvo::physics::pick {

/// Reports the nearest hit of the first layer that has one.
class NearestAndLayerOrderPicker final : public PickerBase {
public:
    using PickerBase::PickerBase;

private:
    bool _stopsAtFirstLayer() const override { return true; }
};

}  // namespace zarvo::physics::pick
