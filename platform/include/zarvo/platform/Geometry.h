#pragma once
#pragma GCC visibility push(default)

// Screen geometry, in points, with the origin at the top left and y growing downwards. Plain
// values, usable on any thread.

namespace zarvo::platform {

struct CGPoint {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(const CGPoint&, const CGPoint&) = default;
};

struct CGSize {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(const CGSize&, const CGSize&) = default;
};

struct CGRect {
    CGPoint origin{};
    CGSize size{};

    /// The left and top edges are inside, the right and bottom edges outside.
    [[nodiscard]] constexpr bool contains(CGPoint point) const {
        return point.x >= origin.x && point.x < origin.x + size.width && point.y >= origin.y &&
               point.y < origin.y + size.height;
    }

    friend constexpr bool operator==(const CGRect&, const CGRect&) = default;
};

/// Distances inwards from the four edges of a rectangle.
struct UIEdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    friend constexpr bool operator==(const UIEdgeInsets&, const UIEdgeInsets&) = default;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
