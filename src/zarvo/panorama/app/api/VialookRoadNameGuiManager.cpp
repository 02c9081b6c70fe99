/*
 * Builds one label per spot of the current result and drives the labels from two listeners. The
 * panorama listener discards the old labels and builds new ones when the sphere changes, then
 * shows them at MoveFinished; the pre-draw listener refreshes the sprites of those that are
 * showing. The result comes from VialookSceneManager, while the centre the labels are placed
 * around comes from the terrain, so both must be present before a label is made.
 */
#include "zarvo/panorama/app/api/VialookRoadNameGuiManager.h"

#include <cmath>
#include <numbers>

#include "zarvo/common/StringUtils.h"
#include "zarvo/panorama/app/api/PanoramaOverlays.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/gui/VialookRoadNameGui.h"
#include "zarvo/panorama/content/data/VialookResult.h"
#include "zarvo/panorama/scene/PanoramaInfo.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

namespace {

using ChangeCode = VialookSceneManager::ChangeCode;

}  // namespace

VialookRoadNameGuiManager::VialookRoadNameGuiManager(IAppEngine* engine, view::IRenderView* view)
    : ApiManager(engine, view) {}

VialookRoadNameGuiManager::~VialookRoadNameGuiManager() = default;

void VialookRoadNameGuiManager::_doInitialize() {
    _layer = MakeOverlayLayer(*_engine, *_view, _Name, kLayerZOrder);
    _preDrawHandler = base::event::makeListener(this, &VialookRoadNameGuiManager::preDraw);
    _panoramaUpdateHandler =
        base::event::makeListener(this, &VialookRoadNameGuiManager::onPanoramaUpdate);
}

void VialookRoadNameGuiManager::_doEnable() {
    EnableOverlay(*_engine, *_view, *_layer, {_panoramaUpdateHandler, _preDrawHandler});
}

void VialookRoadNameGuiManager::_doDisable() {
    DisableOverlay(*_engine, *_view, *_layer, {_panoramaUpdateHandler, _preDrawHandler});
}

void VialookRoadNameGuiManager::_doRelease() {
    _removeRoadNameGuis();
    _preDrawHandler.reset();
    _panoramaUpdateHandler.reset();
}

void VialookRoadNameGuiManager::onPanoramaUpdate(const base::event::Event& event) {
    const auto scenes = VialookSceneManager::Get(_engine, _view);
    const auto result = scenes ? scenes->getResultData() : nullptr;
    switch (static_cast<ChangeCode>(event.argument)) {
        case ChangeCode::MoveFinished:
            for (const auto& roadName : _roadNameGuis)
                roadName->show();
            break;
        // The old labels go even when there is no result, since they belong to the panorama just
        // left.
        case ChangeCode::Current:
            _removeRoadNameGuis();
            if (result) _makeRoadNameGuis(result);
            break;
        // The spots describe the surroundings of the result's own panorama, so an earlier one is
        // left without labels unless the sphere's id matches the result after all.
        case ChangeCode::Past: {
            _removeRoadNameGuis();
            const auto terrain = scene::terrain::PanoramaSphereTerrain::Of(*_view);
            if (result && terrain && terrain->getPanoramaId() == result->getPanoId()) {
                _makeRoadNameGuis(result);
            }
            break;
        }
        // Refusals and other codes change nothing on the sphere, so the labels stay.
        default: break;
    }
}

void VialookRoadNameGuiManager::preDraw(const base::event::Event&) {
    for (const auto& roadName : _roadNameGuis) {
        if (roadName->isShow()) roadName->updateSpriteTransform();
    }
}

void VialookRoadNameGuiManager::_makeRoadNameGuis(
    const std::shared_ptr<content::data::VialookResult>& result) {
    const auto terrain = scene::terrain::PanoramaSphereTerrain::Of(*_view);
    const auto info = terrain ? terrain->getCurrentPanoramaInfo() : nullptr;
    if (!info) return;
    const auto spots = result->getSpots();

    int index = 0;
    int zOrder = kFirstZOrder;
    for (const auto& spot : spots) {
        // A missing spot uses up neither an index nor a z-order, so names and depths run on
        // without gaps.
        if (!spot) continue;
        const double angle = spot->getAngle() * std::numbers::pi / 180;
        // Angle 0 points along +y and 90 along +x. For 90 the offset is (1, 0, -0.3), which
        // kLabelDistance makes 40 out and 12 down.
        const Vector3d offset(std::sin(angle), std::cos(angle), -kLabelDrop);
        auto roadName = std::make_shared<gui::VialookRoadNameGui>(
            _engine, _view,
            common::StringUtils::StringWithUtf8Format("vialook_roadname_%d", index));
        roadName->setOption(spot->getStreetName());
        roadName->setLayer(_layer.get());
        roadName->setZOrder(zOrder);
        roadName->setClickable(false);
        roadName->initialize();
        // The shape is asked for after initialize(); a label without one is still kept, so that it
        // is released with the rest.
        if (const auto& shape = roadName->getPanelShape()) {
            shape->setPosition(info->getPanoCoord() + offset * kLabelDistance);
            shape->updateTransform();
        }
        _roadNameGuis.push_back(std::move(roadName));
        ++index;
        --zOrder;
    }
}

void VialookRoadNameGuiManager::_removeRoadNameGuis() {
    // Released explicitly because getRoadNameGuis hands out shared pointers: a copy held elsewhere
    // would keep a label alive past clear().
    for (const auto& roadName : _roadNameGuis)
        roadName->release();
    _roadNameGuis.clear();
}

}  // namespace zarvo::app::api
