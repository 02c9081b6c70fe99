#pragma once

#include <cstdint>

#include "zarvo/app/api/label/animator/PathData.h"
#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/base/toolkit/TimeInterpolatorT.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/interpolation/RoundJointSpline.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::api::label {

class PointLabel;

/// The clock of one of a point label's own motions, which live inside the label. It runs at a
/// constant speed. While it is disabled it skips frames, but its time runs on.
class PointLabelMotion {
public:
    PointLabelMotion(IAppEngine* engine, PointLabel& label);
    PointLabelMotion(const PointLabelMotion&) = delete;
    virtual ~PointLabelMotion() = default;

    void enable();
    void disable();
    /// Leaves the label where it is.
    void stop();

protected:
    void _start(std::uint32_t milliseconds);
    [[nodiscard]] bool _isRunning() const { return _running; }
    /// The last update gets exactly 1.
    virtual void _doUpdate(float progress) = 0;

    PointLabel& _label;

private:
    void _listen();
    void _onUpdate();

    IAppEngine* _engine;
    base::toolkit::TimeInterpolatorT<float> _progress;
    base::event::Subscription _onFrame;
    bool _enabled = false;
    bool _running = false;
};

class PointLabelMoveAt final : public PointLabelMotion {
public:
    using PointLabelMotion::PointLabelMotion;

    /// In a straight line from wherever the label is.
    void moveAt(const Vector3d& target, std::uint32_t milliseconds);

private:
    void _doUpdate(float progress) override;

    Vector3d _from;
    Vector3d _to;
};

class PointLabelRotateAt final : public PointLabelMotion {
public:
    using PointLabelMotion::PointLabelMotion;

    /// The shorter way round.
    void rotateAt(float angle, std::uint32_t milliseconds);

private:
    void _doUpdate(float progress) override;

    Quaternionf _from;
    Quaternionf _to;
};

/// Moves the label along a path with rounded corners. It keeps its height.
class PointLabelMoveOnPath : public PointLabelMotion {
public:
    using PointLabelMotion::PointLabelMotion;

    /// During a move, the new points follow what is left of the old ones, all in the new duration.
    void moveOnPath(const PathData& data);

protected:
    using Path = math::interpolation::RoundJointSpline2T<double, double>;

    virtual void _moveTo(const Path::Node& node);

private:
    void _doUpdate(float progress) final;

    Path _path;
};

/// Also turns the label into the direction of travel.
class PointLabelMoveAndRotateOnPath final : public PointLabelMoveOnPath {
public:
    using PointLabelMoveOnPath::PointLabelMoveOnPath;

private:
    void _moveTo(const Path::Node& node) override;
};

}  // namespace zarvo::app::api::label
