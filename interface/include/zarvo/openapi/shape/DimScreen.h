#pragma once
#pragma GCC visibility push(default)

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/openapi/shape/ShapeOwner.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

/// A tint over one map view, labels included but not widgets, with polygons cut out of it. The map
/// view owns it; ViewBase gives the rules on threads and timing. Once the controller has removed
/// the view, setEnabled and setColor are refused with a warning.
///
/// A cut-out is drawn in its style, so give it a clear fill to see the map through it. Its outline
/// shows only outside the fill.
///
/// Cut-outs are added, found and removed like the shapes of a ShapeLayer, and are hidden at first
/// like them. One thing differs: if addHighlightPolygonShapes has nothing new, it still returns the
/// shapes that it found.
class DimScreen final : public ShapeOwner {
public:
    /// Off at first. Cut-outs and colour are kept while it is off.
    [[nodiscard]] bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// Until it is set, this reads as black with alpha 0.3 while the tint has alpha 96/255.
    [[nodiscard]] UIColor color() const { return _color; }
    /// A colour with a channel that is not finite is refused with a warning; channels outside 0
    /// to 1 are held there, with one line that says so.
    void setColor(UIColor color);

    /// The tint stays. Additions that are still under way call back with no shape.
    void clearAllHighlightShapes() { _shapes.clear(); }

    // Cut-outs of places.

    std::shared_ptr<MapPolygonShape> addHighlightMapPolygonShape(
        const MapPolygonShapeOptions& options, ShapeCallback<MapPolygonShape> callback = {}) {
        return _shapes.add<MapPolygonShape>(options, std::move(callback));
    }
    Shapes<MapPolygonShape> addHighlightMapPolygonShapes(
        const std::vector<MapPolygonShapeOptions>& options,
        ShapesCallback<MapPolygonShape> callback = {}) {
        return _shapes.addAll<MapPolygonShape>(options, std::move(callback));
    }
    [[nodiscard]] std::shared_ptr<MapPolygonShape> getHighlightMapPolygonShape(
        const std::string& shapeID) const {
        return _shapes.get<MapPolygonShape>(shapeID);
    }
    [[nodiscard]] Shapes<MapPolygonShape> getHighlightMapPolygonShapes(
        const ShapeIDs& shapeIDs) const {
        return _shapes.get<MapPolygonShape>(shapeIDs);
    }
    [[nodiscard]] Shapes<MapPolygonShape> getAllHighlightMapPolygonShapes() const {
        return _shapes.getAll<MapPolygonShape>();
    }
    void removeHighlightMapPolygonShape(const std::string& shapeID,
                                        std::function<void()> callback = {}) {
        _shapes.remove<MapPolygonShape>("removeHighlightMapPolygonShape", shapeID,
                                        std::move(callback));
    }
    void removeHighlightMapPolygonShapes(const ShapeIDs& shapeIDs,
                                         std::function<void()> callback = {}) {
        _shapes.remove<MapPolygonShape>("removeHighlightMapPolygonShapes", shapeIDs,
                                        std::move(callback));
    }
    void showHighlightMapPolygonShapes(const ShapeIDs& shapeIDs) {
        _shapes.show("showHighlightMapPolygonShapes", MapPolygonShape::kType, shapeIDs);
    }
    void hideHighlightMapPolygonShapes(const ShapeIDs& shapeIDs) {
        _shapes.hide("hideHighlightMapPolygonShapes", MapPolygonShape::kType, shapeIDs);
    }

    // Cut-outs of offsets.

    std::shared_ptr<PolygonShape> addHighlightPolygonShape(
        const PolygonShapeOptions& options, ShapeCallback<PolygonShape> callback = {}) {
        return _shapes.add<PolygonShape>(options, std::move(callback));
    }
    Shapes<PolygonShape> addHighlightPolygonShapes(const std::vector<PolygonShapeOptions>& options,
                                                   ShapesCallback<PolygonShape> callback = {}) {
        return _shapes.addAll<PolygonShape>(options, std::move(callback));
    }
    [[nodiscard]] std::shared_ptr<PolygonShape> getHighlightPolygonShape(
        const std::string& shapeID) const {
        return _shapes.get<PolygonShape>(shapeID);
    }
    [[nodiscard]] Shapes<PolygonShape> getHighlightPolygonShapes(const ShapeIDs& shapeIDs) const {
        return _shapes.get<PolygonShape>(shapeIDs);
    }
    [[nodiscard]] Shapes<PolygonShape> getAllHighlightPolygonShapes() const {
        return _shapes.getAll<PolygonShape>();
    }
    void removeHighlightPolygonShape(const std::string& shapeID,
                                     std::function<void()> callback = {}) {
        _shapes.remove<PolygonShape>("removeHighlightPolygonShape", shapeID, std::move(callback));
    }
    void removeHighlightPolygonShapes(const ShapeIDs& shapeIDs,
                                      std::function<void()> callback = {}) {
        _shapes.remove<PolygonShape>("removeHighlightPolygonShapes", shapeIDs, std::move(callback));
    }
    void showHighlightPolygonShapes(const ShapeIDs& shapeIDs) {
        _shapes.show("showHighlightPolygonShapes", PolygonShape::kType, shapeIDs);
    }
    void hideHighlightPolygonShapes(const ShapeIDs& shapeIDs) {
        _shapes.hide("hideHighlightPolygonShapes", PolygonShape::kType, shapeIDs);
    }

private:
    friend class ZarvoMap;

    explicit DimScreen(std::weak_ptr<ViewBase> view)
        : ShapeOwner({std::move(view), /*dimmed=*/true}), _shapes(_link, std::nullopt) {}

    /// The view of that name is going.
    ZARVO_LIBRARY_ONLY void dispose(const std::string& viewName);

    ShapeRegistry _shapes;
    UIColor _color = UIColor::black().withAlpha(0.3);
    bool _enabled = false;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
