/*
 * Keeps a group of polygons and polylines on one scene layer and has render passes draw that
 * layer. Adding puts the shape in its table and then hands it to `_initializer`, which builds it
 * and runs the callback; removing, showing and hiding act on the tables. Initialisation makes the
 * scene layer first, since each shape takes it, and release cancels pending builds before it drops
 * shapes and layer. Enabling and disabling tie the scene layer to the scene manager and the
 * passes.
 */
#include "zarvo/app/api/shape/VectorLayer.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/common/LogText.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::shape {

VectorLayerBase::VectorLayerBase(IAppEngine* engine, view::IRenderView* view, const LayerData& data)
    : ApiObjectBase(engine, view, data.id), _zOrder(data.zOrder), _initializer(engine) {}

void VectorLayerBase::_doInitialize() {
    // Scene layers are found by name, and a host may well choose one that the map uses.
    _sceneLayer = scene::factory::LayerFactory::CreateOrderedLayer(
        getId() + '#' + std::to_string(AppObjectKey::Next().column));
    // The meshes have no true bounds, as widths are in pixels and only the shader applies them.
    _sceneLayer->setCheckFrustum(false);
    _sceneLayer->setCollisionable(false);
    _sceneLayer->setEnable(true);

    // The placeholders take the scene layer, so they come after it. They skip `_initializer` and
    // hold empty records, as they only answer lookups of unknown ids.
    _polygons.setPlaceholder(
        std::make_shared<Polygon>(_engine, _view, _sceneLayer, MapPolygonData{}));
    _polylines.setPlaceholder(
        std::make_shared<Polyline>(_engine, _view, _sceneLayer, MapPolylineData{}));
}

void VectorLayerBase::_doRelease() {
    // Stops waiting builds first, as they work on shapes and a scene layer that go away below.
    _initializer.cancelAll();
    if (_engine)
        _engine->returnFreedMemory(_polygons.entries().size() + _polylines.entries().size());
    _polygons.release();
    _polylines.release();
    if (_sceneLayer) std::exchange(_sceneLayer, nullptr)->release();
}

void VectorLayerBase::setVisible(bool visible) {
    if (_refuseReleased("setVisible")) return;
    _sceneLayer->setVisible(visible);
    _engine->needDrawing();
}

bool VectorLayerBase::isVisible() const {
    // False also before initialisation and after release, when there is no scene layer.
    return _sceneLayer && _sceneLayer->getVisible();
}

template <template <class> class Data, class T>
std::shared_ptr<ShapeOf<Data>> VectorLayerBase::_add(ObjectTable<ShapeOf<Data>>& table,
                                                     Data<T> data, Callback callback) {
    using Shape = ShapeOf<Data>;
    // Both kinds share their ids, so both tables are searched. If a polygon holds "a", adding a
    // polyline "a" warns and then looks among the polylines alone, which gives the polyline
    // placeholder and not the polygon.
    if (_polygons.contains(data.id) || _polylines.contains(data.id)) {
        common::log2Warn(common::kCoreTag, Shape::kDuplicateWarning,
                         common::LogText(data.id).c_str());
        return table.get(data.id);
    }
    // The shape is in its table before its build begins, so lookups find it and a second add of
    // the id is refused while the build is still pending.
    auto shape = table.add(data.id, [&] {
        return std::make_shared<Shape>(_engine, _view, _sceneLayer, std::move(data));
    });
    const std::string job = std::is_same_v<T, double> ? "add map " : "add ";
    _initializer.initializeObject(table.entries(), shape, job + Shape::kKind, std::move(callback));
    return shape;
}

std::shared_ptr<Polygon> VectorLayerBase::addPolygon(PolygonData data, Callback callback) {
    return _add(_polygons, std::move(data), std::move(callback));
}

std::shared_ptr<Polygon> VectorLayerBase::addPolygon(MapPolygonData data, Callback callback) {
    return _add(_polygons, std::move(data), std::move(callback));
}

