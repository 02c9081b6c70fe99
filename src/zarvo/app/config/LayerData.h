#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "zarvo/app/config/uri/UriData.h"
#include "zarvo/image/Color.h"

namespace Json {
class Value;
}

// The records of a view-configuration document. Their makers read a missing member as empty, 0 or
// false, and throw Json::Exception for one of the wrong type.
namespace zarvo::app::config {

struct LayerData {
    /// Style-file addresses by style id.
    using Styles = std::map<std::string, std::string>;

    /// From a layer of a map view.
    [[nodiscard]] static LayerData MakeLayerData(const Json::Value& layer);

    std::string id{};
    bool isLabel = false;
    uri::UriData uriData{};
    Styles styles{};
    /// The layer type of a map, or the effect of a panorama. It names the passes that draw it.
    std::string type{};
    /// The layer's description in the bundle, below "svc/config/layers/".
    std::string configName{};
    /// Shown where the layer has no tile.
    image::Color emptyColor = image::Color::Transparent();
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    bool isTerrain = false;
};

/// From a layer of a panorama view.
[[nodiscard]] LayerData MakePanoramaLayerData(const Json::Value& layer);

/// The base map or panorama of a view, or one overlay.
struct ConfigData {
    using LayerMaker = LayerData (*)(const Json::Value& layer);

    [[nodiscard]] static ConfigData MakeConfigData(const Json::Value& config, LayerMaker makeLayer);
    [[nodiscard]] static std::vector<ConfigData> MakeConfigDatas(const Json::Value& configs,
                                                                 LayerMaker makeLayer);

    std::string name{};
    std::vector<LayerData> layers{};
};

}  // namespace zarvo::app::config
