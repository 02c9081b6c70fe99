#include "zarvo/openapi/shape/DimScreen.h"

#include "interface/shape/Sending.h"
#include "interface/view/RemovedView.h"

namespace zarvo::openapi {

using Protocol = bridge::MapDimScreenManagerProtocol;

namespace {

/// Whether the link leads to a view that the controller has removed; if so, it has warned.
bool isRefused(const ShapeLink& link, const char* operation) {
    const auto view = link.view();
    return view && RefusedOnRemovedView(*view, operation);
}

}  // namespace

void DimScreen::setEnabled(bool enabled) {
    if (isRefused(_link, "setEnabled of the dim screen")) return;
    if (std::exchange(_enabled, enabled) == enabled) return;
    _link.send(&Protocol::setDimScreenEnabled, enabled);
}

void DimScreen::setColor(UIColor color) {
    if (isRefused(_link, "setColor of the dim screen")) return;
    _color = color;
    _link.send(&Protocol::setDimColor, color);
}

void DimScreen::dispose() {
    _link.cut();
    _shapes.dispose();
    _forgetAnimators();
}

}  // namespace zarvo::openapi
