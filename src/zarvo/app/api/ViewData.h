#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/app/config/ViewInfoData.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::api {

/// Where a new view's camera stands, in EPSG:3857 metres.
inline constexpr Vector3d kDefaultViewPosition{14140652.017, 4508743.802, 1500.0};

/// Names the configuration of a map view on the server.
struct MapViewData {
    [[nodiscard]] config::ViewInfoData toViewInfoData() const;

    std::string viewInfoName = "map";
    std::string appName = "zarvomap";
    /// 0 asks the development server, anything else the service server.
    std::uint32_t serverSelector = 1;
    std::string styleName = "default";
};

/// Names the configuration of a panorama view on the server.
struct PanoramaViewData {
    [[nodiscard]] config::ViewInfoData toViewInfoData() const;

    /// 0 for a street panorama, anything else for one of a venue.
    std::uint32_t kind = 0;
    std::string viewInfoName = "zarvo_vialook";
    std::string appName = "zarvomap";
    std::uint32_t serverSelector = 1;
    std::string styleName = "default";
};

/// Asks for a new map view.
struct ViewData {
    std::string viewName{};
    /// In pixels.
    base::toolkit::RectangleT<int> viewport{0, 0, 0, 0};
    Vector3d position = kDefaultViewPosition;
    /// Either may be null. They stay on the view, and so hear of later configurations too.
    std::shared_ptr<base::event::EventListener> configAppliedListener{};
    std::shared_ptr<base::event::EventListener> configFailedListener{};
    MapViewData mapViewData{};
};

/// Asks for a new panorama view, as ViewData does for a map.
struct ViewCreateData {
    std::string viewName{};
    base::toolkit::RectangleT<int> viewport{0, 0, 0, 0};
    Vector3d position = kDefaultViewPosition;
    std::shared_ptr<base::event::EventListener> configAppliedListener{};
    std::shared_ptr<base::event::EventListener> configFailedListener{};
    PanoramaViewData panoramaViewData{};
};

}  // namespace zarvo::app::api
