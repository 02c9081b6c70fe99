#include "zarvo/app/config/LayerData.h"

#include <functional>
#include <vector>

#include <json/value.h>

#include "zarvo/app/config/builder/SceneInfoMaker.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/content/Json.h"

namespace zarvo::app::config {
namespace {

/// The entries of a list, or of an object standing in its place, as the document has them.
/// Iterating over a text or a number would quietly find nothing.
std::vector<std::reference_wrapper<const Json::Value>> asList(const Json::Value& value) {
    if (value.isNull() || value.isArray() || value.isObject()) {
        return content::InDocumentOrder(value);
    }
    throw Json::LogicError("Value is not a list.");
}

}  // namespace

LayerData LayerData::MakeLayerData(const Json::Value& layer) {
    LayerData data{
        .id = layer["id"].asString(),
        .uriData = uri::UriData::MakeUriData(layer["tile"].asString()),
        .type = layer["type"].asString(),
        .minLevel = layer["minLevel"].asInt(),
        .maxLevel = layer["maxLevel"].asInt(),
        .isTerrain = layer["terrain"].asBool(),
    };
    data.isLabel = data.type == "label";
    data.configName = data.isTerrain ? "terrain_" + data.type : data.type;
    for (const Json::Value& style : asList(layer["styles"])) {
        data.styles[style["key"].asString()] = uri::ToSecureAddress(style["url"].asString());
    }
    if (const auto& color = layer["emptyColor"]; !color.isNull()) {
        data.emptyColor = image::Color(common::StringUtils::ToHexaUInt(color.asString()));
    }
    return data;
}

LayerData MakePanoramaLayerData(const Json::Value& layer) {
    return {
        .id = layer["name"].asString(),
        .isLabel = layer["type"].asString() == "label",
        .uriData = uri::UriData::MakeUriData(layer["tile"].asString()),
        .type = layer["effect"].asString(),
        .configName = layer["layer"].asString(),
        .minLevel = layer["min_level"].asInt(),
        .maxLevel = layer["max_level"].asInt(),
        .isTerrain = layer["terrain"].asBool(),
    };
}

ConfigData ConfigData::MakeConfigData(const Json::Value& config, LayerMaker makeLayer) {
    ConfigData data{.name = config["name"].asString()};
    // A single value where the list belongs holds no layers.
    for (const Json::Value& layer : content::InDocumentOrder(config["layers"])) {
        data.layers.push_back(makeLayer(layer));
        // The layer is made of the bundle's description later, when the view has taken this
        // configuration; a description it cannot use fails the configuration now.
        static_cast<void>(
            builder::SceneInfoMaker::ReadLayerDescription(data.layers.back().configName));
    }
    return data;
}

std::vector<ConfigData> ConfigData::MakeConfigDatas(const Json::Value& configs,
                                                    LayerMaker makeLayer) {
    std::vector<ConfigData> datas;
    for (const Json::Value& config : content::InDocumentOrder(configs)) {
        datas.push_back(MakeConfigData(config, makeLayer));
    }
    return datas;
}

}  // namespace zarvo::app::config
