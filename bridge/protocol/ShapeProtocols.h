#pragma once

// The managers of shape layers and of the dim screen.

#include <functional>
#include <string>
#include <vector>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "zarvo/openapi/animation/AnimationEffects.h"
#include "zarvo/openapi/shape/ShapeOptions.h"
#include "zarvo/openapi/shape/ShapeStyle.h"
#include "zarvo/openapi/shape/ShapeTypes.h"

namespace zarvo::bridge {

/// Names a shape of a view.
struct ShapeAddress {
    std::string shapeID{};
    // An address that leaves this out means a polygon, so the type has to be set explicitly to
    // reach a polyline.
    openapi::ShapeType type = openapi::ShapeType::polygon;
    // Each address carries its own layer, so one list can name shapes of several layers. The dim
    // screen does not look at it.
    std::string layerID{};
};

/// A shape to create from the host's options, which are only borrowed: they are converted before
/// the call returns.
template <class Options>
struct NewShape {
    std::string shapeID{};
    // Not owned, and null until set. The caller keeps the options alive until the create call
    // returns; they may go after that, even if the callback has not run yet.
    const Options* options = nullptr;
};

// A list holds a single options type, so shapes with different options types go in separate calls,
// each with its own callback.
template <class Options>
using NewShapes = std::vector<NewShape<Options>>;

/// What both managers do with shapes and animators. The dim screen is a single layer of polygons,
/// so it ignores layer IDs and polylines. An unknown ID reaches a stand-in that is never drawn.
class ShapeProtocol : public APIManagerProtocol {
public:
    // Takes no layer ID: the set is given to the view, and shapes refer to a style by its ID.
    virtual void createPolygonStyleSet(const openapi::PolygonStyleSet& styleSet,
                                       const std::string& viewName) = 0;

    // The callback of a creation runs once all are built; never if the engine refuses one or the
    // layer is cleared.

    virtual void createPolygonShapes(const NewShapes<openapi::PolygonShapeOptions>& shapes,
                                     const std::string& layerID, std::function<void()> callback,
                                     const std::string& viewName) = 0;
    // One callback serves the whole list: three shapes give one call, after the third is built,
    // and if one of the three is refused there is none. Do not rely on it to release something
    // that must be freed in either case.
    virtual void createMapPolygonShapes(const NewShapes<openapi::MapPolygonShapeOptions>& shapes,
                                        const std::string& layerID, std::function<void()> callback,
                                        const std::string& viewName) = 0;
    virtual void changePolygonStyle(const std::string& styleID,
                                    const std::vector<openapi::Polygon>& data,
                                    const ShapeAddress& shape, const std::string& viewName) = 0;
    // The data has to be MapPolygon values here; changePolygonStyle is the counterpart for Polygon
    // values. Both take the geometry together with the style ID.
    virtual void changeMapPolygonStyle(const std::string& styleID,
                                       const std::vector<openapi::MapPolygon>& data,
                                       const ShapeAddress& shape, const std::string& viewName) = 0;
    /// The callback runs after the last removal, so never for an empty list.
    virtual void removeShapes(std::vector<ShapeAddress> shapes, std::function<void()> callback,
                              const std::string& viewName) = 0;
    // Creations still being built on the layer lose their callbacks. On the dim screen the layer
    // ID makes no difference, as there is only the one layer.
    virtual void clearAllShapes(const std::string& layerID, const std::string& viewName) = 0;

    // The list is taken by value, so a caller that no longer needs it can move it in.
    virtual void showShapes(std::vector<ShapeAddress> shapes, const std::string& viewName) = 0;
    virtual void hideShapes(std::vector<ShapeAddress> shapes, const std::string& viewName) = 0;
    virtual bool getShapeIsShow(const ShapeAddress& shape, const std::string& viewName) const = 0;
    virtual void setShapePosition(const openapi::MapPoint& position, const ShapeAddress& shape,
                                  const std::string& viewName) = 0;
    virtual openapi::MapPoint getShapePosition(const ShapeAddress& shape,
                                               const std::string& viewName) const = 0;
    // The angle is in radians, not degrees: a quarter turn is about 1.571.
    virtual void setShapeOrientation(double radians, const ShapeAddress& shape,
                                     const std::string& viewName) = 0;
    virtual double getShapeOrientation(const ShapeAddress& shape,
                                       const std::string& viewName) const = 0;

