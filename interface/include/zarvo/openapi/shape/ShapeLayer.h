#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/openapi/shape/ShapeRegistry.h"
#include "zarvo/openapi/shape/ShapeTypes.h"
#include "zarvo/openapi/view/Layer.h"

namespace zarvo::openapi {

/// A group of shapes, which the ShapeManager makes and holds. Once it has been removed there it
/// draws nothing more. ViewBase gives the rules on threads and timing.
///
/// Each of the four kinds of shape has the same operations:
///
/// - Adding one refuses invalid options, and an ID that any kind has taken, with a warning: the
///   result is null, and the callback gets null at once. Otherwise the callback gets the shape once
///   it is built, or null if it no longer exists. The shape is hidden until it is shown.
/// - Adding several is one request with one callback. It skips in silence what a single add would
///   refuse, but lists a shape of the same kind that has the ID already. If nothing is new, the
///   result is empty and the callback gets an empty list at once.
/// - Getting and removing pass over IDs of other kinds. A removal calls back once, unless it has
///   found nothing.
/// - Showing and hiding by ID take polygons, or polylines, of either form.
class ShapeLayer final : public Layer {
public:
    [[nodiscard]] const std::string& layerID() const { return *_shapes.layerID(); }
    [[nodiscard]] std::int64_t zOrder() const { return _zOrder; }

    /// A new layer is visible. This leaves alone which of its shapes are shown.
    [[nodiscard]] bool visible() const override;
    void setVisible(bool visible) override;

    void showAllPolygonShapes();
    void hideAllPolygonShapes();
    void showAllPolylineShapes();
    void hideAllPolylineShapes();
    void showAllShapes();
    void hideAllShapes();

    /// Additions that are still under way call back with null, or with no shapes.
    void clearAllShapes() { _shapes.clear(); }
    void removeAllItems() override { _shapes.forget(); }

    // Polygons of places.

    std::shared_ptr<MapPolygonShape> addMapPolygonShape(
        const MapPolygonShapeOptions& options, ShapeCallback<MapPolygonShape> callback = {}) {
        return _shapes.add<MapPolygonShape>(options, std::move(callback));
    }
    Shapes<MapPolygonShape> addMapPolygonShapes(const std::vector<MapPolygonShapeOptions>& options,
                                                ShapesCallback<MapPolygonShape> callback = {}) {
        return _shapes.addAll<MapPolygonShape>(options, std::move(callback));
    }
    [[nodiscard]] std::shared_ptr<MapPolygonShape> getMapPolygonShape(
        const std::string& shapeID) const {
        return _shapes.get<MapPolygonShape>(shapeID);
    }
    [[nodiscard]] Shapes<MapPolygonShape> getMapPolygonShapes(const ShapeIDs& shapeIDs) const {
        return _shapes.get<MapPolygonShape>(shapeIDs);
    }
    [[nodiscard]] Shapes<MapPolygonShape> getAllMapPolygonShapes() const {
        return _shapes.getAll<MapPolygonShape>();
    }
    void removeMapPolygonShape(const std::string& shapeID, std::function<void()> callback = {}) {
        _shapes.remove<MapPolygonShape>("removeMapPolygonShape", shapeID, std::move(callback));
    }
    void removeMapPolygonShapes(const ShapeIDs& shapeIDs, std::function<void()> callback = {}) {
        _shapes.remove<MapPolygonShape>("removeMapPolygonShapes", shapeIDs, std::move(callback));
    }
    void showMapPolygonShapes(const ShapeIDs& shapeIDs) {
        _shapes.show("showMapPolygonShapes", MapPolygonShape::kType, shapeIDs);
    }
    void hideMapPolygonShapes(const ShapeIDs& shapeIDs) {
        _shapes.hide("hideMapPolygonShapes", MapPolygonShape::kType, shapeIDs);
    }

    // Polygons of offsets.

    std::shared_ptr<PolygonShape> addPolygonShape(const PolygonShapeOptions& options,
                                                  ShapeCallback<PolygonShape> callback = {}) {
        return _shapes.add<PolygonShape>(options, std::move(callback));
    }
    Shapes<PolygonShape> addPolygonShapes(const std::vector<PolygonShapeOptions>& options,
                                          ShapesCallback<PolygonShape> callback = {}) {
        return _shapes.addAll<PolygonShape>(options, std::move(callback));
    }
    [[nodiscard]] std::shared_ptr<PolygonShape> getPolygonShape(const std::string& shapeID) const {
        return _shapes.get<PolygonShape>(shapeID);
    }
    [[nodiscard]] Shapes<PolygonShape> getPolygonShapes(const ShapeIDs& shapeIDs) const {
        return _shapes.get<PolygonShape>(shapeIDs);
    }
    [[nodiscard]] Shapes<PolygonShape> getAllPolygonShapes() const {
        return _shapes.getAll<PolygonShape>();
    }
    void removePolygonShape(const std::string& shapeID, std::function<void()> callback = {}) {
        _shapes.remove<PolygonShape>("removePolygonShape", shapeID, std::move(callback));
    }
    void removePolygonShapes(const ShapeIDs& shapeIDs, std::function<void()> callback = {}) {
        _shapes.remove<PolygonShape>("removePolygonShapes", shapeIDs, std::move(callback));
    }
    void showPolygonShapes(const ShapeIDs& shapeIDs) {
        _shapes.show("showPolygonShapes", PolygonShape::kType, shapeIDs);
    }
    void hidePolygonShapes(const ShapeIDs& shapeIDs) {
        _shapes.hide("hidePolygonShapes", PolygonShape::kType, shapeIDs);
    }

