/*
 * Passes the animation controls of an image on to the GUI manager, which finds the image by its
 * component id, its GUI's name and kind, and the view's name. The public methods differ only in
 * the manager method they hand to control.
 */
#include <cstdint>
#include <string>

#include "bridge/protocol/MapGuiManagerProtocol.h"
#include "zarvo/openapi/gui/GuiComponents.h"
#include "zarvo/openapi/gui/GuiWidgets.h"

namespace zarvo::openapi {
namespace {

using Control = void (bridge::MapGuiManagerProtocol::*)(const std::string&, const std::string&,
                                                        std::int64_t, const std::string&);

// Without a root GUI, a view name or a manager the call is dropped silently. Nothing is queued, so
// a start made before the image is in a shown GUI is not replayed later.
void control(const GuiAnimatedImage& image, Control operation) {
    const auto gui = image.rootGui();
    if (!gui || !gui->viewName()) return;
    const auto manager = gui->manager();
    if (!manager) return;
    const std::int64_t kind = dynamic_cast<const InfoWindow*>(gui.get()) ? 1 : 0;
    ((*manager).*operation)(image.componentId(), gui->name(), kind, *gui->viewName());
}

}  // namespace

void GuiAnimatedImage::start() {
    control(*this, &bridge::MapGuiManagerProtocol::startAnimationBitmap);
}
void GuiAnimatedImage::stop() {
    control(*this, &bridge::MapGuiManagerProtocol::stopAnimationBitmap);
}
void GuiAnimatedImage::pause() {
    control(*this, &bridge::MapGuiManagerProtocol::pauseAnimationBitmap);
}
void GuiAnimatedImage::resume() {
    control(*this, &bridge::MapGuiManagerProtocol::resumeAnimationBitmap);
}

}  // namespace zarvo::openapi
