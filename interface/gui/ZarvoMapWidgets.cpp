/*
 * Forwards the map's scale bar and compass calls to its GUI manager. Each method first asks
 * RefusedOnRemovedView and returns if the call is refused; without a manager, nothing is
 * forwarded. Positions and fade times are checked or capped on the way, and the compass also keeps
 * its shown state in `_showCompass`.
 */
#include <utility>

#include "interface/module/Answers.h"
#include "interface/records/Amounts.h"
#include "interface/records/Offsets.h"
#include "interface/view/RemovedView.h"
#include "zarvo/openapi/gui/GuiManager.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {

void ZarvoMap::showScaleBar() {
    if (RefusedOnRemovedView(*this, "showScaleBar")) return;
    if (_guiManager) _guiManager->showScaleBar();
}

void ZarvoMap::hideScaleBar() {
    if (RefusedOnRemovedView(*this, "hideScaleBar")) return;
    if (_guiManager) _guiManager->hideScaleBar();
}

void ZarvoMap::setScaleBarPosition(GuiAlignment origin, CGPoint position) {
    if (RefusedOnRemovedView(*this, "setScaleBarPosition")) return;
    // Only the position is checked; `origin` passes through as given. A refusal returns before the
    // manager is reached, so the earlier place stands.
    if (Refuses("setScaleBarPosition", "on view " + viewName(),
                offsets::FaultOf(position, "the scale bar's position"),
                "the scale bar stays where it is")) {
        return;
    }
    if (_guiManager) _guiManager->setScaleBarPosition(origin, position);
}

void ZarvoMap::setScaleBarAutoDisappear(bool autoDisappear) {
    if (RefusedOnRemovedView(*this, "setScaleBarAutoDisappear")) return;
    if (_guiManager) _guiManager->setScaleBarAutoDisappear(autoDisappear);
}

// `options` is a copy, and the loop writes through pointers into it, so capping leaves the
// caller's values alone.
void ZarvoMap::setScaleBarFadeInOutOption(FadeInOutOptions options) {
    if (RefusedOnRemovedView(*this, "setScaleBarFadeInOutOption")) return;
    // The fades run on the engine's signed 32-bit counts of milliseconds.
    for (auto [time, name] :
         {std::pair{&options.fadeInTime, "its fade-in time in milliseconds"},
          std::pair{&options.fadeOutTime, "its fade-out time in milliseconds"}}) {
        // Must come before the assignment below, which overwrites the time asked for. For example,
        // 3000000000 exceeds 2147483647, the most a signed 32-bit count holds.
        TellCapped("setScaleBarFadeInOutOption", "on view " + viewName(),
                   amounts::CapOfStored<std::int32_t>(*time, name));
        *time = amounts::Held<std::int32_t>(*time);
    }
    if (_guiManager) _guiManager->setScaleBarFadeInOutOptions(options);
}

void ZarvoMap::showCompass() {
    if (RefusedOnRemovedView(*this, "showCompass")) return;
    // A repeated call stops here, whereas showScaleBar forwards each time.
    if (_showCompass) return;
    _showCompass = true;
    if (_guiManager) _guiManager->showCompass();
}

void ZarvoMap::hideCompass() {
    if (RefusedOnRemovedView(*this, "hideCompass")) return;
    if (!_showCompass) return;
    _showCompass = false;
    if (_guiManager) _guiManager->hideCompass();
}

// Does not consult `_showCompass`, so a hidden compass can be placed too.
void ZarvoMap::setCompassPosition(GuiAlignment origin, CGPoint position) {
    if (RefusedOnRemovedView(*this, "setCompassPosition")) return;
    if (Refuses("setCompassPosition", "on view " + viewName(),
                offsets::FaultOf(position, "the compass's position"),
                "the compass stays where it is")) {
        return;
    }
    if (_guiManager) _guiManager->setCompassPosition(origin, position);
}

}  // namespace zarvo::openapi