    // Polylines of places.

    std::shared_ptr<MapPolylineShape> addMapPolylineShape(
        const MapPolylineShapeOptions& options, ShapeCallback<MapPolylineShape> callback = {}) {
        return _shapes.add<MapPolylineShape>(options, std::move(callback));
    }
    Shapes<MapPolylineShape> addMapPolylineShapes(
        const std::vector<MapPolylineShapeOptions>& options,
        ShapesCallback<MapPolylineShape> callback = {}) {
        return _shapes.addAll<MapPolylineShape>(options, std::move(callback));
    }
    [[nodiscard]] std::shared_ptr<MapPolylineShape> getMapPolylineShape(
        const std::string& shapeID) const {
        return _shapes.get<MapPolylineShape>(shapeID);
    }
    [[nodiscard]] Shapes<MapPolylineShape> getMapPolylineShapes(const ShapeIDs& shapeIDs) const {
        return _shapes.get<MapPolylineShape>(shapeIDs);
    }
    [[nodiscard]] Shapes<MapPolylineShape> getAllMapPolylineShapes() const {
        return _shapes.getAll<MapPolylineShape>();
    }
    void removeMapPolylineShape(const std::string& shapeID, std::function<void()> callback = {}) {
        _shapes.remove<MapPolylineShape>("removeMapPolylineShape", shapeID, std::move(callback));
    }
    void removeMapPolylineShapes(const ShapeIDs& shapeIDs, std::function<void()> callback = {}) {
        _shapes.remove<MapPolylineShape>("removeMapPolylineShapes", shapeIDs, std::move(callback));
    }
    void showMapPolylineShapes(const ShapeIDs& shapeIDs) {
        _shapes.show("showMapPolylineShapes", MapPolylineShape::kType, shapeIDs);
    }
    void hideMapPolylineShapes(const ShapeIDs& shapeIDs) {
        _shapes.hide("hideMapPolylineShapes", MapPolylineShape::kType, shapeIDs);
    }

    // Polylines of offsets.

    std::shared_ptr<PolylineShape> addPolylineShape(const PolylineShapeOptions& options,
                                                    ShapeCallback<PolylineShape> callback = {}) {
        return _shapes.add<PolylineShape>(options, std::move(callback));
    }
    Shapes<PolylineShape> addPolylineShapes(const std::vector<PolylineShapeOptions>& options,
                                            ShapesCallback<PolylineShape> callback = {}) {
        return _shapes.addAll<PolylineShape>(options, std::move(callback));
    }
    [[nodiscard]] std::shared_ptr<PolylineShape> getPolylineShape(
        const std::string& shapeID) const {
        return _shapes.get<PolylineShape>(shapeID);
    }
    [[nodiscard]] Shapes<PolylineShape> getPolylineShapes(const ShapeIDs& shapeIDs) const {
        return _shapes.get<PolylineShape>(shapeIDs);
    }
    [[nodiscard]] Shapes<PolylineShape> getAllPolylineShapes() const {
        return _shapes.getAll<PolylineShape>();
    }
    void removePolylineShape(const std::string& shapeID, std::function<void()> callback = {}) {
        _shapes.remove<PolylineShape>("removePolylineShape", shapeID, std::move(callback));
    }
    void removePolylineShapes(const ShapeIDs& shapeIDs, std::function<void()> callback = {}) {
        _shapes.remove<PolylineShape>("removePolylineShapes", shapeIDs, std::move(callback));
    }
    void showPolylineShapes(const ShapeIDs& shapeIDs) {
        _shapes.show("showPolylineShapes", PolylineShape::kType, shapeIDs);
    }
    void hidePolylineShapes(const ShapeIDs& shapeIDs) {
        _shapes.hide("hidePolylineShapes", PolylineShape::kType, shapeIDs);
    }

private:
    friend class ShapeManager;

    ShapeLayer(ShapeLink link, std::string layerID, std::int64_t zOrder)
        : _shapes(std::move(link), std::move(layerID)), _zOrder(zOrder) {}

    ShapeRegistry _shapes;
    std::int64_t _zOrder;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
