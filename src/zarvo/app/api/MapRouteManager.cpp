/*
 * Route layers and styles are built here on request and kept in two tables by id, each with a
 * placeholder for lookups that find nothing. _doInitialize has to come before any adding, because
 * it creates the styles set that the styles are built on and fills in both placeholders.
 */
#include "zarvo/app/api/MapRouteManager.h"

#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/style/IStylesSet.h"
#include "zarvo/image/Color.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

std::shared_ptr<route::style::RouteStyle> MapRouteManager::_makeStyle(
    route::style::RouteMultiStyleDatas datas) const {
    auto style =
        std::make_shared<route::style::RouteStyle>(_engine, _view, std::move(datas), _stylesSet);
    style->initialize();
    return style;
}

std::shared_ptr<route::RouteLayer> MapRouteManager::addLayer(const route::RouteLayerData& data) {
    // After release nothing more is built, and the caller gets whatever the table answers for the
    // id.
    if (_refuseReleased("addLayer")) return _layers.get(data.id);
    // The data passed for a taken id is dropped, and the existing layer is not enabled again.
    if (_layers.contains(data.id)) return _layers.get(data.id);
    auto layer = _layers.add(data.id, [&] {
        auto made = std::make_shared<route::RouteLayer>(_engine, _view, data);
        made->initialize();
        return made;
    });
    // A hidden view may get another technique before it is shown again.
    if (isEnable()) layer->enable();
    return layer;
}

std::shared_ptr<route::style::RouteStyle> MapRouteManager::addRouteStyle(
    route::style::RouteMultiStyleDatas datas) {
    if (_refuseReleased("addRouteStyle")) return _styles.get(datas.id);
    return _styles.add(datas.id, [&] { return _makeStyle(std::move(datas)); });
}

void MapRouteManager::_doInitialize() {
    _stylesSet = geometry::factory::StyleFactory::CreateStylesSet();
    _stylesSet->initialize();
    // Built without addLayer, so the enabling done there does not touch it.
    auto placeholder = std::make_shared<route::RouteLayer>(_engine, _view, route::RouteLayerData{});
    placeholder->initialize();
    _layers.setPlaceholder(std::move(placeholder));
    // Needs `_stylesSet`, so it can only be made after the set is initialized.
    _styles.setPlaceholder(_makeStyle(
        route::style::RouteStyleDatas{.styles = {{.level = 0,
                                                  .data = {.width = 1,
                                                           .color = image::Color(0xFFFFFFFF),
                                                           .strokeWidth = 0,
                                                           .strokeColor = image::Color(0xFFFFFF00),
                                                           .patternIndex = -1}}}}));
}

void MapRouteManager::_doRelease() {
    // The layers first: their pending builds read the styles' palettes.
    _layers.release();
    _styles.release();
    // The set goes last because the styles were built on it. The check covers a release without a
    // set, and the exchange keeps a second call from releasing it again.
    if (_stylesSet) std::exchange(_stylesSet, nullptr)->release(_view->getGraphicsDevice());
}

}  // namespace zarvo::app::api
