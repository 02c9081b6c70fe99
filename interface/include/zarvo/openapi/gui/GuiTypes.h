#pragma once
#pragma GCC visibility push(default)

#include <cstdint>

namespace zarvo::openapi {

/// Value types of widgets and their components. Plain values, copied at every call; usable on any
/// thread, though the objects that take them belong to the main thread.

/// What kind of component a component is, and so what the engine builds of it. Components set it
/// themselves: a GuiImage becomes stretchable once it has stretch insets, a GuiText has several
/// lines from its second line on.
enum class GuiComponentType : std::int64_t {
    image = 0,
    stretchableImage = 1,
    verticalLayout = 2,
    horizontalLayout = 3,
    button = 4,
    text = 5,
    multiLineText = 6,
    animatedImage = 7,
};

enum class VerticalAlign : std::int64_t { top = 0, middle = 1, bottom = 2 };
enum class HorizontalAlign : std::int64_t { left = 0, center = 1, right = 2 };
/// Vertical stacks a layout's children one below the other, horizontal side by side.
enum class LayoutArrangement : std::int64_t { vertical = 0, horizontal = 1 };

/// A point of a rectangle, by its vertical and horizontal place; the top left corner by default.
/// As a widget's origin it names the point of the view that the widget is placed from; as a
/// component's alignment, its place in the cell that its parent gives it.
struct GuiAlignment {
    VerticalAlign vAlign = VerticalAlign::top;
    HorizontalAlign hAlign = HorizontalAlign::left;
    friend bool operator==(const GuiAlignment&, const GuiAlignment&) = default;
};

/// Room around a component inside its cell, in pixels at 2 pixels a point (the engine applies
/// the screen's density); none by default.
struct GuiPadding {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const GuiPadding&, const GuiPadding&) = default;
};

/// A component's size in pixels at 2 pixels a point. 0 by 0, the default, stands for the image's
/// own size. A stretchable image or button grows to hold its child within its insets.
struct GuiSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    friend bool operator==(const GuiSize&, const GuiSize&) = default;
};

/// The borders of a stretchable image that keep their size however far it stretches, in image
/// pixels; none by default.
struct GuiEdgeInsets {
    std::uint64_t top = 0;
    std::uint64_t left = 0;
    std::uint64_t bottom = 0;
    std::uint64_t right = 0;
    friend bool operator==(const GuiEdgeInsets&, const GuiEdgeInsets&) = default;
};

/// The scale bar's fading while its automatic disappearance is on, in milliseconds.
struct FadeInOutOptions {
    std::uint32_t fadeInTime = 1000;
    std::uint32_t fadeOutTime = 1000;
    /// How long the bar stays fully shown before it fades out.
    std::uint32_t retentionTime = 5000;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
