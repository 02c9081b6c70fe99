#pragma once

#include <cstdint>

namespace zarvo::openapi {

/// Which engine record a component becomes.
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
enum class LayoutArrangement : std::int64_t { vertical = 0, horizontal = 1 };

struct GuiAlignment {
    VerticalAlign vAlign = VerticalAlign::top;
    HorizontalAlign hAlign = HorizontalAlign::left;
    friend bool operator==(const GuiAlignment&, const GuiAlignment&) = default;
};

/// In pixels at 2 pixels a point; the engine applies the screen's density.
struct GuiPadding {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const GuiPadding&, const GuiPadding&) = default;
};

/// 0 by 0 stands for the image's own size where the component allows it.
struct GuiSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    friend bool operator==(const GuiSize&, const GuiSize&) = default;
};

/// The borders of a stretchable image that keep their size, in image pixels.
struct GuiEdgeInsets {
    std::uint64_t top = 0;
    std::uint64_t left = 0;
    std::uint64_t bottom = 0;
    std::uint64_t right = 0;
    friend bool operator==(const GuiEdgeInsets&, const GuiEdgeInsets&) = default;
};

/// The scale bar's fading, in milliseconds.
struct FadeInOutOptions {
    std::uint32_t fadeInTime = 1000;
    std::uint32_t fadeOutTime = 1000;
    /// How long the bar stays fully shown before it fades out.
    std::uint32_t retentionTime = 5000;
};

}  // namespace zarvo::openapi