std::shared_ptr<Polyline> VectorLayerBase::addPolyline(PolylineData data, Callback callback) {
    return _add(_polylines, std::move(data), std::move(callback));
}

std::shared_ptr<Polyline> VectorLayerBase::addPolyline(MapPolylineData data, Callback callback) {
    return _add(_polylines, std::move(data), std::move(callback));
}

void VectorLayerBase::removePolygon(const std::string& id, const Callback& callback) {
    // A released layer holds no shapes any more.
    if (_refuseReleased("removePolygon")) {
        if (callback) callback();
        return;
    }
    // Looks among the polygons only, so the id of a polyline leaves that polyline in place.
    _polygons.remove(id);
    if (_engine) _engine->returnFreedMemory(1);
    // The shape has left the table by now, so the callback can add a new one under the same id.
    if (callback) callback();
    _engine->needDrawing();
}

void VectorLayerBase::removePolyline(const std::string& id, const Callback& callback) {
    // A released layer holds no shapes any more.
    if (_refuseReleased("removePolyline")) {
        if (callback) callback();
        return;
    }
    _polylines.remove(id);
    if (_engine) _engine->returnFreedMemory(1);
    if (callback) callback();
    _engine->needDrawing();
}

// Unlike release, this keeps the scene layer, so new shapes can be added afterwards. Builds are
// cancelled first, and their callbacks do not run.
void VectorLayerBase::clearAllShapes() {
    _initializer.cancelAll();
    if (_engine)
        _engine->returnFreedMemory(_polygons.entries().size() + _polylines.entries().size());
    _polygons.clear();
    _polylines.clear();
}

void VectorLayerBase::showAllPolygons() {
    if (_refuseReleased("showAllPolygons")) return;
    _polygons.forEach(&Polygon::show);
    _engine->needDrawing();
}

void VectorLayerBase::hideAllPolygons() {
    if (_refuseReleased("hideAllPolygons")) return;
    _polygons.forEach(&Polygon::hide);
    _engine->needDrawing();
}

void VectorLayerBase::showAllPolylines() {
    if (_refuseReleased("showAllPolylines")) return;
    _polylines.forEach(&Polyline::show);
    _engine->needDrawing();
}

void VectorLayerBase::hideAllPolylines() {
    if (_refuseReleased("hideAllPolylines")) return;
    _polylines.forEach(&Polyline::hide);
    _engine->needDrawing();
}

// Asks for one frame after both tables are done, where calling the two separate methods would ask
// twice.
void VectorLayerBase::showAllShapes() {
    if (_refuseReleased("showAllShapes")) return;
    _polygons.forEach(&Polygon::show);
    _polylines.forEach(&Polyline::show);
    _engine->needDrawing();
}

void VectorLayerBase::hideAllShapes() {
    if (_refuseReleased("hideAllShapes")) return;
    _polygons.forEach(&Polygon::hide);
    _polylines.forEach(&Polyline::hide);
    _engine->needDrawing();
}

std::string VectorLayer::_GetPassName(VectorLayerPass pass) {
    switch (pass) {
        case VectorLayerPass::Vector: return "vector";
        case VectorLayerPass::Overlay: return "vector_overlay";
        case VectorLayerPass::Route: return "vector_route";
    }
    // Reached by a value cast from a number outside the enumeration, such as 7.
    return {};
}

void VectorLayer::_doEnable() {
    _view->getSceneManager()->addLayer(getInternalLayer(), false);
    for (const auto& pass : _view->getEffectTechnique()->getPasses(_passName)) {
        pass->addLayerInfo({.name = getInternalLayer()->getId(), .order = _zOrder});
    }
}

// Undoes `_doEnable` in reverse, so that no pass still names the layer once the scene manager has
// let it go.
void VectorLayer::_doDisable() {
    for (const auto& pass : _view->getEffectTechnique()->getPasses(_passName)) {
        pass->removeLayerInfo(getInternalLayer()->getId());
    }
    _view->getSceneManager()->removeLayer(getInternalLayer());
}

}  // namespace zarvo::app::api::shape
