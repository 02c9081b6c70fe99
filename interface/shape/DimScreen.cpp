/*
 * Holds the dim screen's state and colour and sends changes through _link. A removed view refuses
 * them with a warning; with no view at all the new value is still stored, and send does nothing.
 */
#include "zarvo/openapi/shape/DimScreen.h"

#include "interface/module/Answers.h"
#include "interface/records/Colours.h"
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
    // The exchange stores the new state and compares the old one, so setting the same state twice
    // sends one command.
    if (std::exchange(_enabled, enabled) == enabled) return;
    _link.send(&Protocol::setDimScreenEnabled, enabled);
}

void DimScreen::setColor(UIColor color) {
    if (isRefused(_link, "setColor of the dim screen")) return;
    constexpr char kItem[] = "for the dim screen";
    if (Refuses("setColor", kItem, colours::FaultOf(color, "its colour"), "it keeps its colour")) {
        return;
    }
    // The warning has to come before the capping, which overwrites the colour that it reports on.
    // The capped colour is both stored and sent.
    TellCapped("setColor", kItem, colours::CapOf(color, "its colour"));
    color = colours::Capped(color);
    _color = color;
    _link.send(&Protocol::setDimColor, color);
}

void DimScreen::dispose(const std::string& viewName) {
    _link.cut();
    _shapes.dispose(viewName);
    _forgetAnimators();
}

}  // namespace zarvo::openapi
