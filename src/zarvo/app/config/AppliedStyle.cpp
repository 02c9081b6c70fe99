/*
 * Registers what one layer's style file asks for with the view's managers: fonts, style sets, pass
 * entries, sub-layers, label policies and tilt rules. The file is passed to each step and not
 * kept; instead each step notes in the members what it has registered. `remove` works from those
 * notes alone, so whatever a step adds without noting it would stay in the view. Most
 * registrations go by name, built from the layer's id, the category ids and the outline suffix.
 */
#include "zarvo/app/config/AppliedStyle.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/LayerOnOffAtTiltingManager.h"
#include "zarvo/app/config/builder/LabelInfoMaker.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/factory/LabelFactory.h"
#include "zarvo/geometry/font/IFontManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/IXgmLayer.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config {
namespace {

using builder::CategoryType;
using builder::CategroryData;
using builder::StyleResult;
using builder::TiltVisibility;
using scene::factory::LayerFactory;
using scene::layer::ILayer;

/// Ends the names of the sub-layer and of the passes that draw a vector mesh's edges.
constexpr const char* OutLine = "_outline";

// Sorts the names of the layer and its categories by the tilt at which they show. A vector mesh
// category "road" that is TiltOnly puts "road" and "road_outline" into `layersShownWhenTilted`; a
// label category goes into the label sets instead. A name with any other visibility enters no set.
api::OnOffSetAtTilting tiltSetOf(const StyleResult& file, const std::string& layerId) {
    api::OnOffSetAtTilting set;
    const auto addLayer = [&set](TiltVisibility visibility, const std::string& name) {
        if (visibility == TiltVisibility::TiltOnly) set.layersShownWhenTilted.insert(name);
        if (visibility == TiltVisibility::TopViewOnly) set.layersShownWhenFlat.insert(name);
    };
    const auto addLabels = [&set](TiltVisibility visibility, const std::string& name) {
        if (visibility == TiltVisibility::TiltOnly) set.labelLayersShownWhenTilted.insert(name);
        if (visibility == TiltVisibility::TopViewOnly) set.labelLayersShownWhenFlat.insert(name);
    };

    addLayer(file.visibleOnTilt, layerId);
    for (const auto& category : file.categories) {
        if (category.type == CategoryType::Label) {
            addLabels(category.visibleOnTilt, category.id);
            continue;
        }
        addLayer(category.visibleOnTilt, category.id);
        // The edges are a sub-layer of their own and would stay on screen when the rest of the
        // mesh is hidden.
        if (category.type == CategoryType::VectorMesh) {
            addLayer(category.visibleOnTilt, category.id + OutLine);
        }
    }
    return set;
}

}  // namespace

AppliedStyle::AppliedStyle(IAppEngine& engine, view::IRenderView& view,
                           std::shared_ptr<ILayer> layer)
    : _engine(engine), _view(view), _layer(std::move(layer)) {}

void AppliedStyle::loadFonts(const StyleResult& file) {
    for (const auto& name : file.fontNames) {
        // Holds a bare pointer to this object, which is why `remove` has to cancel the callbacks
        // that are still waiting.
        const auto callback =
            std::make_shared<std::function<void()>>([this, name] { _onLoadingCompleteFont(name); });
        // The entry is made before the font is asked for, so that a font that arrives during the
        // call finds it. A name that is listed twice, or still loading from an earlier call, is
        // not asked for again.
        if (_fontCallbacks.try_emplace(name, callback).second) {
            _engine.getFontManager()->loadFont(name, callback);
        }
    }
}

// A copy: the name may be the key of the entry that is erased.
void AppliedStyle::_onLoadingCompleteFont(
    std::string fontName) {  // NOLINT(performance-unnecessary-value-param)
    common::log2Debug(common::kCoreTag, "MapConfigBase::onLoadingCompleteFont(): %s loaded",
                      fontName.c_str());
    // The labels read so far were set in the default font.
    _view.getContentManager()->clearMemoryCache();
    // Only after the cache is empty, or the tiles could come back from it with their old labels.
    _layer->reset();
    // From here on `remove` has nothing to cancel for this font.
    _fontCallbacks.erase(fontName);
}

void AppliedStyle::addStylesSets(const StyleResult& file) {
    _stylesSet = file.stylesSet;
    _labelStylesSet = file.labelStylesSet;
    // Every failed load gives the same empty sets, which an earlier style may have released.
    if (!_stylesSet->isValid()) _stylesSet->initialize();
    if (!_labelStylesSet->isValid()) _labelStylesSet->initialize();

    const auto& geometry = *_view.getGeometryManager();
    // Named before they are added, because the sets are looked up by the layer's id, in
    // `_removeStylesSets` too.
    _stylesSet->setName(_layer->getId());
    geometry.getStyleManager()->addStylesSet(_stylesSet);
    _labelStylesSet->setName(_layer->getId());
    geometry.getLabelStyleManager()->addStylesSet(_labelStylesSet);
}

// With the key "map" and the suffix "_x", a vector mesh "road" gives two sub-layers: "road", drawn
// by the passes "map", and "road_outline", drawn by "map_outline". Other shape categories get one
// sub-layer, drawn by "map_x". The suffix plays no part for vector meshes, nor the key for labels.
void AppliedStyle::addSubLayers(const StyleResult& file, const std::string& styleKey,
                                const std::string& passSuffix) {
    for (const auto& category : file.categories) {
        if (category.type == CategoryType::Label) {
            _addLabelSubLayer(category);
        } else if (category.type == CategoryType::VectorMesh) {
            _addShapeSubLayer(category, category.id, styleKey);
            _addShapeSubLayer(category, category.id + OutLine, styleKey + OutLine);
        } else {
            _addShapeSubLayer(category, category.id, styleKey + passSuffix);
        }
    }
}

