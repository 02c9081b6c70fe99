/*
 * Makes the manager that runs a map view, which the caller must still initialise, and copies the
 * description.
 */
#include "zarvo/app/config/MapViewInfo.h"

#include "zarvo/app/config/MapViewManager.h"
#include "zarvo/common/Log.h"

namespace zarvo::app::config {

std::shared_ptr<IViewManager> MapViewInfo::createViewManager(IAppEngine* engine,
                                                             view::IRenderView* view) const {
    common::log2Info(common::kCoreTag, "start to make a map view");
    return std::make_shared<MapViewManager>(engine, view);
}

// The copy constructor keeps the concrete type, though the caller sees only an IObject.
std::shared_ptr<base::object::IObject> MapViewInfo::memberwiseClone() const {
    return std::make_shared<MapViewInfo>(*this);
}

}  // namespace zarvo::app::config
