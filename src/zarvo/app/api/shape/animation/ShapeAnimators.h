#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/animation/AnimatorBase.h"
#include "zarvo/app/api/shape/IShape.h"

namespace zarvo::app::api::shape::animation {

/// Animates a set of shapes together. Starting shows them, and stopping lets go of them.
class IShapeAnimator : public virtual api::animation::IAnimator {
public:
    // These two are ignored while it runs.
    virtual void addShape(std::shared_ptr<IShape> shape) = 0;
    virtual void clearPolygons() = 0;

    virtual void setHideAtStop(bool hide) = 0;
};

/// Holds the shapes of an animator. A manager owns it and uses it on the frame thread.
class ShapeAnimatorBase : public api::animation::AnimatorBase<IShapeAnimator> {
public:
    void addShape(std::shared_ptr<IShape> shape) override;
    void clearPolygons() override;
    void setHideAtStop(bool hide) final { _hideAtStop = hide; }

protected:
    using AnimatorBase::AnimatorBase;

    std::vector<std::shared_ptr<IShape>> _shapes;

private:
    bool _isValid() const override { return !_shapes.empty(); }
    void _doStart() override;
    void _doStop() override;

    bool _hideAtStop = false;
};

/// Stands in for an animator that does not exist: it shows its shapes and changes nothing else.
class NullShapeAnimator final : public ShapeAnimatorBase {
public:
    NullShapeAnimator(IAppEngine* engine, view::IRenderView* view)
        : ShapeAnimatorBase(engine, view, {}, {}) {}

private:
    void _doUpdate(float) override {}
};

/// One wave. The radii are in pixels at display scale 1. The default shows nothing.
struct CircleWaveData {
    float startAlpha = 0;
    float endAlpha = 0;
    float startRadius = 0;
    float endRadius = 0;
};

/// A wave that holds from `level` up to the next entry's level.
struct PerLevelCircleWaveData {
    std::int32_t level = 0;
    CircleWaveData data{};
};

struct PerLevelCircleWaveDatas {
    std::string id{};
    api::animation::InterpolationData interpolation{};
    std::vector<PerLevelCircleWaveData> datas{};
    bool hideAtStop = false;
};

/// Lets shapes grow and fade. It replaces their scale, such that a circle of radius 1 has the
/// wave's radius on the screen at any zoom.
class CircleWaveShapeAnimator final : public ShapeAnimatorBase {
public:
    CircleWaveShapeAnimator(IAppEngine* engine, view::IRenderView* view,
                            const PerLevelCircleWaveDatas& datas);

private:
    void _doUpdate(float progress) override;
    [[nodiscard]] CircleWaveData _currentWave() const;

    /// The wave at each level up to the engine's highest style level; invisible where none is.
    std::vector<CircleWaveData> _wavesByLevel;
};

}  // namespace zarvo::app::api::shape::animation
