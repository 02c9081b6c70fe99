#pragma once

#include "interface/module/Logger.h"
#include "interface/records/ViewSizes.h"
#include "zarvo/openapi/view/ViewBase.h"
#include "zarvo/platform/UIScreen.h"

namespace zarvo::openapi {

/// Whether the view can draw in the rectangle, in points, once a side under one point is made one
/// point; if not, it has warned. A removed view takes none, since the engine's view of its name
/// may be a new one.
inline bool TakesViewRect(const ViewBase& view, CGRect rect, int largestSide) {
    if (view.isRemoved()) {
        Logger::logWarn("setViewRect refused for " + view.viewName() +
                        ": the view has been removed; add the view again and use the object "
                        "that it gives");
        return false;
    }
    const auto fault = views::FaultOfRect(views::WithLeastSize(rect),
                                          platform::UIScreen::mainScreen().scale, largestSide);
    if (!fault) return true;
    Logger::logWarn("setViewRect refused for " + view.viewName() + ": " + *fault +
                    "; the view stays where it is");
    return false;
}

}  // namespace zarvo::openapi
