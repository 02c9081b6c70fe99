#include "zarvo/content/reader/JsonTypeReaderToViewResult.h"

#include <stdexcept>
#include <utility>

#include <json/value.h>

#include "zarvo/app/config/builder/MapSceneInfoMaker.h"
#include "zarvo/app/config/builder/ViewResult.h"

namespace zarvo::content::reader {

using app::config::ConfigData;
using app::config::LayerData;
using app::config::builder::MapSceneInfoMaker;
using app::config::builder::ViewResult;

JsonTypeReaderToViewResult::JsonTypeReaderToViewResult(view::IRenderView& view,
                                                       ContentType contentType,
                                                       TechniqueMaker makeTechnique)
    : ViewResultReaderBase(view, std::move(contentType), makeTechnique,
                           std::make_shared<ViewResult>()) {}

std::shared_ptr<base::object::IObject> JsonTypeReaderToViewResult::_makeViewResult(
    const Json::Value& root) {
    const auto result = std::make_shared<ViewResult>();
    const auto& maps = root["maps"];
    result->basemap = ConfigData::MakeConfigData(maps["basemap"], LayerData::MakeLayerData);
    result->overlays = ConfigData::MakeConfigDatas(maps["overlays"], LayerData::MakeLayerData);
    if (result->basemap.layers.empty()) throw std::runtime_error("the base map has no layers");

    result->terrain = _makeTerrainSysytem(root["terrain"], MapSceneInfoMaker::MakeTerrainSysytem);
    // Last, because it compiles shaders.
    result->technique = _makeTechnique(root["technique"].asString());
    return result;
}

}  // namespace zarvo::content::reader
