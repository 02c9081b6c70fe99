/*
 * Declares the managers that carry shape operations from the host to a named view. A shared
 * template holds the polygon and animator operations for whichever engine manager it is given, and
 * two final classes add to it: one the polylines and shape layers, the other the dimming of the
 * screen. Every operation takes the view's name, since these classes keep no view of their own.
 * APIManager is a protected base, so its post and query serve the definitions but stay hidden from
 * whoever holds a manager.
 */
#pragma once

#include "bridge/module/APIManager.h"
#include "bridge/protocol/ShapeProtocols.h"

namespace zarvo::app::api {
// Naming these as template arguments needs no full definition, so declarations are enough here.
// This MapDimScreenManager is the engine's class and shares its name with the bridge class
// declared last.
class MapDimScreenManager;
class MapVectorManager;
}  // namespace zarvo::app::api

namespace zarvo::bridge {

/// The operations of ShapeProtocol, on a view's engine manager of the class `Manager`.
template <class Protocol, class Manager>
class ShapeManagerBase : public Protocol, protected APIManager {
public:
    using APIManager::APIManager;

    // The style set and the view name are references to the caller's objects. Work handed to post
    // runs after the call has returned, so it has to capture copies and not these references.
    void createPolygonStyleSet(const openapi::PolygonStyleSet& styleSet,
                               const std::string& viewName) override;

    void createPolygonShapes(const NewShapes<openapi::PolygonShapeOptions>& shapes,
                             const std::string& layerID, std::function<void()> callback,
                             const std::string& viewName) override;
    void createMapPolygonShapes(const NewShapes<openapi::MapPolygonShapeOptions>& shapes,
                                const std::string& layerID, std::function<void()> callback,
                                const std::string& viewName) override;
    void changePolygonStyle(const std::string& styleID, const std::vector<openapi::Polygon>& data,
                            const ShapeAddress& shape, const std::string& viewName) override;
    void changeMapPolygonStyle(const std::string& styleID,
                               const std::vector<openapi::MapPolygon>& data,
                               const ShapeAddress& shape, const std::string& viewName) override;
    // The addresses and the callback come by value, so they can be moved into queued work without
    // a further copy.
    void removeShapes(std::vector<ShapeAddress> shapes, std::function<void()> callback,
                      const std::string& viewName) override;
    void clearAllShapes(const std::string& layerID, const std::string& viewName) override;

    void showShapes(std::vector<ShapeAddress> shapes, const std::string& viewName) override;
    void hideShapes(std::vector<ShapeAddress> shapes, const std::string& viewName) override;
    // An answer obtained through query is false when the view or its engine manager is missing, so
    // false alone does not prove that the shape exists and is hidden.
    bool getShapeIsShow(const ShapeAddress& shape, const std::string& viewName) const override;
    void setShapePosition(const openapi::MapPoint& position, const ShapeAddress& shape,
                          const std::string& viewName) override;
    // Post waits for a later frame while query asks at once. A position set through post and
    // queried straight afterwards can therefore still be the old one.
    openapi::MapPoint getShapePosition(const ShapeAddress& shape,
                                       const std::string& viewName) const override;
    void setShapeOrientation(double radians, const ShapeAddress& shape,
                             const std::string& viewName) override;
    // The empty value of a double is 0.0, so through query a missing view looks the same as a
    // shape with an orientation of 0 radians.
    double getShapeOrientation(const ShapeAddress& shape,
                               const std::string& viewName) const override;

    void createShapeAnimator(const std::string& animatorID,
                             const openapi::WaveAnimationEffect& effect,
                             const std::string& viewName) override;
    void removeShapeAnimator(const std::string& animatorID, const std::string& viewName) override;
    void clearAllShapeAnimators(const std::string& viewName) override;
    void addPolygonShapes(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                          const std::string& viewName) override;
    // Takes the same kind of addresses as addPolygonShapes. No geometry is passed here, which is
    // why one helper without a record type, _addToAnimator, can serve both forms.
    void addMapPolygonShapes(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                             const std::string& viewName) override;
    void clearAllShapesInAnimator(const std::string& animatorID,
                                  const std::string& viewName) override;
    void startAnimator(const std::string& animatorID, const std::string& viewName) override;
    void stopAnimator(const std::string& animatorID, const std::string& viewName) override;
    bool getIsStartAnimator(const std::string& animatorID,
                            const std::string& viewName) const override;
    void setHideAtStop(bool hide, const std::string& animatorID,
                       const std::string& viewName) override;

protected:
    // The two forms of both kinds differ only in how their records are converted.

