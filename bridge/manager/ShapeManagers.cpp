/*
 * Creates, changes, shows, animates and removes shapes in the engine, for both the map's vector
 * layers and the dim-screen layer. One class template holds the shared work, and its Manager
 * parameter selects the engine side; the layerOf overloads and compile-time branches cover the
 * differences. Geometry is converted at the call, while layers, shapes, styles and animators are
 * looked up by ID when the command runs. What a command refers to must therefore have been created
 * by then: styles and layers before shapes, shapes and animators before they are joined.
 */
#include "bridge/manager/ShapeManagers.h"

#include <type_traits>

#include "bridge/convert/Conversions.h"
#include "bridge/convert/ShapeDataConverter.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "zarvo/app/AppInfo.h"
#include "zarvo/app/api/MapDimScreenManager.h"
#include "zarvo/app/api/MapVectorManager.h"
#include "zarvo/math/algebra/EulerAngle.h"

namespace zarvo::bridge {
namespace {

namespace shape = app::api::shape;

using Layers = app::api::MapVectorManager;
using Dimming = app::api::MapDimScreenManager;
using openapi::ShapeType;

// The highest style level comes from the running engine, which is why style sets and wave
// animators are converted inside their commands and not before, as geometry is.
int maxLevelOf(const ViewContext& context) {
    return context.engine.getAppInfo().maxStyleLevel;
}

// The overload is chosen by the type of the manager, so the templates below can ask for a layer
// without knowing which engine side they serve. The result is the base type that both sides share.
std::shared_ptr<shape::VectorLayerBase> layerOf(Layers& manager, const std::string& layerID) {
    return manager.getLayer(layerID);
}

// The dim screen has a single layer, so the layer ID of an address is ignored here and any text
// will do.
std::shared_ptr<shape::VectorLayerBase> layerOf(Dimming& manager, const std::string&) {
    return manager.getDimScreenLayer();
}

// Polygons and polylines are asked for separately, so an address with the right ID but the wrong
// type is not found. Every type other than polygon counts as a polyline.
bool holds(auto& manager, const ShapeAddress& address) {
    const auto layer = layerOf(manager, address.layerID);
    return address.type == ShapeType::polygon ? layer->hasPolygon(address.shapeID)
                                              : layer->hasPolyline(address.shapeID);
}

// Gives both kinds as IShape, so that showing, placing and turning need no branch of their own.
// Callers use the result without a null test and so rely on the layer to answer with an object
// even for an ID it does not hold.
std::shared_ptr<shape::IShape> shapeAt(auto& manager, const ShapeAddress& address) {
    const auto layer = layerOf(manager, address.layerID);
    if (address.type == ShapeType::polygon) return layer->getPolygon(address.shapeID);
    return layer->getPolyline(address.shapeID);
}

// The kind of shape is decided at compile time by the data: a polygons member means a polygon,
// anything else a polyline. The polyline branch exists only for the vector manager. For the dim
// manager it would compile to nothing, neither adding the shape nor passing the callback on, so
// polyline data must not be sent that way.
template <class Manager, class Data>
void addShape(Manager& manager, shape::VectorLayerBase& layer, Data data,
              const std::string& styleID, const std::function<void()>& callback) {
    if constexpr (requires { data.polygons; }) {
        // The style is resolved at this point, when the command runs, so a style set posted just
        // ahead of the shapes can be found. It has to be stored before data is moved away on the
        // next line.
        data.style = manager.getPolygonStyle(styleID);
        layer.addPolygon(std::move(data), callback);
    } else if constexpr (std::is_same_v<Manager, Layers>) {
        data.style = manager.getPolylineStyle(styleID);
        layer.addPolyline(std::move(data), callback);
    }
}

// Replaces the geometry and the style of an existing shape in one engine call, so the shape is not
// left with new points in an old style. As with adding, the type of the parts picks the branch.
template <class Manager, class Part>
void changeShape(Manager& manager, const ShapeAddress& address, std::vector<Part> parts,
                 const std::string& styleID) {
    const auto layer = layerOf(manager, address.layerID);
    // The requires expression is checked by the compiler and not run, so front() is harmless for
    // an empty vector.
    if constexpr (requires { parts.front().exteriorRing; }) {
        layer->getPolygon(address.shapeID)
            ->changeDataAndStyle(std::move(parts), manager.getPolygonStyle(styleID));
    } else if constexpr (std::is_same_v<Manager, Layers>) {
        layer->getPolyline(address.shapeID)
            ->changeDataAndStyle(std::move(parts), manager.getPolylineStyle(styleID));
    }
}

}  // namespace

// The whole style set is copied into the command, because its conversion has to wait for the
// maximum level.
template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::createPolygonStyleSet(
    const openapi::PolygonStyleSet& styleSet, const std::string& viewName) {
    post<Manager>(viewName, [styleSet](Manager& manager, const ViewContext& context) {
        manager.addPolygonStyle(
            ShapeDataConverter::getPolygonMultiStyleData(styleSet, maxLevelOf(context)));
    });
}

// The common path of all creation calls, for polygons and polylines, in either coordinate form.
// The overload of getShapeData for Options fixes the engine's data type, and that type in turn
// steers addShape. All the shapes go into one layer with one command.
template <class Protocol, class Manager>
template <class Options>
void ShapeManagerBase<Protocol, Manager>::_createShapes(const NewShapes<Options>& shapes,
                                                        const std::string& layerID,
                                                        std::function<void()> callback,
                                                        const std::string& viewName) {
    using Data = decltype(ShapeDataConverter::getShapeData(std::declval<const Options&>(), ""));
    // Each entry pairs the converted shape with the ID of its style, which cannot be resolved yet.
    // Converting now also means that the options behind the pointers are not needed after this
    // call returns.
    std::vector<std::pair<Data, std::string>> batch;
    batch.reserve(shapes.size());
    for (const auto& [shapeID, options] : shapes) {
        batch.emplace_back(ShapeDataConverter::getShapeData(*options, shapeID), options->styleID);
    }
    // Must come before the next statement, which moves the batch away and its size with it. For
    // three shapes the counter is made for 3, and each of the three engine calls is handed the
    // same one.
    auto built = countdown(batch.size(), std::move(callback));
    post<Manager>(viewName, [batch = std::move(batch), layerID,
                             built = std::move(built)](Manager& manager) mutable {
        // Looked up once, as the batch shares one layer.
        const auto layer = layerOf(manager, layerID);
        for (auto& [data, styleID] : batch) {
            // Moving the data empties the batch, hence the mutable lambda; the command is good for
            // a single run.
            addShape(manager, *layer, std::move(data), styleID, built);
        }
    });
}

// The counterpart of _createShapes for a shape that exists. The points are converted at the call;
// the shape and the new style are found by ID in the command. The geometry type has to match the
// type in the address: polygon parts are applied to a polygon of that ID, polyline parts to a
// polyline.
template <class Protocol, class Manager>
template <class Geometry>
void ShapeManagerBase<Protocol, Manager>::_changeStyle(const std::string& styleID,
                                                       const std::vector<Geometry>& data,
                                                       const ShapeAddress& shape,
                                                       const std::string& viewName) {
    post<Manager>(viewName, [styleID, shape, parts = ShapeDataConverter::getPointsData(data)](
                                Manager& manager) mutable {
        changeShape(manager, shape, std::move(parts), styleID);
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::createPolygonShapes(
    const NewShapes<openapi::PolygonShapeOptions>& shapes, const std::string& layerID,
    std::function<void()> callback, const std::string& viewName) {
    _createShapes(shapes, layerID, std::move(callback), viewName);
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::createMapPolygonShapes(
    const NewShapes<openapi::MapPolygonShapeOptions>& shapes, const std::string& layerID,
    std::function<void()> callback, const std::string& viewName) {
    _createShapes(shapes, layerID, std::move(callback), viewName);
}

// Despite the name this also replaces the points: data is the full new geometry, not an addition
// to the old one.
template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::changePolygonStyle(
    const std::string& styleID, const std::vector<openapi::Polygon>& data,
    const ShapeAddress& shape, const std::string& viewName) {
    _changeStyle(styleID, data, shape, viewName);
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::changeMapPolygonStyle(
    const std::string& styleID, const std::vector<openapi::MapPolygon>& data,
    const ShapeAddress& shape, const std::string& viewName) {
    _changeStyle(styleID, data, shape, viewName);
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::removeShapes(std::vector<ShapeAddress> shapes,
                                                       std::function<void()> callback,
                                                       const std::string& viewName) {
    // Without a shape to count down the removal is done at once, in turn with the others.
    auto removed =
        shapes.empty() ? std::move(callback) : countdown(shapes.size(), std::move(callback));
    // The counter above is made first because this statement moves the list out. The command is
    // posted even for an empty list, so that the callback keeps its place among the commands.
    post<Manager>(viewName,
                  [shapes = std::move(shapes), removed = std::move(removed)](Manager& manager) {
                      // The callback is tested because it may be empty, and calling an empty
                      // std::function throws. This line and the loop exclude each other: an empty
                      // list leaves the loop nothing to do, so the callback is not passed on a
                      // second time.
                      if (shapes.empty() && removed) removed();
                      for (const ShapeAddress& shape : shapes) {
                          // Looked up for each shape, unlike in creation, since the addresses in
                          // one list may name different layers.
                          const auto layer = layerOf(manager, shape.layerID);
                          if (shape.type == ShapeType::polygon) {
                              // Every removal is handed the same counter: with two shapes it is
                              // made for 2 and given out twice.
                              layer->removePolygon(shape.shapeID, removed);
                          } else {
                              layer->removePolyline(shape.shapeID, removed);
                          }
                      }
                  });
}

// Works on a whole layer and offers no callback. For the dim screen the ID is ignored, so this
// empties its one layer.
template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::clearAllShapes(const std::string& layerID,
                                                         const std::string& viewName) {
    post<Manager>(viewName,
                  [layerID](Manager& manager) { layerOf(manager, layerID)->clearAllShapes(); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::showShapes(std::vector<ShapeAddress> shapes,
                                                     const std::string& viewName) {
    // The list is dealt with in a single command, so its shapes change together and not one
    // command at a time.
    post<Manager>(viewName, [shapes = std::move(shapes)](Manager& manager) {
        for (const ShapeAddress& shape : shapes) {
            shapeAt(manager, shape)->show();
        }
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::hideShapes(std::vector<ShapeAddress> shapes,
                                                     const std::string& viewName) {
    post<Manager>(viewName, [shapes = std::move(shapes)](Manager& manager) {
        for (const ShapeAddress& shape : shapes) {
            shapeAt(manager, shape)->hide();
        }
    });
}

template <class Protocol, class Manager>
bool ShapeManagerBase<Protocol, Manager>::getShapeIsShow(const ShapeAddress& shape,
                                                         const std::string& viewName) const {
    // Captures by reference, which a posted command must not do: the answer is returned from this
    // very call, while the arguments are still alive.
    return query<Manager>(viewName,
                          [&](Manager& manager) { return shapeAt(manager, shape)->isShow(); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::setShapePosition(const openapi::MapPoint& position,
                                                           const ShapeAddress& shape,
                                                           const std::string& viewName) {
    post<Manager>(viewName, [position, shape](Manager& manager) {
        // Shapes are placed in the converter's world coordinates, not through the to3857 call that
        // panorama requests use; getShapePosition reverses this with toMapPoint.
        shapeAt(manager, shape)->setPosition(ZVCoordConverter::toWorld(position));
    });
}

template <class Protocol, class Manager>
openapi::MapPoint ShapeManagerBase<Protocol, Manager>::getShapePosition(
    const ShapeAddress& shape, const std::string& viewName) const {
    // One that the layer does not hold, yet or any more, has no place: the stand-in that answers
    // for it lies at longitude 0, latitude 0, a place like any other.
    return query<Manager>(viewName, [&](Manager& manager) {
        // The test and the reading share one query, so both see the same state of the layer. A
        // default MapPoint is the answer for a missing shape, and callers have to check for that.
        if (!holds(manager, shape)) return openapi::MapPoint();
        return ZVCoordConverter::toMapPoint(shapeAt(manager, shape)->getPosition());
    });
}

// The angle is the third Euler component, the other two being 0, and it replaces the former
// orientation instead of adding to it. Both setter and getter work in radians.
template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::setShapeOrientation(double radians,
                                                              const ShapeAddress& shape,
                                                              const std::string& viewName) {
    post<Manager>(viewName, [radians, shape](Manager& manager) {
        shapeAt(manager, shape)->setOrientation(EulerAngled(0, 0, radians).toQuaternion());
    });
}

template <class Protocol, class Manager>
double ShapeManagerBase<Protocol, Manager>::getShapeOrientation(const ShapeAddress& shape,
                                                                const std::string& viewName) const {
    return query<Manager>(viewName, [&](Manager& manager) {
        // Reads back the component that setShapeOrientation fills, by way of a quaternion. That
        // form holds a rotation and not a number of turns, so an angle can return as an equivalent
        // one: 5*pi/2 set may be read as pi/2.
        return shapeAt(manager, shape)->getOrientation().toEulerAngle().roll;
    });
}

// The animator is registered under animatorID, by which the later calls find it. It takes the
// maximum style level, as style sets do, so the effect is converted in the command.
template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::createShapeAnimator(
    const std::string& animatorID, const openapi::WaveAnimationEffect& effect,
    const std::string& viewName) {
    post<Manager>(viewName, [animatorID, effect](Manager& manager, const ViewContext& context) {
        manager.addCircleWaveAnimator(
            ShapeDataConverter::getCircleWaveDatas(animatorID, effect, maxLevelOf(context)));
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::removeShapeAnimator(const std::string& animatorID,
                                                              const std::string& viewName) {
    post<Manager>(viewName, [animatorID](Manager& manager) { manager.removeAnimator(animatorID); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::clearAllShapeAnimators(const std::string& viewName) {
    post<Manager>(viewName, [](Manager& manager) { manager.clearAllAnimators(); });
}

// Joins shapes of either kind to an animator, which is found once for the whole list. The shapes
// are resolved when the command runs, so they should have been created by an earlier one.
template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::_addToAnimator(std::vector<ShapeAddress> shapes,
                                                         const std::string& animatorID,
                                                         const std::string& viewName) {
    post<Manager>(viewName, [shapes = std::move(shapes), animatorID](Manager& manager) {
        const auto animator = manager.getAnimator(animatorID);
        for (const ShapeAddress& shape : shapes) {
            animator->addShape(shapeAt(manager, shape));
        }
    });
}

// Adds nothing to the shared path, not even a check of the kind: the type in each address decides
// whether a polygon or a polyline is taken.
template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::addPolygonShapes(std::vector<ShapeAddress> shapes,
                                                           const std::string& animatorID,
                                                           const std::string& viewName) {
    _addToAnimator(std::move(shapes), animatorID, viewName);
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::addMapPolygonShapes(std::vector<ShapeAddress> shapes,
                                                              const std::string& animatorID,
                                                              const std::string& viewName) {
    _addToAnimator(std::move(shapes), animatorID, viewName);
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::clearAllShapesInAnimator(const std::string& animatorID,
                                                                   const std::string& viewName) {
    post<Manager>(viewName, [animatorID](Manager& manager) {
        manager.getAnimator(animatorID)->clearPolygons();
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::startAnimator(const std::string& animatorID,
                                                        const std::string& viewName) {
    // Starts the animator as it stands when the command runs, so shapes are best added by commands
    // posted before this one.
    post<Manager>(viewName,
                  [animatorID](Manager& manager) { manager.getAnimator(animatorID)->start(); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::stopAnimator(const std::string& animatorID,
                                                       const std::string& viewName) {
    post<Manager>(viewName,
                  [animatorID](Manager& manager) { manager.getAnimator(animatorID)->stop(); });
}

// Asks the engine for the animator's state now; a start that is still waiting to run does not show
// yet.
template <class Protocol, class Manager>
bool ShapeManagerBase<Protocol, Manager>::getIsStartAnimator(const std::string& animatorID,
                                                             const std::string& viewName) const {
    return query<Manager>(
        viewName, [&](Manager& manager) { return manager.getAnimator(animatorID)->isStart(); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::setHideAtStop(bool hide, const std::string& animatorID,
                                                        const std::string& viewName) {
    post<Manager>(viewName, [hide, animatorID](Manager& manager) {
        manager.getAnimator(animatorID)->setHideAtStop(hide);
    });
}

// The member functions are defined in this source file and not in a header, so other sources can
// link only to the pairs instantiated here; a new pair needs its own line. Each line compiles
// every ordinary member for its pair, so an engine manager must offer all the styles and animator
// functions used above.
template class ShapeManagerBase<MapVectorShapeManagerProtocol, Layers>;
// This is the pair for which the polyline branches drop out. The polyline calls in shapeAt and
// removeShapes still compile, because they go to VectorLayerBase and need no polyline style from
// the manager.
template class ShapeManagerBase<MapDimScreenManagerProtocol, Dimming>;

// Runs work on one vector layer. It calls getLayer directly and not layerOf, because the work may
// need members of VectorLayer that the shared base type would hide. std::invoke accepts a lambda
// and a pointer to a member function alike, so the callers below can pass either. The work is
// copied into the command and so must not refer to the caller's locals.
void MapVectorShapeManager::_postToLayer(const std::string& layerID, const std::string& viewName,
                                         auto work) const {
    post<Layers>(viewName, [layerID, work](Layers& manager) {
        std::invoke(work, *manager.getLayer(layerID));
    });
}

// Polyline styles exist for the vector layers alone, so this stands here and not in the shared
// template; the dim manager is not asked for them.
void MapVectorShapeManager::createPolylineStyleSet(const openapi::PolylineStyleSet& styleSet,
                                                   const std::string& viewName) {
    post<Layers>(viewName, [styleSet](Layers& manager, const ViewContext& context) {
        manager.addPolylineStyle(
            ShapeDataConverter::getPolylineMultiStyleData(styleSet, maxLevelOf(context)));
    });
}

// Uses the base's shared path with polyline options. As Manager is the vector manager here,
// addShape is compiled with its polyline branch, and the callback is counted just as for polygons.
void MapVectorShapeManager::createPolylineShapes(
    const NewShapes<openapi::PolylineShapeOptions>& shapes, const std::string& layerID,
    std::function<void()> callback, const std::string& viewName) {
    _createShapes(shapes, layerID, std::move(callback), viewName);
}

void MapVectorShapeManager::createMapPolylineShapes(
    const NewShapes<openapi::MapPolylineShapeOptions>& shapes, const std::string& layerID,
    std::function<void()> callback, const std::string& viewName) {
    _createShapes(shapes, layerID, std::move(callback), viewName);
}

// Takes the complete new points along with the style, as its polygon counterpart does; the address
// must be of a polyline.
void MapVectorShapeManager::changePolylineStyle(const std::string& styleID,
                                                const std::vector<openapi::Polyline>& data,
                                                const ShapeAddress& shape,
                                                const std::string& viewName) {
    _changeStyle(styleID, data, shape, viewName);
}

void MapVectorShapeManager::changeMapPolylineStyle(const std::string& styleID,
                                                   const std::vector<openapi::MapPolyline>& data,
                                                   const ShapeAddress& shape,
                                                   const std::string& viewName) {
    _changeStyle(styleID, data, shape, viewName);
}

void MapVectorShapeManager::addPolylineShapes(std::vector<ShapeAddress> shapes,
                                              const std::string& animatorID,
                                              const std::string& viewName) {
    _addToAnimator(std::move(shapes), animatorID, viewName);
}

void MapVectorShapeManager::addMapPolylineShapes(std::vector<ShapeAddress> shapes,
                                                 const std::string& animatorID,
                                                 const std::string& viewName) {
    _addToAnimator(std::move(shapes), animatorID, viewName);
}

// Shapes look for this layer by its ID when their own command runs, so the layer is to be created
// before they are.
void MapVectorShapeManager::createShapeLayer(const std::string& layerID, int zOrder,
                                             openapi::ShapeLayerPassType passType,
                                             const std::string& viewName) {
    // Built at the call, so the command owns a copy of the ID. The cast keeps the number of
    // passType, so the two enumerations must stay in step.
    const shape::LayerData data{layerID, zOrder, static_cast<shape::VectorLayerPass>(passType)};
    post<Layers>(viewName, [data](Layers& manager) { manager.addLayer(data); });
}

void MapVectorShapeManager::removeShapeLayer(const std::string& layerID,
                                             const std::string& viewName) {
    post<Layers>(viewName, [layerID](Layers& manager) { manager.removeLayer(layerID); });
}

void MapVectorShapeManager::setShapeLayerVisible(bool visible, const std::string& layerID,
                                                 const std::string& viewName) {
    _postToLayer(layerID, viewName, [visible](auto& layer) { layer.setVisible(visible); });
}

bool MapVectorShapeManager::getShapeLayerVisible(const std::string& layerID,
                                                 const std::string& viewName) const {
    // Does not go through _postToLayer, which posts and so has no answer to give back.
    return query<Layers>(viewName,
                         [&](Layers& manager) { return manager.getLayer(layerID)->isVisible(); });
}

void MapVectorShapeManager::showAllPolygonShapes(const std::string& layerID,
                                                 const std::string& viewName) {
    // The engine's member function is itself the work, with no lambda around it; it must be
    // callable with the layer alone.
    _postToLayer(layerID, viewName, &shape::VectorLayer::showAllPolygons);
}

void MapVectorShapeManager::hideAllPolygonShapes(const std::string& layerID,
                                                 const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::hideAllPolygons);
}

void MapVectorShapeManager::showAllPolylineShapes(const std::string& layerID,
                                                  const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::showAllPolylines);
}

void MapVectorShapeManager::hideAllPolylineShapes(const std::string& layerID,
                                                  const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::hideAllPolylines);
}

void MapVectorShapeManager::showAllShapes(const std::string& layerID, const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::showAllShapes);
}

void MapVectorShapeManager::hideAllShapes(const std::string& layerID, const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::hideAllShapes);
}

void MapDimScreenManager::setDimScreenEnabled(bool enabled, const std::string& viewName) {
    post<Dimming>(viewName, [enabled](Dimming& manager) {
        // This is the very layer that the template's calls put dim-screen shapes into, so the
        // switch applies to the layer as a whole and not to single shapes.
        manager.getDimScreenLayer()->setVisible(enabled);
    });
}

// Changes the colour of the layer without touching its visibility, so it can be set before or
// after dimming is enabled.
void MapDimScreenManager::setDimColor(const openapi::UIColor& color, const std::string& viewName) {
    post<Dimming>(viewName, [color](Dimming& manager) {
        manager.getDimScreenLayer()->setDimColor(uiColorToNative(color));
    });
}

}  // namespace zarvo::bridge
