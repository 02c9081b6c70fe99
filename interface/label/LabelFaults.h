#pragma once

#include <optional>
#include <string>

#include "interface/module/Logger.h"
#include "interface/view/RemovedView.h"
#include "zarvo/openapi/label/Label.h"
#include "zarvo/openapi/label/LabelLink.h"
#include "zarvo/openapi/label/LabelManager.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {

/// Why a call on an item of a label layer cannot reach the map, as the end of a warning: the item,
/// its layer or its view has been removed. Nothing while all three stand. Once the engine has
/// stopped it throws, as every call does.
inline std::optional<std::string> FaultOfGoneItem(const LabelLink& link) {
    if (const auto view = link.view()) {
        if (!view->isRemoved()) return std::nullopt;
        view->engineInterface()->checkInitialized();
        return "its view " + view->viewName() +
               " has been removed; add the view again and use the object that it gives";
    }
    switch (link.removed()) {
        case LabelLink::Removed::object:
            return std::string(
                "it has been removed; add it again and use the object that it gives");
        case LabelLink::Removed::layer:
            return std::string(
                "its layer has been removed; add the layer again and use the object that it gives");
        case LabelLink::Removed::view:
            return "its view " + link.goneView() +
                   " has been removed; add the view again and use the object that it gives";
        case LabelLink::Removed::nothing: break;
    }
    return std::string("its map view is gone");
}

/// Whether the call on the item, a "POI" or a "wave text", must be refused because it, its layer
/// or its view has been removed; if so, it has warned, naming the call and the item. A new item
/// may have taken the ID, and must not get the old one's calls.
inline bool RefusedForGoneItem(const Label& item, const LabelLink& link, const char* kind,
                               const char* operation) {
    const auto fault = FaultOfGoneItem(link);
    if (!fault) return false;
    Logger::logWarn(std::string(operation) + " refused for " + kind + " " + item.itemID() +
                    " of layer " + item.layerID() + ": " + *fault);
    return true;
}

/// Why nothing can be added to a label layer any more, as FaultOfGoneLayer says, naming the view
/// also once it is gone.
inline std::optional<std::string> FaultOfGoneLabelLayer(const LabelLink& link) {
    return FaultOfGoneLayer(link.view(), link.isCut(), link.goneView());
}

/// The same for a call on a label layer, which names the layer.
inline bool RefusedForGoneLayer(const LabelLink& link, const std::string& layerID,
                                const char* operation) {
    const auto fault = FaultOfGoneLabelLayer(link);
    if (!fault) return false;
    if (const auto view = link.view()) view->engineInterface()->checkInitialized();
    Logger::logWarn(std::string(operation) + " refused for layer " + layerID + ": " + *fault);
    return true;
}

/// The label manager of the item's map view, which knows the styles that have been added; null
/// once the view is gone.
inline std::shared_ptr<LabelManager> LabelsOf(const LabelLink& link) {
    const auto map = std::dynamic_pointer_cast<ZarvoMap>(link.view());
    return map ? map->getLabelManager() : nullptr;
}

}  // namespace zarvo::openapi
