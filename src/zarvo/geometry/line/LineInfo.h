#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::style {
class IStyle;
class IStyles;
}  // namespace zarvo::geometry::style

namespace zarvo::geometry::line {

/// A route as its owner describes it: polylines in world coordinates, each with the index of its
/// style in `styles`. Filled once, then only read, on any one thread at a time.
struct LineInfo {
    using Points = std::vector<Vector2d>;

    explicit LineInfo(std::string name) : name(std::move(name)) {}

    /// Polylines of fewer than two points are left out.
    void addLine(const Points& points, std::uint32_t styleIndex) {
        if (points.size() < 2) return;
        lines.push_back(points);
        styleIndices.push_back(styleIndex);
        ++lineCount;
    }

    std::string name;
    std::uint32_t lineCount = 0;
    std::vector<Points> lines;
    std::vector<std::uint32_t> styleIndices;
    /// The route's palette: per-level styles by style index.
    std::shared_ptr<style::IStyles> styles;
};

/// One visible piece of a route, in world coordinates, with its style and its width in world units
/// at the current zoom.
struct PolylineData {
    std::vector<Vector2d> points;
    /// One terrain height per point.
    std::vector<float> heights;
    /// Owned by the route's palette.
    const style::IStyle* style = nullptr;
    float width = 0;
};

}  // namespace zarvo::geometry::line
