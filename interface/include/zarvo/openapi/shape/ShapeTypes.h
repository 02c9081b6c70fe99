#pragma once
#pragma GCC visibility push(default)

namespace zarvo::openapi {

/// The two kinds of shape.
enum class ShapeType { polygon = 0, polyline = 1 };

/// Where among the map's own content a shape layer is drawn. All three lie under the buildings and
/// the labels.
enum class ShapeLayerPassType {
    /// Among the map's areas and roads, by z-order.
    vector = 0,
    /// Among the overlays, by z-order.
    overlay = 1,
    /// Above all that lies on the ground.
    route = 2,
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
