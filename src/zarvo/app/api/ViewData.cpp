/*
 * Turns both kinds of view request into a configuration lookup, through one template that needs
 * just the four fields they share.
 */
#include "zarvo/app/api/ViewData.h"

#include <ctime>

#include "zarvo/app/api/MapViewInfoManager.h"

namespace zarvo::app::api {
namespace {

using config::ViewType;

std::string localTimeText() {
    const std::time_t now = std::time(nullptr);
    // The pattern's size is the 26 bytes that ctime_r writes: 24 visible characters, a newline and
    // the terminator. The newline stays in the returned text.
    char text[sizeof("Www Mmm dd hh:mm:ss yyyy\n")] = {};
    ::ctime_r(&now, text);
    return text;
}

template <typename Data>
config::ViewInfoData describe(ViewType type, const Data& data) {
    return {.type = type,
            .viewInfoName = data.viewInfoName,
            .appName = data.appName,
            .createdTime = localTimeText(),
            // Panoramas wait for their configuration as long as maps do.
            .timeout = MapViewInfoManager::_Timeout,
            .style = data.styleName,
            .isService = data.serverSelector != 0};
}

}  // namespace

config::ViewInfoData MapViewData::toViewInfoData() const {
    return describe(ViewType::Map, *this);
}

config::ViewInfoData PanoramaViewData::toViewInfoData() const {
    // Every kind but 0 becomes a venue panorama, so 2 does as well as 1.
    return describe(kind == 0 ? ViewType::Panorama : ViewType::VenuePanorama, *this);
}

}  // namespace zarvo::app::api
