/*
 * Adds, finds and removes shape layers, and keeps _shapeLayers in step with the layers created
 * over the link. A new layer is checked, created on the map and then stored under its ID; a
 * removed one leaves the table and is disposed before the map is told. dispose ends the manager
 * itself: it cuts the link and lets go of layers and animators without sending anything.
 */
#include "zarvo/openapi/shape/ShapeManager.h"

#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Enumerations.h"
#include "interface/records/Styles.h"
#include "interface/records/Texts.h"
#include "interface/shape/Sending.h"
#include "interface/view/RemovedView.h"

namespace zarvo::openapi {

using Protocol = bridge::MapVectorShapeManagerProtocol;

void ShapeManager::addPolylineStyleSet(const PolylineStyleSet& styleSet) {
    const std::string item = texts::ItemNamed("style set", styleSet.styleSetID);
    // The checks are joined by ||, so the first refusal ends them and a bad name is the only fault
    // told.
    if (Refuses("addPolylineStyleSet", item, texts::FaultOfName(styleSet.styleSetID),
                "nothing is added") ||
        Refuses("addPolylineStyleSet", item, styles::FaultOf(styleSet), "nothing is added")) {
        return;
    }
    _link.send(&Protocol::createPolylineStyleSet, styleSet);
}

std::shared_ptr<ShapeLayer> ShapeManager::addShapeLayer(const std::string& layerID,
                                                        std::int64_t zOrder,
                                                        ShapeLayerPassType passType) {
    // An existing layer is returned as it is: the zOrder and pass type given now are ignored.
    if (auto existing = getShapeLayer(layerID)) {
        Logger::logWarn("ShapeLayer " + layerID + " already exists.");
        return existing;
    }
    if (Refuses("addShapeLayer", texts::ItemNamed("layer", layerID), texts::FaultOfName(layerID),
                "nothing is added") ||
        Refuses("addShapeLayer", texts::ItemNamed("layer", layerID),
                enumerations::FaultOf(passType, "its pass type"), "nothing is added") ||
        RefusedForRemovedView(_link.view(), "addShapeLayer", "layer " + layerID)) {
        return nullptr;
    }
    TellCapped("addShapeLayer", texts::ItemNamed("layer", layerID),
               amounts::CapOfStored<std::int32_t>(zOrder, "its zOrder"));
    // Held brings the order into the signed 32-bit range: 3000000000 becomes 2147483647. The map
    // and the ShapeLayer get the same held value, so they agree.
    const std::int64_t held = amounts::Held<std::int32_t>(zOrder);
    _link.send(&Protocol::createShapeLayer, layerID, held, passType);
    std::shared_ptr<ShapeLayer> layer(new ShapeLayer(_link, layerID, held));
    _shapeLayers.emplace(layerID, layer);
    return layer;
}

std::shared_ptr<ShapeLayer> ShapeManager::getShapeLayer(const std::string& layerID) const {
    const auto found = _shapeLayers.find(layerID);
    return found != _shapeLayers.end() ? found->second : nullptr;
}

void ShapeManager::removeShapeLayer(const std::string& layerID) {
    // extract takes the entry out of the map but keeps its key and layer alive, so both can still
    // be used below.
    const auto entry = _shapeLayers.extract(layerID);
    if (!entry) {
        Logger::logWarn("removeShapeLayer refused: no shape layer has the ID " +
                        texts::Shown(layerID) + "; nothing is removed");
        return;
    }
    // Disposing the layer cuts its registry's link, so the removal goes out over the manager's
    // own.
    entry.mapped()->_shapes.dispose();
    _link.send(&Protocol::removeShapeLayer, entry.key());
}

void ShapeManager::dispose(const std::string& viewName) {
    _link.cut();
    // The table is emptied before the layers are disposed; the loop runs over the old contents,
    // which live until it ends.
    for (const auto& [layerID, layer] : std::exchange(_shapeLayers, {})) {
        layer->_shapes.dispose(viewName);
    }
    _forgetAnimators();
}

}  // namespace zarvo::openapi
