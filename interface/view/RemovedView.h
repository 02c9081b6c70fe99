#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "interface/module/Logger.h"
#include "zarvo/openapi/view/ViewBase.h"

namespace zarvo::openapi {

/// Whether an operation that adds a layer or an animator must refuse, because its view is gone or
/// removed; if so, it has warned, naming the `added` thing, such as "layer places". A new view may
/// have taken the name, and must not get the old view's layers.
inline bool RefusedForRemovedView(const std::shared_ptr<ViewBase>& view, const char* operation,
                                  const std::string& added) {
    if (view && !view->isRemoved()) return false;
    const std::string whose = view ? "its view " + view->viewName() : std::string("its view");
    Logger::logWarn(std::string(operation) + " refused for " + added + ": " + whose +
                    " has been removed; add the view again and use the object that it gives");
    return true;
}

/// Whether the controller has removed the view, for a getter, which then answers as a view
/// without a map and reaches no new view of its name. Once the engine has stopped it throws, as
/// every getter that asks the engine does.
inline bool AnswersAsRemoved(const ViewBase& view) {
    if (!view.isRemoved()) return false;
    view.engineInterface()->checkInitialized();
    return true;
}

/// Whether a call on a view's own object, or on one of its managers, must refuse because the
/// controller has removed the view; if so, it has warned. A new view may have taken the name, and
/// must not get the old view's calls. Once the engine has stopped it throws, as every call does.
inline bool RefusedOnRemovedView(const ViewBase& view, const char* operation) {
    if (!view.isRemoved()) return false;
    view.engineInterface()->checkInitialized();
    Logger::logWarn(std::string(operation) + " refused on view " + view.viewName() +
                    ": the view has been removed; add the view again and use the object that it "
                    "gives");
    return true;
}

/// Why a call on a shape or route cannot reach the map, as the end of a warning, or nothing while
/// it and its view stand. `view` is null once the item or its layer has been removed, or its map
/// view is gone. Once the engine has stopped it throws, as every call does.
inline std::optional<std::string> FaultOfRemovedItem(const std::shared_ptr<ViewBase>& view,
                                                     const std::string& goneView = {}) {
    if (view && !view->isRemoved()) return std::nullopt;
    if (view) {
        view->engineInterface()->checkInitialized();
        return "its view " + view->viewName() +
               " has been removed; add the view again and use the object that it gives";
    }
    if (!goneView.empty()) {
        return "its view " + goneView +
               " has been removed; add the view again and use the object that it gives";
    }
    return std::string(
        "it or its layer has been removed; add it again and use the object that it gives");
}

/// Why nothing can be added to a layer any more, as the end of a warning, or nothing while it and
/// its view stand. `view` is null once the layer has been cut off from it; `goneView` names the
/// view when that was because the view has gone.
inline std::optional<std::string> FaultOfGoneLayer(const std::shared_ptr<ViewBase>& view,
                                                   bool layerRemoved,
                                                   const std::string& goneView = {}) {
    if (view && view->isRemoved()) {
        return "its view " + view->viewName() +
               " has been removed; add the view again and use the object that it gives";
    }
    if (!view && !goneView.empty()) {
        return "its view " + goneView +
               " has been removed; add the view again and use the object that it gives";
    }
    if (layerRemoved || !view) {
        return std::string(
            "the layer has been removed; add it again and use the object that it gives");
    }
    return std::nullopt;
}

}  // namespace zarvo::openapi
