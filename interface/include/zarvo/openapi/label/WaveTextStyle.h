#pragma once
#pragma GCC visibility push(default)

// What wave texts, texts laid along a line of the map, are made and drawn from: values, copied at
// the call.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/label/TextStyle.h"

namespace zarvo::openapi {

struct WaveTextOptions {
    /// Absent lets the layer make one up.
    std::optional<std::string> itemID{};
    std::string styleID{};

    /// Higher ranks are placed first. The engine ranks in signed 64 bits: a rank above them stands
    /// at the highest, and addWaveText says so.
    std::uint64_t rank = 0;

    std::string text{};

    /// The line, in order; it needs at least two.
    std::vector<MapPoint> points{};
};

/// A wave text's look from zoom level `level` on. Only the sizes and colours of the text style
/// count: wave texts always use the default font, unstretched and unspaced.
struct PerLevelWaveTextStyle {
    TextStyle textStyle{};
    /// The engine keeps levels in 32 bits: one beyond them stands at the nearer end, where it
    /// never applies or always does, and addWaveTextStyle says so.
    std::int64_t level = 0;
};

struct WaveTextStyle {
    std::string styleID{};
    std::vector<PerLevelWaveTextStyle> styles{};
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
