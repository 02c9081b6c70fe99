#pragma once

#include <vector>

#include "zarvo/app/api/route/RouteData.h"
#include "zarvo/app/api/route/style/RouteStyleData.h"
#include "zarvo/openapi/route/RouteRecords.h"

namespace zarvo::bridge {
struct ViewContext;
}

namespace zarvo::bridge {

/// Turns the host's route records into the engine's. Any thread.
class RouteDataConverter {
public:
    RouteDataConverter() = delete;

    /// Points in EPSG:3857 metres, and each style index held within 32 bits.
    static std::vector<app::api::route::RoutePointsData> getPointsData(
        const std::vector<openapi::RouteSegment>& segments);

    /// Levels are clamped to between 0 and `maxLevel` + 1, where an entry never applies. Pattern
    /// images come from the view's image store (`ViewContext::getImageData`): a pattern without an
    /// image gets the store's placeholder, with an error in the log.
    static app::api::route::style::RouteMultiStyleDatas getMultiStyleData(
        const std::string& styleSetID, const std::vector<openapi::RouteStyle>& styles,
        const std::vector<openapi::RoutePattern>& patterns, const ViewContext& context);
};

}  // namespace zarvo::bridge
