/*
 * Draws a grid of map tiles with a label layer over the map. Initializing builds a reader that
 * makes up the tiles, a parent layer with one sub-layer for lines and one for labels, their styles
 * and a label policy. Enabling and disabling only hook the layers, the line passes and the policy
 * in and out, so this can be repeated without building them again. The parts find each other by
 * shared names and by the reader's content type, which therefore have to stay in step. `_shown`
 * keeps the wanted state while the manager is disabled.
 */
#include "zarvo/app/api/dev/MapTileGridManager.h"

#include <vector>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/io/Uri.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/factory/MapReaderFactory.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/factory/LabelFactory.h"
#include "zarvo/geometry/factory/LabelStyleFactory.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/ContentOption.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/policy/ILayerPolicy.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::dev {
namespace {

using geometry::factory::LabelStyleFactory;
using geometry::factory::StyleFactory;
using scene::factory::LayerFactory;

// Each names a sub-layer and its styles; the second also names the label policy.
constexpr const char* kLines = "map_grid_line";
constexpr const char* kLabels = "map_tile_lrc";

constexpr const char* kLinePass = "vector";
constexpr int kLineOrder = 15000;
constexpr int kLabelOrder = 100000;
constexpr image::Color kRed{0xFF0000FF};
constexpr image::Color kLightGray{0xDEDEDEFF};

}  // namespace

void MapTileGridManager::_doInitialize() {
    _reader = content::factory::MapReaderFactory::CreateFlatTileGridTypeReaderToShape(
        *_view, "map_grid", kLines, kLabels);
    _view->getContentManager()->addTypeReader(_reader);

    // The order matters: the layers ask the reader for its content type, and the line styles ask
    // the grid layer for its levels.
    _makeLayers();
    _makeLineStyles();
    _makeLabelStyles();
    _labelPolicy = geometry::factory::LabelFactory::CreatePolicy(
        *_view, {.id = kLabels,
                 .collectionType = geometry::label::policy::CollectionType::Internal,
                 .zOrder = kLabelOrder});
}

void MapTileGridManager::_makeLayers() {
    // The view must have its terrain by now, because the grid covers the same levels.
    const auto& terrain = _view->getSceneManager()->getTerrain()->getOption();
    _gridLayer = LayerFactory::CreateXgmLayer(GetName());
    _gridLayer->setMinLevel(terrain.minLevel);
    _gridLayer->setMaxLevel(terrain.maxLevel);
    _gridLayer->setCollisionable(false);
    _gridLayer->setCheckFrustum(false);
    // The content type ties the layer to the reader registered above. With another one, its tiles
    // would not reach that reader.
    _gridLayer->setContentOption(
        {.contentType = _reader->getContentType(), .queueName = GetName()});
    _gridLayer->setLayerPolicy(LayerFactory::CreateVisibleNode({}));
    // The reader makes the tiles up, so there is nothing to download.
    _gridLayer->setContentUriFunc(std::make_shared<scene::terrain::TileUriFunc>(
        [](const scene::TileKey&, const std::string&) { return base::io::Uri(); }));

    _lineLayer = LayerFactory::CreateSubLayer(_gridLayer, kLines);
    _labelLayer = LayerFactory::CreateSubLabelLayer(*_view, _gridLayer, kLabels);
}

void MapTileGridManager::_makeLineStyles() {
    const int minLevel = _gridLayer->getMinLevel();
    const int maxLevel = _gridLayer->getMaxLevel();
    const auto atEveryLevel = [maxLevel](const geometry::style::StyleData& data) {
        // The parentheses make this a count and a value, so the vector holds copies for indices 0
        // to `maxLevel` + 1. With a finest level of 20 that is 22 entries.
        return StyleFactory::CreatePalletePerLevelStyle(std::vector(maxLevel + 2, data));
    };
    const auto styles = StyleFactory::CreatePalletePerLevelStyles(kLines, minLevel, maxLevel, {});
    styles->addStyle(0, atEveryLevel({}));
    styles->addStyle(1, atEveryLevel({.color = kRed, .size = 2.0F}));

    _lineStyles = StyleFactory::CreateStylesSet();
    // The label set bears the same name, which does not clash because the two go to separate
    // managers.
    _lineStyles->setName(GetName());
    _lineStyles->initialize();
    _lineStyles->addStyles(styles);
    // Registered from here until `_doRelease`, whether or not the grid is enabled.
    _view->getGeometryManager()->getStyleManager()->addStylesSet(_lineStyles);
}

