/*
 * Supplies the functions with which the reader of a map view's configuration builds a ViewResult
 * while knowing it only as an IObject. readMaps makes one with its layers filled in, makeNullData
 * makes a blank one, and setScene adds the terrain and the technique to either.
 */
#include "zarvo/app/config/builder/ViewResultMakers.h"

#include <stdexcept>
#include <utility>

#include <json/value.h>

#include "zarvo/app/config/builder/MapSceneInfoMaker.h"
#include "zarvo/app/config/builder/MetalRenderingInfoMaker.h"
#include "zarvo/app/config/builder/RenderingInfoMaker.h"
#include "zarvo/app/config/builder/ViewResult.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/terrain/ITerrain.h"

namespace zarvo::app::config::builder {
namespace {

std::shared_ptr<base::object::IObject> makeNullData() {
    return std::make_shared<ViewResult>();
}

std::shared_ptr<base::object::IObject> readMaps(const Json::Value& maps) {
    const auto result = std::make_shared<ViewResult>();
    result->basemap = ConfigData::MakeConfigData(maps["basemap"], LayerData::MakeLayerData);
    result->overlays = ConfigData::MakeConfigDatas(maps["overlays"], LayerData::MakeLayerData);
    // The overlays may be empty, but a base map without layers ends the read with an exception,
    // and the half-filled result is dropped.
    if (result->basemap.layers.empty()) throw std::runtime_error("the base map has no layers");
    return result;
}

void setScene(base::object::IObject& result, std::shared_ptr<scene::terrain::ITerrain> terrain,
              std::shared_ptr<graphics::effect::IEffectTechnique> technique) {
    // Casting to a reference throws std::bad_cast for an object of another type, where a pointer
    // cast would give null.
    auto& view = dynamic_cast<ViewResult&>(result);
    view.terrain = std::move(terrain);
    view.technique = std::move(technique);
}

}  // namespace

const content::reader::MapViewResultMakers& GetMapViewResultMakers() {
    // The table is static, so the returned reference stays valid.
    static constexpr content::reader::MapViewResultMakers kMakers{
        .makeNullData = makeNullData,
        .readMaps = readMaps,
        .makeTerrain = MapSceneInfoMaker::MakeTerrainSysytem,
        .setScene = setScene,
        .makeTechnique = RenderingInfoMaker::MakeTechnique,
        .makeMetalTechnique = MetalRenderingInfoMaker::MakeTechnique};
    return kMakers;
}

}  // namespace zarvo::app::config::builder
