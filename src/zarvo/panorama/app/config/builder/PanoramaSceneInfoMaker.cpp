/*
 * Turns JSON descriptions into the scene objects of a sphere panorama. A layer's class follows
 * from its "type" and a reader from its name, while the shared SceneInfoMaker reads the options of
 * layers and terrain. No state is kept here, but there is an order to follow: MakeLayer() uses the
 * view's terrain, so the result of MakeTerrainSysytem() has to be installed on the view first.
 */
#include "zarvo/panorama/app/config/builder/PanoramaSceneInfoMaker.h"

#include <json/value.h>

#include "zarvo/app/config/builder/SceneInfoMaker.h"
#include "zarvo/panorama/content/factory/PanoramaReaderFactory.h"
#include "zarvo/panorama/scene/factory/PanoramaFactories.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config::builder {
namespace {

using scene::layer::ILayer;

// The match is exact and case-sensitive. An entry without a "type" reads as an empty text and so
// ends in the plain layer as well.
std::shared_ptr<ILayer> makeLayerOfType(const std::string& type, const std::string& name) {
    using Factory = scene::factory::PanoramaLayerFactory;
    if (type == "panorama_preview") return Factory::CreatePanoramaSpherePreviewLayer(name);
    if (type == "panorama_tile") return Factory::CreatePanoramaSphereTileLayer(name);
    if (type == "panorama_masking") return Factory::CreatePanoramaSphereMaskingLayer(name);
    return scene::factory::LayerFactory::CreateLayer(name);
}

}  // namespace

std::shared_ptr<ILayer> PanoramaSceneInfoMaker::MakeLayer(view::IRenderView& view,
                                                          const std::string& name,
                                                          const Json::Value& entry) {
    auto layer = makeLayerOfType(entry["type"].asString(), name);
    SceneInfoMaker::FillLayerOption(*layer, *view.getSceneManager()->getTerrain(), entry);
    return layer;
}

std::shared_ptr<content::reader::ITypeReader> PanoramaSceneInfoMaker::MakeReader(
    view::IRenderView& view, const std::string& name) {
    using Factory = content::factory::PanoramaReaderFactory;
    // Preview and tile images share one factory call, which can tell them apart by the name alone.
    const bool isKnown = name == "preview_image_to_panorama_prev_shape" ||
                         name == "tile_image_to_panorama_tile_shape";
    return isKnown ? Factory::CreateImageTypeReaderToPanoramaTileShape(view, name) : nullptr;
}

std::shared_ptr<scene::terrain::ITerrain> PanoramaSceneInfoMaker::MakeTerrainSysytem(
    view::IRenderView& view, const Json::Value& description) {
    auto option = SceneInfoMaker::MakeTerrainOption(view, description);
    // The preview is always there, whatever the description says.
    option.minLevel = option.cameraMinLevel = 0;

    auto terrain = scene::factory::PanoramaTerrainFactory::CreatePanoramaSphereTerrain(view);
    terrain->setOption(option);
    return terrain;
}

}  // namespace zarvo::app::config::builder
