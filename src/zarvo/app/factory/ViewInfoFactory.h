#pragma once

#include <memory>

#include "zarvo/app/config/MapViewInfo.h"

namespace zarvo::app::factory {

/// `appInfo` must outlive the description.
[[nodiscard]] inline std::shared_ptr<config::IViewInfo> CreateMapViewInfo(
    const config::ViewInfoData& data, const AppInfo& appInfo) {
    return std::make_shared<config::MapViewInfo>(data, appInfo);
}

}  // namespace zarvo::app::factory
