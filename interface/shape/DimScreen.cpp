#include "zarvo/openapi/shape/DimScreen.h"

#include "interface/shape/Sending.h"

namespace zarvo::openapi {

using Protocol = bridge::MapDimScreenManagerProtocol;

void DimScreen::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    _link.send(&Protocol::setDimScreenEnabled, enabled);
}

void DimScreen::setColor(UIColor color) {
    _color = color;
    _link.send(&Protocol::setDimColor, color);
}

void DimScreen::dispose() {
    _link.cut();
    _shapes.dispose();
    _forgetAnimators();
}

}  // namespace zarvo::openapi
