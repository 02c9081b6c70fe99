#pragma once

#include <memory>
#include <string>

#include "interface/module/Logger.h"
#include "zarvo/openapi/view/ViewBase.h"

namespace zarvo::openapi {

/// Whether an operation that adds a layer must refuse, because its view is gone or removed; if so,
/// it has warned. A new view may have taken the name, and must not get the old view's layers.
inline bool RefusedForRemovedView(const std::shared_ptr<ViewBase>& view, const char* operation,
                                  const std::string& layerID) {
    if (view && !view->isRemoved()) return false;
    const std::string whose = view ? "its view " + view->viewName() : std::string("its view");
    Logger::logWarn(std::string(operation) + " refused for layer " + layerID + ": " + whose +
                    " has been removed; add the view again and use the object that it gives");
    return true;
}

}  // namespace zarvo::openapi
