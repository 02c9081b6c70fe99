#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/animation/AnimatorBase.h"
#include "zarvo/app/api/label/animator/IPointLabelAnimator.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::api::label {

/// Shows its labels when it starts and lets go of them when it stops. MapLabelManager owns it.
class PointLabelAnimatorBase : public animation::AnimatorBase<IPointLabelAnimator> {
public:
    void addPointLabel(const std::shared_ptr<IPointLabel>& label) override;
    void clearPointLabels() override;

protected:
    PointLabelAnimatorBase(IAppEngine* engine, view::IRenderView* view, std::string id,
                           const animation::InterpolationData& interpolation, bool hideAtStop);

    void _doStop() override;

    std::vector<std::shared_ptr<IPointLabel>> _targets;

private:
    bool _isValid() const override { return !_targets.empty(); }
    void _doStart() override;

    bool _hideAtStop;
};

/// Moves nothing.
class NullLabelAnimator final : public PointLabelAnimatorBase {
public:
    NullLabelAnimator(IAppEngine* engine, view::IRenderView* view)
        : PointLabelAnimatorBase(engine, view, {}, {}, /*hideAtStop=*/false) {}

private:
    void _doUpdate(float) override {}
};

/// Lets its labels fall down the screen onto their places. It lifts where they are drawn, not
/// where they are, so that a label moved while it falls lands on its new place.
class DropAnimator final : public PointLabelAnimatorBase {
public:
    DropAnimator(IAppEngine* engine, view::IRenderView* view, const DropAnimationData& data);

private:
    void _doUpdate(float progress) override;
    void _doStop() override;

    float _pixelHeight;
};

}  // namespace zarvo::app::api::label
