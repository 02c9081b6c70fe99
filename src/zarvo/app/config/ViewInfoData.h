#pragma once

#include <cstdint>
#include <string>

namespace zarvo::app::config {

enum class ViewType : std::uint32_t { Map = 1, Panorama = 2, VenuePanorama = 3 };

/// Which configuration a view shows, and how it is requested.
struct ViewInfoData {
    ViewType type = ViewType::Map;
    /// The names of the configuration and of its application on the server.
    std::string viewInfoName = "map";
    std::string appName = "zarvomap";
    std::string createdTime{};
    /// Of the configuration request, in milliseconds.
    std::uint32_t timeout = 2000;
    /// The map style that the view starts with.
    std::string style = "default";
    /// Nonzero: the service address is asked rather than the development address.
    std::uint32_t isService = 0;
};

}  // namespace zarvo::app::config
