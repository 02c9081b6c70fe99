/*
 * Keeps what all views share and passes a changed rectangle to the subclass through
 * `_setViewport`.
 */
#include "zarvo/openapi/view/ViewBase.h"

#include <algorithm>
#include <utility>

namespace zarvo::openapi {

ViewBase::ViewBase(MapType type, std::string viewName, CGRect viewRect,
                   std::shared_ptr<bridge::EngineInterfaceProtocol> engineInterface)
    : _mapType(type),
      _viewName(std::move(viewName)),
      _viewRect(viewRect),
      _engineInterface(std::move(engineInterface)) {}

void ViewBase::setViewRect(CGRect rect) {
    if (rect == _viewRect) return;
    // A side under one point becomes one: 0 x 300 is stored and sent as 1 x 300.
    _viewRect = {rect.origin, {std::max(1.0, rect.size.width), std::max(1.0, rect.size.height)}};
    _setViewport(_viewRect);
}

}  // namespace zarvo::openapi