    template <class Options>
    void _createShapes(const NewShapes<Options>& shapes, const std::string& layerID,
                       std::function<void()> callback, const std::string& viewName);
    // Geometry is deduced from the data, for instance openapi::Polygon or openapi::MapPolygon. The
    // helpers are protected and not private so that a derived class can use them for polylines
    // too.
    template <class Geometry>
    void _changeStyle(const std::string& styleID, const std::vector<Geometry>& data,
                      const ShapeAddress& shape, const std::string& viewName);
    void _addToAnimator(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                        const std::string& viewName);
};

// Stops each including file from instantiating the class itself, so one source file must hold the
// matching explicit instantiation. Another pairing of protocol and manager needs its own, or its
// members will be missing at link time. Member templates such as _createShapes are not covered by
// this and need their definition in view where they are used.
extern template class ShapeManagerBase<MapVectorShapeManagerProtocol, app::api::MapVectorManager>;
extern template class ShapeManagerBase<MapDimScreenManagerProtocol, app::api::MapDimScreenManager>;

// The constructor is inherited through the base from APIManager and takes the shared module. The
// manager table in EngineInterface.cpp relies on that signature when it builds each manager.
class MapVectorShapeManager final
    : public ShapeManagerBase<MapVectorShapeManagerProtocol, app::api::MapVectorManager> {
public:
    using ShapeManagerBase::ShapeManagerBase;

    void createPolylineStyleSet(const openapi::PolylineStyleSet& styleSet,
                                const std::string& viewName) override;
    void createPolylineShapes(const NewShapes<openapi::PolylineShapeOptions>& shapes,
                              const std::string& layerID, std::function<void()> callback,
                              const std::string& viewName) override;
    void createMapPolylineShapes(const NewShapes<openapi::MapPolylineShapeOptions>& shapes,
                                 const std::string& layerID, std::function<void()> callback,
                                 const std::string& viewName) override;
    void changePolylineStyle(const std::string& styleID, const std::vector<openapi::Polyline>& data,
                             const ShapeAddress& shape, const std::string& viewName) override;
    void changeMapPolylineStyle(const std::string& styleID,
                                const std::vector<openapi::MapPolyline>& data,
                                const ShapeAddress& shape, const std::string& viewName) override;
    void addPolylineShapes(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                           const std::string& viewName) override;
    void addMapPolylineShapes(std::vector<ShapeAddress> shapes, const std::string& animatorID,
                              const std::string& viewName) override;

    void createShapeLayer(const std::string& layerID, int zOrder,
                          openapi::ShapeLayerPassType passType,
                          const std::string& viewName) override;
    void removeShapeLayer(const std::string& layerID, const std::string& viewName) override;
    void setShapeLayerVisible(bool visible, const std::string& layerID,
                              const std::string& viewName) override;
    // As with the other questions, query would answer false both for a hidden layer and for a view
    // that is gone.
    bool getShapeLayerVisible(const std::string& layerID,
                              const std::string& viewName) const override;

    void showAllPolygonShapes(const std::string& layerID, const std::string& viewName) override;
    void hideAllPolygonShapes(const std::string& layerID, const std::string& viewName) override;
    void showAllPolylineShapes(const std::string& layerID, const std::string& viewName) override;
    void hideAllPolylineShapes(const std::string& layerID, const std::string& viewName) override;
    void showAllShapes(const std::string& layerID, const std::string& viewName) override;
    void hideAllShapes(const std::string& layerID, const std::string& viewName) override;

private:
    // The auto parameter makes this a template, so its definition must be visible wherever it is
    // called. It can be const because post is const as well.
    void _postToLayer(const std::string& layerID, const std::string& viewName, auto work) const;
};

// The engine class is written with its namespace because the plain name would mean this bridge
// class. Polygons and animators come from the base, while polylines and layer management are not
// offered here.
class MapDimScreenManager final
    : public ShapeManagerBase<MapDimScreenManagerProtocol, app::api::MapDimScreenManager> {
public:
    using ShapeManagerBase::ShapeManagerBase;

    void setDimScreenEnabled(bool enabled, const std::string& viewName) override;
    void setDimColor(const openapi::UIColor& color, const std::string& viewName) override;
};

}  // namespace zarvo::bridge
