/*
 * Creates shape layers on request, keeps them and polyline styles in tables by id, and computes
 * closed outlines for circles and rectangles. Initialization sets up the shared resources, then
 * gives both tables their placeholders; release lets go of the tables before the resources.
 */
#include "zarvo/app/api/MapVectorManager.h"

#include <cmath>
#include <numbers>

namespace zarvo::app::api {

std::shared_ptr<shape::VectorLayer> MapVectorManager::_makeLayer(
    const shape::LayerData& data) const {
    auto layer = std::make_shared<shape::VectorLayer>(_engine, _view, data);
    layer->initialize();
    return layer;
}

std::shared_ptr<shape::VectorLayer> MapVectorManager::addLayer(const shape::LayerData& data) {
    // After release no new layer is made; the caller gets what the table returns for the id.
    if (_refuseReleased("addLayer")) return _layers.get(data.id);
    auto layer = _layers.add(data.id, [&] { return _makeLayer(data); });
    // A hidden view may get another technique before it is shown again.
    if (isEnable()) layer->enable();
    return layer;
}

void MapVectorManager::_doInitialize() {
    using namespace shape::style;
    _initializeResources();
    _layers.setPlaceholder(_makeLayer({}));
    _polylineStyles.setPlaceholder(
        _makeStyle<PolylineMultiStyleDatas>(PolylineStyleDatas{.styles = {PolylineStyleData{}}}));
}

void MapVectorManager::_doRelease() {
    _layers.release();
    _polylineStyles.release();
    _releaseResources();
}

std::vector<Vector2f> MapVectorManager::getCirclePoints(const CircleData& circle) {
    if (circle.count < 1) return {};
    // A count of 4 gives steps of a quarter turn: with radius 10 and direction 0 the points are
    // about (0, 10), (10, 0), (0, -10), (-10, 0), then (0, 10) again, so count + 1 in all.
    const auto step = static_cast<float>(2 * std::numbers::pi / circle.count);
    std::vector<Vector2f> ring;
    for (std::int32_t i = 0; i < circle.count; ++i) {
        const float angle = (circle.direction != 0 ? step : -step) * static_cast<float>(i);
        ring.emplace_back(-circle.radius * std::sin(angle), circle.radius * std::cos(angle));
    }
    // Copying the first point closes the ring exactly, where computing a full turn could miss it
    // by a rounding error.
    ring.push_back(ring.front());
    return ring;
}

std::vector<Vector2f> MapVectorManager::getRectanglePoints(const RectangleData& rectangle) {
    const float x = rectangle.width / 2;
    const float y = rectangle.height / 2;
    if (rectangle.direction != 0) return {{-x, -y}, {-x, y}, {x, y}, {x, -y}, {-x, -y}};
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}, {-x, -y}};
}

}  // namespace zarvo::app::api
