#pragma once

#include "zarvo/geometry/label/LabelBase.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/geometry/label/point/IPointLabel.h"
#include "zarvo/geometry/label/point/PointIcon.h"
#include "zarvo/geometry/label/point/PointText.h"

namespace zarvo::geometry::label {

/// The point label. It is always held through a shared handle, and is not shown until a style
/// result is bound.
class PointLabel final : public LabelBase<IPointLabel> {
public:
    explicit PointLabel(const view::IRenderView& view);

    void bindStyleResult(const PointLabelStyleResult& result, EntranceTransition entrance) override;
    void setData(const LabelData& data) override;
    void reset() override;

    /// Under a tilted camera, labels grow towards the bottom of the view.
    void updateViewScale() override;
    /// The edges are outside.
    bool isInViewBound(const Vector2f& min, const Vector2f& max) const override;

    void setEntrance(bool entrance) override;
    void skipEntrance() override;
    std::shared_ptr<ILabel> getTransitionLabel() override;

    float getScale() const override { return _anchor.scale; }
    void setScale(float scale) override { LabelRevision::Set(_anchor.scale, scale); }
    Vector2f getScaledPixelOffset() const override { return _anchor.pixelOffset * _anchor.scale; }

    PointIcon& getIcon() override { return _icon; }
    const PointIcon& getConstIcon() const override { return _icon; }
    PointText& getText() override { return _text; }
    const PointText& getConstText() const override { return _text; }

private:
    void _bindText(const PointLabelStyleResult& result);
    void _startEntrance(const ILabelPart& part);
    void _finishEntrance(const ILabelPart& part);

    PointIcon _icon{_anchor};
    PointText _text{_anchor};
    /// Made when first asked for after each binding of a style result, from the look that it
    /// bound; none before the first. Most labels never leave with a transition, and a stand-in
    /// weighs as much as the label.
    std::shared_ptr<PointLabel> _transitionLabel;
    bool _isBound = false;
    /// The scale of the bound look, which a running entrance may change on the label itself.
    float _boundScale = 1.0f;
};

}  // namespace zarvo::geometry::label