void AppliedStyle::_addShapeSubLayer(const CategroryData& category, const std::string& name,
                                     const std::string& passName) {
    // A layer that can have no sub-layers is drawn through a category named after itself.
    for (const auto& pass : _view.getEffectTechnique()->getPasses(passName)) {
        pass->addLayerInfo({.name = name, .order = category.zOrder});
    }
    // Noted before the sub-layer is made, since the pass entries exist even if the factory returns
    // none. One note covers all passes of the name, as `remove` asks for them again.
    _passEntries.push_back({passName, name});

    const auto subLayer = category.type == CategoryType::RasterMesh
                              ? LayerFactory::CreateSubRasterMeshLayer(_layer, name)
                              : LayerFactory::CreateSubLayer(_layer, name);
    if (!subLayer) return;
    // The same order as in the passes. The two sub-layers of a vector mesh share it.
    subLayer->setZOrder(category.zOrder);
    _view.getSceneManager()->addLayer(subLayer, false);
    _subLayers.push_back(subLayer);
}

void AppliedStyle::_addLabelSubLayer(const CategroryData& category) {
    // The factory registers it with the label manager.
    if (const auto subLayer = LayerFactory::CreateSubLabelLayer(_view, _layer, category.id)) {
        _view.getSceneManager()->addLayer(subLayer, false);
        _subLayers.push_back(subLayer);
        // Kept apart from `_subLayers`, because the label manager gives up its layers by name.
        _labelSubLayerNames.push_back(category.id);
    }
    // Added even if no sub-layer was made, and never as a background policy, whatever the
    // category's group.
    _addPolicy(category, false);
}

void AppliedStyle::addLabelPolicies(const StyleResult& file) {
    for (const auto& category : file.categories) {
        if (category.type == CategoryType::Label) {
            // In a label layer the group decides: categories of L0 become background policies.
            _addPolicy(category, category.group == builder::GroupLevel::L0);
        }
    }
}

void AppliedStyle::_addPolicy(const CategroryData& category, bool background) {
    const geometry::label::policy::PolicyData data{
        .id = category.id,
        .competitionType = builder::LabelInfoMaker::GetPoiCompetitionType(category.competition),
        .collectionType = geometry::label::policy::CollectionType::Internal,
        .zOrder = category.zOrder,
        .clickable = category.clickable,
        .background = background,
    };
    const auto policy = geometry::factory::LabelFactory::CreatePolicy(_view, data);
    _view.getGeometryManager()->getLabelManager()->addPolicy(policy);
    // Kept for `getLabelPolicies` as well as for the removal.
    _policies.push_back(policy);
}

void AppliedStyle::followTilt(const StyleResult& file) {
    const auto tilting = api::LayerOnOffAtTiltingManager::Get(&_engine, &_view);
    if (!tilting) return;
    _tiltSet = tiltSetOf(file, _layer->getId());
    tilting->addSet(_tiltSet);
    // Applies the new set to the present tilt, without waiting for the camera to move.
    tilting->update();
}

void AppliedStyle::remove() {
    // Or the next tilt would switch the layer on again.
    if (const auto tilting = api::LayerOnOffAtTiltingManager::Get(&_engine, &_view)) {
        tilting->removeSet(_tiltSet);
    }
    // Fonts that have arrived erased their own entries, so only those still loading are left. The
    // font manager gets back the very pointer that it was given with the name.
    for (const auto& [name, callback] : _fontCallbacks) {
        _engine.getFontManager()->cancelFontCallback(name, callback);
    }
    for (const auto& policy : _policies) {
        _view.getGeometryManager()->getLabelManager()->removePolicy(policy->getName());
    }
    for (const auto& entry : _passEntries) {
        for (const auto& pass : _view.getEffectTechnique()->getPasses(entry.passName)) {
            pass->removeLayerInfo(entry.layerName);
        }
    }
    _removeStylesSets();
    _removeSubLayers();
}

void AppliedStyle::_removeStylesSets() {
    // The two sets are assigned together, so this test answers for both. They are null if
    // `addStylesSets` was not called.
    if (!_stylesSet) return;
    const auto& geometry = *_view.getGeometryManager();
    const auto removeOwn = [&id = _layer->getId()](auto& manager, const auto& set) {
        // The name may have been taken, by the manager's default set for one.
        if (manager.getStylesSet(id) == set) manager.removeStylesSet(id);
    };
    // Released whether or not the manager still holds it under this name; only the removal depends
    // on that.
    _stylesSet->release(_view.getGraphicsDevice());
    removeOwn(*geometry.getStyleManager(), _stylesSet);
    _labelStylesSet->release();
    removeOwn(*geometry.getLabelStyleManager(), _labelStylesSet);
}

void AppliedStyle::_removeSubLayers() {
    for (const auto& name : _labelSubLayerNames) {
        _view.getGeometryManager()->getLabelManager()->removeLabelLayer(name);
    }
    for (const auto& subLayer : _subLayers) {
        // A cast to a reference throws if the layer is of another kind. Layers for which the
        // factory makes no sub-layers do not get here, because nothing was noted for them.
        dynamic_cast<scene::layer::IXgmLayer&>(*_layer).removeSubLayer(subLayer->getId());
        subLayer->release();
        _view.getSceneManager()->removeLayer(subLayer);
    }
}

}  // namespace zarvo::app::config
