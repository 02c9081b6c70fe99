/*
 * Chooses the layers, readers and terrain of a map by the names in its JSON description and gives
 * them their options. The order matters: `MakeLayer` reads the terrain that the view holds at that
 * moment, and `MakeReader` takes a layer that is already made. An unknown name is no error here,
 * but it leads to a plain layer, a null reader or the 3d terrain, depending on the function.
 */
#include "zarvo/app/config/builder/MapSceneInfoMaker.h"

#include <json/value.h>

#include "zarvo/app/config/builder/SceneInfoMaker.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/content/factory/MapReaderFactory.h"
#include "zarvo/content/factory/ReaderFactory.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/factory/MapTerrainFactory.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config::builder {
namespace {

using content::factory::MapReaderFactory;
using content::factory::ReaderFactory;
using image::PixelFormat;
using scene::factory::LayerFactory;
using scene::factory::MapTerrainFactory;
using scene::layer::ILayer;

std::shared_ptr<ILayer> makeLayerOfType(view::IRenderView& view, const std::string& type,
                                        const std::string& name) {
    if (type == "xgm") return LayerFactory::CreateXgmLayer(name);
    if (type == "label") return LayerFactory::CreateLabelLayer(view, name);
    if (type == "wtm_terrain")
        return scene::factory::MapLayerFactory::CreateWtmTerrain2dLayer(name);
    return LayerFactory::CreateLayer(name);
}

std::shared_ptr<image::ImageData> onePixel(PixelFormat format, image::Color color) {
    auto image = std::make_shared<image::ImageData>(1, 1, format);
    image->fillColor(color);
    return image;
}

// The array [3, 4] gives (3, 4, 0). A missing element reads as 0, and a third one is ignored.
Vector3d readPoint(const Json::Value& point) {
    return {point[0].asDouble(), point[1].asDouble(), 0.0};
}

}  // namespace

std::shared_ptr<ILayer> MapSceneInfoMaker::MakeLayer(view::IRenderView& view,
                                                     const std::string& name,
                                                     const Json::Value& entry) {
    auto layer = makeLayerOfType(view, entry["type"].asString(), name);
    // Uses the terrain that is current in the view. A layer made before the configured terrain is
    // installed would take its options from the default one.
    SceneInfoMaker::FillLayerOption(*layer, *view.getSceneManager()->getTerrain(), entry);
    return layer;
}

std::shared_ptr<content::reader::ITypeReader> MapSceneInfoMaker::MakeReader(
    view::IRenderView& view, const std::string& name, const LayerData& data,
    const std::shared_ptr<ILayer>& layer) {
    if (name == "xgm_to_shape") {
        // The only reader that is given the layer itself; the others get by with the view and,
        // mostly, the id.
        return MapReaderFactory::CreateXgmTypeReaderToShape(view, layer, data.id, data.type,
                                                            data.emptyColor);
    }
    if (name == "json_to_poi_shape") return ReaderFactory::CreatePoiTypeReaderToShape(view);
    // Two names share one reader, so a change to it affects both.
    if (name == "wgm_to_shape" || name == "wtr_to_shape") {
        return ReaderFactory::CreateWgmTypeReaderToShape(view, data.id);
    }
    if (name == "wbn_to_shape") {
        // The image is fetched in this branch alone, so the other readers do not depend on the
        // asset.
        const auto facade = content::asset::AssetManager::GetInstance().getImageDataResource(
            "svc/images/building.png", false);
        return MapReaderFactory::CreateWbnTypeReaderToShape(view, facade, data.id);
    }
    // This branch and the next use the same factory function and differ in the pixel format of the
    // one-pixel image and in the last flag. The empty colour needs no more than one pixel, as it
    // is uniform.
    if (name == "image_to_wtm_2d_terrain_shape") {
        return MapReaderFactory::CreateImageTypeReaderToTerrainTileShape(
            view, onePixel(PixelFormat::Gray, data.emptyColor), data.id, true);
    }
    if (name == "normal_map_to_wtm_2d_terrain_shape") {
        return MapReaderFactory::CreateImageTypeReaderToTerrainTileShape(
            view, onePixel(PixelFormat::RGBA, data.emptyColor), data.id, false);
    }
    return nullptr;
}

std::shared_ptr<scene::terrain::ITerrain> MapSceneInfoMaker::MakeTerrainSysytem(
    view::IRenderView& view, const Json::Value& description) {
    const auto option = SceneInfoMaker::MakeTerrainOption(view, description);
    const auto min = readPoint(description["min_coord"]);
    const auto max = readPoint(description["max_coord"]);

    // Only the exact word "flat" selects the flat terrain; a misspelt type gives the 3d one.
    auto terrain = option.terrainType == "flat"
                       ? MapTerrainFactory::CreateFlatTerrain(view, min, max)
                       : MapTerrainFactory::CreateFlat3dTerrain(view, min, max);
    // The caller initialises the terrain later: `ViewManagerBase::_installScene` does so once the
    // lens is known, because the camera heights depend on it.
    terrain->setOption(option);
    return terrain;
}

}  // namespace zarvo::app::config::builder
