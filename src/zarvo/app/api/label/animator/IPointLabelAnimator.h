#pragma once

#include <memory>
#include <string>

#include "zarvo/app/api/animation/IAnimator.h"

namespace zarvo::app::api::label {

class IPointLabel;

/// Shows a set of point labels and animates them together. Stopping empties the set.
class IPointLabelAnimator : public animation::IAnimator {
public:
    /// Both are ignored while it is started.
    virtual void addPointLabel(const std::shared_ptr<IPointLabel>& label) = 0;
    virtual void clearPointLabels() = 0;
};

/// Describes an animator that lets labels fall into place.
struct DropAnimationData {
    std::string id{};
    /// The height of the fall, in pixels at display scale 1.
    float pixelHeight = 0.0F;
    animation::InterpolationData interpolation{};
    bool hideAtStop = false;
};

}  // namespace zarvo::app::api::label
