#pragma once

#include <cstdint>
#include <string>

#include "zarvo/graphics/device/GraphicsDeviceInfo.h"

namespace zarvo::app {

enum class OsType : std::uint32_t { Unknown = 0, Ios = 1, Android = 2, Osx = 3, Windows = 4 };

/// The application, the device and the graphics back end, as the host's container describes them.
/// The engine keeps its own copy for its whole life.
struct AppInfo {
    std::string appId = "zarvo_map";
    std::string appKey{};
    std::string appVersion = "0.0.0";
    std::string libraryVersion = "0.0.0";

    graphics::device::GraphicsDeviceInfo graphicsDeviceInfo{};
    std::string rendererName{};

    std::string documentDirectory{};
    std::string cacheDirectory{};
    /// The "assets" folder of the resource bundle.
    std::string assetRootPath{};
    /// Where view configurations are requested: "<address><application>/<configuration>".
    std::string serviceBaseUrl = "https://config.zarvo.invalid/v1/view/XFWv2/";
    std::string developmentBaseUrl = "https://dev.config.zarvo.invalid/v1/view/XFWv2/";
    /// Where fonts that the bundle lacks are downloaded from.
    std::string fontBaseUrl = "https://style.zarvo.invalid/mapstyle/z/font";

    /// From 0 for the weakest devices to 2. It picks the size of the fonts' disk cache.
    std::int32_t deviceClass = 2;
    std::uint32_t processorCount = 1;
    std::uint64_t freeDiskBytes = 1U << 30;
    std::uint64_t freeMemoryBytes = 1U << 30;
    OsType osType = OsType::Unknown;
    std::string deviceModel{};
    std::string deviceVersion{};
    std::string osVersion = "0.0.0";

    /// Routes and shapes get a style for every level from 0 to this one.
    std::int32_t maxStyleLevel = 24;
};

}  // namespace zarvo::app
