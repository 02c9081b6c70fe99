#pragma once

#include "zarvo/physics/pick/PickerBase.h"

namespace zarvo::physics::pick {

/// Reports the nearest hit over all the layers, unless comparing layers is switched off.
class NearestPicker final : public PickerBase {
public:
    using PickerBase::PickerBase;

private:
    bool _stopsAtFirstLayer() const override { return !_getCompareLayer(); }
};

}  // namespace zarvo::physics::pick
