/*
 * Makes the layers of a panorama configuration and switches them on and off in the view.
 * Initialising records a style key under each layer id, and that map drives the rest: enabling
 * adds the layers to the passes of their style key and shows them, and disabling undoes both. The
 * map is kept on disabling, so the configuration can be enabled again without making its layers
 * anew.
 */
#include "zarvo/panorama/app/config/VialookConfig.h"

#include "zarvo/app/config/uri/TileUri.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/panorama/app/config/builder/PanoramaSceneInfoMaker.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config {
namespace {

using builder::PanoramaSceneInfoMaker;
using scene::layer::ILayer;

constexpr const char* kMaskLayerId = "mask";

}  // namespace

void PanoramaConfigBase::_doInitialize(const ConfigData& data) {
    for (const auto& description : data.layers) {
        // The mask gets no layer and no entry in _styleKeys, so enabling and disabling pass it by
        // as well.
        if (description.id == kMaskLayerId) continue;

        uri::TileUri addresses;
        addresses.setData(description.uriData);
        for (const auto& made : _makeLayers(description, addresses)) {
            _styleKeys[description.id] = made.styleKey;
        }
    }
}

void PanoramaConfigBase::_doEnable() {
    for (const auto& [id, styleKey] : _styleKeys) {
        const auto layer = _view->getSceneManager()->getLayer(id);
        // Layers are looked up by id each time rather than held, so one the scene does not have is
        // skipped.
        if (!layer) continue;
        _appendToPasses(styleKey, id);
        layer->setVisible(true);
        layer->setEnable(true);
    }
}

void PanoramaConfigBase::_doDisable() {
    for (const auto& [id, styleKey] : _styleKeys) {
        const auto layer = _view->getSceneManager()->getLayer(id);
        if (!layer) continue;
        // The passes are found by the same style key that enabling used; with another key the
        // layer would stay listed in its old passes.
        for (const auto& pass : _view->getEffectTechnique()->getPasses(styleKey)) {
            pass->removeLayerInfo(id);
        }
        layer->setVisible(false);
        layer->setEnable(false);
    }
}

std::shared_ptr<ILayer> PanoramaConfigBase::_makeLayer(const LayerData& data,
                                                       const Json::Value& entry) const {
    // The layer takes its id from the layer data and its other settings from the entry.
    return PanoramaSceneInfoMaker::MakeLayer(*_view, data.id, entry);
}

std::shared_ptr<content::reader::ITypeReader> PanoramaConfigBase::_makeReader(
    const std::string& name, const LayerData&, const std::shared_ptr<ILayer>&) const {
    // The name alone selects the reader; the layer data and the layer play no part.
    return PanoramaSceneInfoMaker::MakeReader(*_view, name);
}

}  // namespace zarvo::app::config
