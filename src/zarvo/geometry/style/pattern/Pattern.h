#pragma once

#include "zarvo/geometry/style/StyleBase.h"
#include "zarvo/geometry/style/pattern/IPattern.h"

namespace zarvo::geometry::style::pattern {

/// A pattern image with its symbol, if any, one texel to the right. Owned by a route style and by
/// the atlas that holds it.
class PatternBase : public StyleBase<IPattern> {
public:
    void makeImage() override;
    void build(image::ImageData& atlas, const base::toolkit::RectangleT<int>& rect) override;

    const Vector2f& getSymbolLeftTopUv() const override { return _symbolLeftTopUv; }
    const Vector2f& getSymbolRightBottomUv() const override { return _symbolRightBottomUv; }
    const PatternData& getPatternData() const override { return _patternData; }

protected:
    explicit PatternBase(PatternData data);

private:
    PatternData _patternData;
    std::shared_ptr<image::ImageData> _image;
    Vector2f _symbolLeftTopUv{0.0f, 0.0f};
    Vector2f _symbolRightBottomUv{0.0f, 0.0f};
};

/// The pattern that routes are drawn with.
class Pattern final : public PatternBase {
public:
    explicit Pattern(PatternData data) : PatternBase(std::move(data)) {}
};

/// A pattern that has no texels of its own.
class FlowPattern final : public PatternBase {
public:
    explicit FlowPattern(PatternData data) : PatternBase(std::move(data)) {}

    void makeImage() override {}
};

}  // namespace zarvo::geometry::style::pattern
