#pragma once

#include <cstdint>

#include "zarvo/app/api/IApiObject.h"
#include "zarvo/math/interpolation/InterpolationMethod.h"

namespace zarvo::app::api::animation {

/// How an object animator runs.
struct InterpolationData {
    /// Of one run, in milliseconds.
    std::uint32_t duration = 500;
    /// The number of runs; there is always at least one.
    std::uint32_t repeat = 1;
    math::interpolation::InterpolationMethod method =
        math::interpolation::InterpolationMethod::Linear;
};

/// Plays one effect on the map objects that were added to it. Frame thread only.
class IAnimator : public virtual IApiObject {
public:
    /// Does nothing while it is disabled, has no objects or is already started.
    virtual void start() = 0;
    virtual void stop() = 0;
    /// From a start until the last run ends or it is stopped.
    [[nodiscard]] virtual bool isStart() const = 0;
};

}  // namespace zarvo::app::api::animation
