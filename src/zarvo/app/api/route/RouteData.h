#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::api::route {

namespace style {
class RouteStyle;
}

struct RouteLayerData {
    std::string id{};
    /// Among the layers of the "route" passes.
    std::int32_t zOrder = 10000;
};

/// One segment of a route, drawn in one style of the route's set.
struct RoutePointsData {
    /// EPSG:3857 metres.
    std::vector<Vector2d> points{};
    /// Into the set's styles; the low eight bits count.
    std::uint32_t styleIndex = 0;
};

struct RouteData {
    std::string id{};
    std::int32_t zOrder = 0;
    std::vector<RoutePointsData> segments{};
    /// May be null, and then the route draws nothing.
    std::shared_ptr<style::RouteStyle> style{};
};

}  // namespace zarvo::app::api::route