void MapTileGridManager::_makeLabelStyles() {
    const geometry::style::LabelStyleData data{
        .text = {.formats = {{.size = 24, .color = kRed, .stroke = 2, .strokeColor = kLightGray}},
                 .layouts = {geometry::style::LayoutType::Center}}};
    const auto styles = LabelStyleFactory::CreateStyles(kLabels);
    // Both indices get the same data, so a label looks alike with either style.
    styles->addStyle(0, LabelStyleFactory::CreateStyle(data));
    styles->addStyle(1, LabelStyleFactory::CreateStyle(data));

    _labelStyles = LabelStyleFactory::CreateStylesSet();
    _labelStyles->setName(GetName());
    _labelStyles->initialize();
    _labelStyles->addStyles(styles);
    _view->getGeometryManager()->getLabelStyleManager()->addStylesSet(_labelStyles);
}

// Takes down what `_doInitialize` built. The sub-layers are released before the parent they were
// created from.
void MapTileGridManager::_doRelease() {
    const auto& geometry = *_view->getGeometryManager();
    geometry.getLabelManager()->removeLabelLayer(kLabels);
    for (const auto& layer : {_lineLayer, _labelLayer, _gridLayer}) {
        layer->release();
    }

    // The reader is taken out of the content manager before it is released, so that the manager
    // does not hold on to a released one. The style sets below follow the same order.
    _view->getContentManager()->removeTypeReader(_reader->getContentType());
    _reader->release();

    geometry.getStyleManager()->removeStylesSet(_lineStyles);
    _lineStyles->release(_view->getGraphicsDevice());
    geometry.getLabelStyleManager()->removeStylesSet(_labelStyles);
    _labelStyles->release();

    _labelPolicy.reset();
    // After another initialization the grid starts hidden until it is switched on again.
    _shown = false;
}

void MapTileGridManager::_doEnable() {
    _view->getGeometryManager()->getLabelManager()->addPolicy(_labelPolicy);
    _labelPolicy->setVisible(true);

    // The sub-layers draw what their parent has extracted, so it goes first.
    for (const auto& layer : {_gridLayer, _lineLayer, _labelLayer}) {
        _view->getSceneManager()->addLayer(layer, false);
    }
    // The line layer is entered by name in each pass found under `kLinePass`, and `_doDisable` has
    // to remove it from the same passes.
    for (const auto& pass : _view->getEffectTechnique()->getPasses(kLinePass)) {
        pass->addLayerInfo({.name = kLines, .order = kLineOrder});
    }
    // The layers are added even if the grid is hidden, and then `_switchGrid` only has to enable
    // the parent.
    _gridLayer->setEnable(_shown);
}

void MapTileGridManager::_doDisable() {
    for (const auto& pass : _view->getEffectTechnique()->getPasses(kLinePass)) {
        pass->removeLayerInfo(kLines);
    }
    // The parent is stopped first, and then the layers leave in the reverse direction, sub-layers
    // before the parent whose content they draw.
    _gridLayer->setEnable(false);
    for (const auto& layer : {_lineLayer, _labelLayer, _gridLayer}) {
        _view->getSceneManager()->removeLayer(layer);
    }

    // The policy object is kept for the next time, so its labels are cleared to keep old ones from
    // showing up again then.
    _labelPolicy->clearAllLabels();
    _labelPolicy->setVisible(false);
    _view->getGeometryManager()->getLabelManager()->removePolicy(kLabels);
}

void MapTileGridManager::_switchGrid(bool shown) {
    _shown = shown;
    // While disabled, the layers are not in the scene, so the wish is only noted and `_doEnable`
    // applies it later.
    if (!isEnable()) return;
    _gridLayer->setEnable(shown);
    // Without asking for a frame, the change might not be seen until something else causes one.
    _engine->needDrawing();
}

}  // namespace zarvo::app::api::dev
