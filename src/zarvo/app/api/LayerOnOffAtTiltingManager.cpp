/*
 * Shows one group of layers and label policies while the camera is tilted and another while it is
 * flat. The names of the added sets are merged into _names, and update walks them to switch
 * whatever it finds. While enabled, a subscription to the camera's tilt event runs update. After a
 * change of the names, update has to be called for the change to show before the next tilt.
 */
#include "zarvo/app/api/LayerOnOffAtTiltingManager.h"

#include <array>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

// Adding and removing both loop over these member pointers, so a field of names takes part in both
// or in neither.
constexpr std::array kNameSets{
    &OnOffSetAtTilting::layersShownWhenTilted, &OnOffSetAtTilting::layersShownWhenFlat,
    &OnOffSetAtTilting::labelLayersShownWhenTilted, &OnOffSetAtTilting::labelLayersShownWhenFlat};

}  // namespace

void LayerOnOffAtTiltingManager::addSet(const OnOffSetAtTilting& set) {
    for (const auto names : kNameSets) {
        (_names.*names).insert((set.*names).begin(), (set.*names).end());
    }
}

void LayerOnOffAtTiltingManager::removeSet(const OnOffSetAtTilting& set) {
    for (const auto names : kNameSets) {
        for (const auto& name : set.*names) {
            (_names.*names).erase(name);
        }
    }
}

void LayerOnOffAtTiltingManager::_doEnable() {
    _onTiltChanged = _view->getSceneManager()->getCamera()->subscribe(
        scene::node::camera::CameraEvent::TiltChanged, this, &LayerOnOffAtTiltingManager::update);
    // The tilt may have changed while nothing was subscribed, so the layers catch up here.
    update();
}

void LayerOnOffAtTiltingManager::update() {
    const bool tilted = _view->getSceneManager()->getCamera()->isTilt();
    _switchLabelLayers(_names.labelLayersShownWhenTilted, tilted);
    // Runs after the tilted group, so a name listed in both groups ends up with the flat setting.
    _switchLabelLayers(_names.labelLayersShownWhenFlat, !tilted);
    _switchLayers(_names.layersShownWhenTilted, tilted);
    _switchLayers(_names.layersShownWhenFlat, !tilted);
    _engine->needDrawing();
}

void LayerOnOffAtTiltingManager::_switchLabelLayers(const std::set<std::string>& names,
                                                    bool on) const {
    for (const auto& name : names) {
        const auto& policy = _view->getGeometryManager()->getLabelManager()->getPolicy(name);
        if (policy) policy->setVisible(on);
    }
}

void LayerOnOffAtTiltingManager::_switchLayers(const std::set<std::string>& names, bool on) const {
    for (const auto& name : names) {
        // Looked up afresh at each update, so a layer that joins the scene later is switched from
        // the next update on.
        const auto layer = _view->getSceneManager()->getLayer(name);
        if (!layer) continue;
        layer->setEnable(on);
        layer->setVisible(on);
    }
}

}  // namespace zarvo::app::api
