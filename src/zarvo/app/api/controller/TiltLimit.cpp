/*
 * Holds a tilt within the map view's limits, or returns it unchanged if the view has no
 * attributes.
 */
#include "zarvo/app/api/controller/TiltLimit.h"

#include <algorithm>

#include "zarvo/app/api/MapGlobalAttributeManager.h"

namespace zarvo::app::api::controller {

double LimitTilt(const IAppEngine& engine, const view::IRenderView& view, double tilt) {
    const auto attributes = MapGlobalAttributeManager::Get(&engine, &view);
    if (!attributes) return tilt;
    // Crossed limits are allowed here, but not in std::clamp.
    return std::max(std::min(tilt, attributes->getMaxTilt()), attributes->getMinTilt());
}

}  // namespace zarvo::app::api::controller
