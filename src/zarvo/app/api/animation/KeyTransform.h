#pragma once

#include <array>

#include "zarvo/app/api/animation/IKeyTransform.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/math/interpolation/Interpolator.h"

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api::animation {

/// The settings of a key transform. By default it moves and turns, linearly over 500 ms, and
/// leaves the scale alone.
class KeyTransformBase : public base::object::ObjectBase<IKeyTransform> {
public:
    void setNode(const std::shared_ptr<scene::node::INode>& node) override;
    void setStartPosition(const Vector3d& position) override { _start.position = position; }
    void setStartOrientation(const Quaterniond& orientation) override {
        _start.orientation = orientation;
    }
    void setStartScale(const Vector3d& scale) override { _start.scale = scale; }

    void setPosition(const Vector3d& position) override { _target.position = position; }
    void setOrientation(const Quaterniond& orientation) override {
        _target.orientation = orientation;
    }
    void setScale(const Vector3d& scale) override { _target.scale = scale; }

    void setInterpolationMethod(InterpolationType type,
                                math::interpolation::InterpolationMethod method) override;
    void setDuration(InterpolationType type, std::uint32_t duration) override;
    [[nodiscard]] std::uint32_t getDuration() const override { return _duration; }

    void enableTranslate(bool enable) override { _translates = enable; }
    void enableRotate(bool enable) override { _rotates = enable; }
    void enableScale(bool enable) override { _scales = enable; }

protected:
    template <class Value>
    struct Sample {
        Value value;
        bool finished;
    };

    KeyTransformBase();

    [[nodiscard]] Sample<Vector3d> _positionAt(std::uint32_t time);
    [[nodiscard]] Sample<Quaterniond> _orientationAt(std::uint32_t time);
    [[nodiscard]] Sample<Vector3d> _scaleAt(std::uint32_t time);

    std::shared_ptr<scene::node::INode> _node;
    bool _translates = true;
    bool _rotates = true;
    bool _scales = false;

private:
    enum Channel { X, Y, Z, Scale, Rotation, kChannelCount };

    struct Pose {
        Vector3d position;
        Quaterniond orientation;
        Vector3d scale = Vector3d::UnitScale();
    };

    [[nodiscard]] static bool _Selects(InterpolationType type, int channel);
    [[nodiscard]] Sample<double> _progressAt(int channel, std::uint32_t time);

    Pose _start;
    Pose _target;
    /// Each eases from 0 to 1.
    std::array<math::interpolation::InterpolatorT<double, double>, kChannelCount> _channels;
    std::uint32_t _duration = 0;
};

/// Animates the enabled components of any node.
class KeyTransform final : public KeyTransformBase {
public:
    bool animate(std::uint32_t time) override;
};

/// Turns and tilts a map camera, within the view's tilt limits, about the map point in the middle
/// of the virtual viewport. The engine and the view must outlive it.
class CameraTiltTransform final : public KeyTransformBase {
public:
    CameraTiltTransform(const IAppEngine& engine, const view::IRenderView& view)
        : _engine(engine), _view(view) {}

    /// Also fixes the point to turn about.
    void setPosition(const Vector3d& position) override;
    bool animate(std::uint32_t time) override;

private:
    const IAppEngine& _engine;
    const view::IRenderView& _view;
    Vector3d _basePosition;
};

}  // namespace zarvo::app::api::animation
