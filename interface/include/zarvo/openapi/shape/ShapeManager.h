#pragma once
#pragma GCC visibility push(default)

#include <map>
#include <memory>
#include <string>

#include "zarvo/openapi/shape/ShapeLayer.h"
#include "zarvo/openapi/shape/ShapeOwner.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

/// The polygons and polylines of one map view, in layers.
///
///     auto shapes = map.getShapeManager();
///     shapes->addPolygonStyleSet({"zone", {{{{.color = UIColor::fromRGB(0x2F7DF6, 0.3)}}}}});
///     auto layer = shapes->addShapeLayer("zones", 10001);
///     auto zone = layer->addPolygonShape(
///         {.styleID = "zone",
///          .basePosition = place,
///          .polygons = {Polygon{Primitives::getCirclePoints(300)}}});
///     zone->show();
class ShapeManager final : public ShapeOwner {
public:
    /// The first set added under an ID stays for the life of the view. A polygon style set may have
    /// the same ID.
    void addPolylineStyleSet(const PolylineStyleSet& styleSet);

    /// The highest z-order of a pass is drawn on top; 10001 and more is above the map's own layers.
    /// An ID that is taken gives the layer that has it, with a warning.
    std::shared_ptr<ShapeLayer> addShapeLayer(
        const std::string& layerID, std::int64_t zOrder,
        ShapeLayerPassType passType = ShapeLayerPassType::vector);
    [[nodiscard]] std::shared_ptr<ShapeLayer> getShapeLayer(const std::string& layerID) const;
    /// With all its shapes.
    void removeShapeLayer(const std::string& layerID);

private:
    friend class ZarvoMap;

    explicit ShapeManager(std::weak_ptr<ViewBase> view)
        : ShapeOwner({std::move(view), /*dimmed=*/false}) {}

    /// The view of that name is going.
    ZARVO_LIBRARY_ONLY void dispose(const std::string& viewName);

    std::map<std::string, std::shared_ptr<ShapeLayer>> _shapeLayers;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
