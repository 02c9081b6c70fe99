#pragma once

#include <memory>

#include "zarvo/geometry/style/IStyle.h"

namespace zarvo::geometry::style::pattern {

/// An image repeated along a line, and optionally a symbol.
struct PatternData {
    std::shared_ptr<image::ImageData> patternImage{};
    /// Between repetitions, in pixels.
    float distance = 0.0f;
    std::shared_ptr<image::ImageData> symbolImage{};
    /// Whether one repetition is pinned to the start and to the end of the line.
    bool pinStart = false;
    bool pinEnd = false;
};

/// A line pattern as a style in an atlas. Its coordinates are flipped vertically: "left top" lies
/// on the bottom edge of the image.
class IPattern : public IStyle {
public:
    /// Prepares the image and the size. The owner calls it before adding the pattern to an atlas.
    virtual void makeImage() = 0;

    virtual const Vector2f& getSymbolLeftTopUv() const = 0;
    virtual const Vector2f& getSymbolRightBottomUv() const = 0;
    virtual const PatternData& getPatternData() const = 0;
};

}  // namespace zarvo::geometry::style::pattern