    // Takes no shapes; these are added by separate calls that name the same animator ID.
    virtual void createShapeAnimator(const std::string& animatorID,
                                     const openapi::WaveAnimationEffect& effect,
                                     const std::string& viewName) = 0;
    virtual void removeShapeAnimator(const std::string& animatorID,
                                     const std::string& viewName) = 0;
    // Covers the animators of the view, whereas clearAllShapesInAnimator works on the shapes of a
    // single animator.
    virtual void clearAllShapeAnimators(const std::string& viewName) = 0;
    virtual void addPolygonShapes(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                                  const std::string& viewName) = 0;
    virtual void addMapPolygonShapes(std::vector<ShapeAddress> shapes,
                                     const std::string& animatorID,
                                     const std::string& viewName) = 0;
    virtual void clearAllShapesInAnimator(const std::string& animatorID,
                                          const std::string& viewName) = 0;
    virtual void startAnimator(const std::string& animatorID, const std::string& viewName) = 0;
    virtual void stopAnimator(const std::string& animatorID, const std::string& viewName) = 0;
    virtual bool getIsStartAnimator(const std::string& animatorID,
                                    const std::string& viewName) const = 0;
    virtual void setHideAtStop(bool hide, const std::string& animatorID,
                               const std::string& viewName) = 0;
};

// Adds what the dim screen has no use for: polylines, and layers that can be created, removed and
// shown or hidden as a whole.
class MapVectorShapeManagerProtocol : public ShapeProtocol {
public:
    static constexpr std::string_view kName = "MapVectorShapeManagerProtocol";

    virtual void createPolylineStyleSet(const openapi::PolylineStyleSet& styleSet,
                                        const std::string& viewName) = 0;
    virtual void createPolylineShapes(const NewShapes<openapi::PolylineShapeOptions>& shapes,
                                      const std::string& layerID, std::function<void()> callback,
                                      const std::string& viewName) = 0;
    virtual void createMapPolylineShapes(const NewShapes<openapi::MapPolylineShapeOptions>& shapes,
                                         const std::string& layerID, std::function<void()> callback,
                                         const std::string& viewName) = 0;
    // Set the type in the address, because its default is polygon and would not name a polyline.
    virtual void changePolylineStyle(const std::string& styleID,
                                     const std::vector<openapi::Polyline>& data,
                                     const ShapeAddress& shape, const std::string& viewName) = 0;
    virtual void changeMapPolylineStyle(const std::string& styleID,
                                        const std::vector<openapi::MapPolyline>& data,
                                        const ShapeAddress& shape, const std::string& viewName) = 0;
    virtual void addPolylineShapes(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                                   const std::string& viewName) = 0;
    virtual void addMapPolylineShapes(std::vector<ShapeAddress> shapes,
                                      const std::string& animatorID,
                                      const std::string& viewName) = 0;

    // Comes before creating shapes on the layer, since its ID is unknown until then. The z-order
    // and pass type are given only here; this interface has no call to change them afterwards.
    virtual void createShapeLayer(const std::string& layerID, int zOrder,
                                  openapi::ShapeLayerPassType passType,
                                  const std::string& viewName) = 0;
    virtual void removeShapeLayer(const std::string& layerID, const std::string& viewName) = 0;
    virtual void setShapeLayerVisible(bool visible, const std::string& layerID,
                                      const std::string& viewName) = 0;
    // Asks about the layer, not its shapes; getShapeIsShow answers for a single shape.
    virtual bool getShapeLayerVisible(const std::string& layerID,
                                      const std::string& viewName) const = 0;

    // Needs only the layer ID, so the caller does not have to keep a list of addresses as for
    // showShapes.
    virtual void showAllPolygonShapes(const std::string& layerID, const std::string& viewName) = 0;
    virtual void hideAllPolygonShapes(const std::string& layerID, const std::string& viewName) = 0;
    virtual void showAllPolylineShapes(const std::string& layerID, const std::string& viewName) = 0;
    virtual void hideAllPolylineShapes(const std::string& layerID, const std::string& viewName) = 0;
    virtual void showAllShapes(const std::string& layerID, const std::string& viewName) = 0;
    virtual void hideAllShapes(const std::string& layerID, const std::string& viewName) = 0;
};

// Inherits calls that take a layer ID or a ShapeAddress, but the layer given there has no effect,
// so two addresses that differ only in layerID name the same shape.
class MapDimScreenManagerProtocol : public ShapeProtocol {
public:
    static constexpr std::string_view kName = "MapDimScreenManagerProtocol";

    virtual void setDimScreenEnabled(bool enabled, const std::string& viewName) = 0;
    virtual void setDimColor(const openapi::UIColor& color, const std::string& viewName) = 0;
};

}  // namespace zarvo::bridge
