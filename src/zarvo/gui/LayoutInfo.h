#pragma once

#include <cstdint>

namespace zarvo::app::api::gui {

enum class Vertical : std::int32_t {
    Top = 0,
    Middle = 1,
    Bottom = 2,
};

enum class Horizontal : std::int32_t {
    Left = 0,
    Center = 1,
    Right = 2,
};

/// Where on a rectangle a widget is measured from: a panel's origin on the screen, a root
/// component's own origin, or a child's place in its grid cell.
struct LayoutInfo {
    Vertical vertical = Vertical::Top;
    Horizontal horizontal = Horizontal::Left;

    constexpr bool operator==(const LayoutInfo&) const = default;
};

}  // namespace zarvo::app::api::gui
