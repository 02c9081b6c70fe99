#pragma once

#include <span>

#include "zarvo/geometry/label/LabelBase.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/geometry/label/polyline/IPolylineLabel.h"
#include "zarvo/geometry/label/polyline/PolylineIcon.h"
#include "zarvo/geometry/label/polyline/PolylineText.h"

namespace zarvo::geometry::label {

/// The polyline label, whose icon part draws the glyphs. It is always held through a shared handle,
/// and is not shown until it has a line and a style result.
class PolylineLabel final : public LabelBase<IPolylineLabel> {
public:
    explicit PolylineLabel(const view::IRenderView& view);

    /// Anchors the label half way along the line. Throws std::out_of_range for fewer than two
    /// points.
    void makeLine(std::span<const Vector4d> points);

    void bindStyleResult(const PolylineLabelStyleResult& result) override;
    void setData(const LabelData& data) override;
    void reset() override;

    /// Tests the horizontal strip, laid level around the anchor. Touching an edge is outside.
    bool isInViewBound(const Vector2f& min, const Vector2f& max) const override;
    std::shared_ptr<ILabel> getTransitionLabel() override;

    // The glyphs lie on the ground and appear at once.
    void updateViewScale() override {}
    void skipEntrance() override {}
    Vector2f getScaledPixelOffset() const override { return {}; }

    float getScale() const override { return _anchor.scale; }
    float getPadding() const override { return _padding; }
    void setPadding(float padding) override { LabelRevision::Set(_padding, padding); }

    PolylineIcon& getIcon() override { return _icon; }
    const PolylineIcon& getConstIcon() const override { return _icon; }
    PolylineText& getText() override { return _text; }
    const PolylineText& getConstText() const override { return _text; }

private:
    PolylineIcon _icon{_anchor};
    PolylineText _text{_anchor};
    /// Made by the first binding of a style result; none before it.
    std::shared_ptr<PolylineLabel> _transitionLabel;
    float _padding = 0.0f;
};

}  // namespace zarvo::geometry::label
