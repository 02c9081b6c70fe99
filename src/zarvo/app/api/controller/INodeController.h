#pragma once

#include <string>

#include "zarvo/app/api/IApiObject.h"

namespace zarvo::app::api::controller {

/// Turns one kind of gesture into motion of a view's camera. A navigation manager owns it, and
/// keeps it enabled for as long as the gesture lasts. Frame thread only.
class INodeController : public virtual IApiObject {
public:
    [[nodiscard]] virtual const std::string& getName() const = 0;

    /// Announces the start of a move.
    virtual void start() = 0;
    /// Announces its end, at most once for each start.
    virtual void stop() = 0;

    /// Lets the camera coast if the gesture ended fast enough. A fling that runs out calls `stop`.
    virtual void startAccelation() = 0;
    /// Cuts the fling short without ending the move.
    virtual void stopAccelation() = 0;
    /// Whether a fling is running.
    [[nodiscard]] virtual bool isBusy() const = 0;
    /// Whether the next touch or gesture may cut the fling short.
    [[nodiscard]] virtual bool canStoppable() const = 0;

    /// Whether to pivot about the middle of the virtual viewport instead of the fingers.
    virtual void setUsingFixedCenterPoint(bool fixed) = 0;
    [[nodiscard]] virtual bool getUsingFixedCenterPoint() const = 0;
};

}  // namespace zarvo::app::api::controller
