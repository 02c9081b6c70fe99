#pragma once

#include <cstdint>

namespace zarvo::geometry::style {

/// Where a label's text stands relative to its icon.
enum class LayoutType : std::uint32_t { Center = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

}  // namespace zarvo::geometry::style
