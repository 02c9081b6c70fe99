#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <string>

#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/view/ViewTypes.h"

namespace zarvo::openapi {

/// Describes a view for ZVController::addView. A map is better described by MapviewInfo. A value,
/// copied at the call.
struct ViewInfo {
    /// Unique among the views of one controller.
    std::string viewName{};

    /// The application and the view configuration, as the configuration server knows them. A
    /// panorama view is always asked for as "zarvomap".
    std::string appName = "zarvomap";
    std::string viewInfoName{};

    ViewInfoType viewInfoType = ViewInfoType::map;

    /// Whether the view is visible once it is added.
    bool enabledInitially = true;
};

/// Describes a map view for ZVController::addView. A value, copied at the call. It reads as the
/// ViewInfo of a map view wherever one is asked for, as in ZVController::setMapConfigs.
struct MapviewInfo {
    /// Always a map view.
    static constexpr ViewInfoType viewInfoType = ViewInfoType::map;

    /// Unique among the views of one controller.
    std::string viewName{};

    /// The application and the view configuration, as the configuration server knows them. A
    /// panorama view is always asked for as "zarvomap".
    std::string appName = "zarvomap";
    std::string viewInfoName = "map";

    /// Where the camera looks at first.
    MapPoint defaultPosition = standardPosition();

    /// The first zoom level; it is kept within the levels of the configuration.
    std::int64_t defaultLevel = 15;

    /// Whether the view is visible once it is added.
    bool enabledInitially = true;

    /// About 126.978 E, 37.567 N.
    static MapPoint standardPosition();

    /// Implicit: a map view's description is a view's.
    operator ViewInfo() const {
        return {.viewName = viewName,
                .appName = appName,
                .viewInfoName = viewInfoName,
                .viewInfoType = viewInfoType,
                .enabledInitially = enabledInitially};
    }
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
