/*
 * Shows pin markers in a panorama view, some at fixed positions and others in a direction seen
 * from one panorama. New marker data only waits at first; panels are built from it when a panorama
 * event arrives, since their placing needs the current panorama. A change of panorama hides the
 * markers and the end of the move shows those that apply. Before each draw the visible ones are
 * updated.
 */
#include "zarvo/panorama/app/api/VialookMarkerManager.h"

#include <cmath>

#include "zarvo/common/StringUtils.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/panorama/app/api/PanoramaOverlays.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/gui/VialookMarkerGui.h"
#include "zarvo/panorama/content/data/VialookResult.h"
#include "zarvo/panorama/scene/PanoramaInfo.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

namespace {

using content::data::PanoramaMarkerData;
using ChangeCode = VialookSceneManager::ChangeCode;

/// Pan clockwise from north, tilt positive below the horizon. The tilt term is not scaled by the
/// cosine of the tilt before the direction is normalised.
Vector3d directionOf(const PanoramaMarkerData& marker) {
    // Pan 0 and tilt 0 give (0, 1, 0), north; a pan of pi/2 gives (1, 0, 0), east. Unit length
    // matters because _createGuis multiplies the result by the marker distance.
    return Vector3d(std::sin(marker.pan), std::cos(marker.pan), -std::sin(marker.tilt))
        .normalizedCopy();
}

void place(gui::GuiBase& panel, const Vector3d& anchor) {
    // A panel without a shape is left where it is.
    if (const auto& shape = panel.getPanelShape()) {
        shape->setPosition(anchor);
        shape->updateTransform();
    }
}

void showOrHide(gui::GuiBase& panel, bool show) {
    if (show) {
        panel.show();
    } else {
        panel.hide();
    }
}

}  // namespace

VialookMarkerManager::VialookMarkerManager(IAppEngine* engine, view::IRenderView* view)
    : ApiManager(engine, view) {}

VialookMarkerManager::~VialookMarkerManager() = default;

void VialookMarkerManager::_doInitialize() {
    _layer = MakeOverlayLayer(*_engine, *_view, _Name, kLayerZOrder);
    // The listeners are made once and kept, so that _doDisable hands over the same objects that
    // _doEnable registered.
    _preDrawHandler = base::event::makeListener(this, &VialookMarkerManager::preDraw);
    _panoramaUpdateHandler =
        base::event::makeListener(this, &VialookMarkerManager::onPanoramaUpdate);
    _clickHandler = base::event::makeListener(this, &VialookMarkerManager::onClick);
}

void VialookMarkerManager::_doEnable() {
    EnableOverlay(*_engine, *_view, *_layer, {_panoramaUpdateHandler, _preDrawHandler});
}

void VialookMarkerManager::_doDisable() {
    DisableOverlay(*_engine, *_view, *_layer, {_panoramaUpdateHandler, _preDrawHandler});
}

void VialookMarkerManager::_doRelease() {
    // The markers hold a plain pointer to _layer and were given the click handler, so they are
    // released first, while both still exist.
    _removeGuis();
    _pendingMarkers.clear();
    _preDrawHandler.reset();
    _panoramaUpdateHandler.reset();
    _clickHandler.reset();
}

// Replaces everything: waiting data and built markers both go. Nothing new is visible until
// onPanoramaUpdate builds the panels, and an empty list just clears.
void VialookMarkerManager::addMarkerData(std::vector<PanoramaMarkerData> markers) {
    _pendingMarkers.clear();
    _removeGuis();
    _pendingMarkers = std::move(markers);
}

void VialookMarkerManager::onPanoramaUpdate(const base::event::Event& event) {
    switch (static_cast<ChangeCode>(event.argument)) {
        // Panels are built now but hidden until MoveFinished, so they don't appear during the
        // move.
        case ChangeCode::Current:
            if (!_pendingMarkers.empty()) _createGuis();
            _pastPanoramaShown = false;
            _hideGuis();
            break;
        // Waiting data is not built for a past panorama; it stays until a later event builds it.
        // The flag makes _showGuis choose by panorama id.
        case ChangeCode::Past:
            _pastPanoramaShown = true;
            _hideGuis();
            break;
        case ChangeCode::MoveFinished: _showGuis(); break;
        case ChangeCode::Refused:
            // A request for the panorama on show moves nothing, so its markers go up at once.
            if (!_pendingMarkers.empty() && _showsSettledResult()) {
                // No MoveFinished can be counted on here, so this branch does the building and the
                // showing itself.
                _createGuis();
                _pastPanoramaShown = false;
                _showGuis();
            }
            break;
        default: break;
    }
}

void VialookMarkerManager::preDraw(const base::event::Event&) {
    // Hidden markers are skipped, as their transforms matter again just when they are shown.
    for (const auto& [position, marker] : _positionMarkers) {
        if (marker->isShow()) marker->updateSpriteTransform();
    }
    for (const auto& [id, markers] : _panoramaMarkers) {
        for (const auto& marker : markers) {
            if (marker->isShow()) marker->updateSpriteTransform();
        }
    }
}

void VialookMarkerManager::onClick(const base::event::Event&) {}

void VialookMarkerManager::_createGuis() {
    const auto terrain = scene::terrain::PanoramaSphereTerrain::Of(*_view);
    const auto info = terrain ? terrain->getCurrentPanoramaInfo() : nullptr;
    // Without a current panorama the waiting data is kept, so a later event can try again.
    if (!info) return;
    const auto pin =
        content::asset::AssetManager::GetInstance().getImageDataResource(kPinImage, false);

    // Names count up from vialook_marker_0 in each batch. They don't collide with an earlier
    // batch, because addMarkerData removes its markers before new data waits.
    int index = 0;
    // Falls by one per marker, so a marker earlier in the list has the higher order.
    int zOrder = kFirstZOrder;
    for (const PanoramaMarkerData& data : _pendingMarkers) {
        auto marker = std::make_shared<gui::VialookMarkerGui>(
            _engine, _view, common::StringUtils::StringWithUtf8Format("vialook_marker_%d", index));
        marker->setOption(pin, _clickHandler);
        marker->setLayer(_layer.get());
        marker->setZOrder(zOrder);
        marker->setClickable(false);
        marker->initialize();
        if (data.type == PanoramaMarkerData::Type::Position) {
            place(*marker, data.position);
            _positionMarkers.emplace_back(data.position, std::move(marker));
        } else {
            // The marker stands kMarkerDistance from the panorama's own position and is filed
            // under its id. The marker is moved into the container last, after its final use here.
            place(*marker, info->getPanoCoord() + directionOf(data) * kMarkerDistance);
            _panoramaMarkers[info->getPanoId()].push_back(std::move(marker));
        }
        ++index;
        --zOrder;
    }
    // Emptied so that the next Current event doesn't build the same markers twice.
    _pendingMarkers.clear();
}

// True when the scene manager is ready, loads nothing, and its result names the panorama that the
// terrain shows. A non-null result implies a non-null scenes, so the later calls through it need
// no test of their own.
bool VialookMarkerManager::_showsSettledResult() const {
    const auto scenes = VialookSceneManager::Get(_engine, _view);
    const auto result = scenes ? scenes->getResultData() : nullptr;
    const auto terrain = scene::terrain::PanoramaSphereTerrain::Of(*_view);
    return result && terrain && scenes->isReady() && !scenes->isLoading() &&
           terrain->getPanoramaId() == result->getPanoId();
}

void VialookMarkerManager::_showGuis() {
    const auto terrain = scene::terrain::PanoramaSphereTerrain::Of(*_view);
    const auto info = terrain ? terrain->getCurrentPanoramaInfo() : nullptr;
    if (!info) return;
    for (const auto& [position, marker] : _positionMarkers) {
        // Fixed markers go by distance alone, whether the panorama is past or not; one at exactly
        // kMarkerDistance is hidden.
        showOrHide(*marker, (position - info->getPanoCoord()).length() < kMarkerDistance);
    }
    const auto scenes = VialookSceneManager::Get(_engine, _view);
    const auto result = scenes ? scenes->getResultData() : nullptr;
    for (const auto& [id, markers] : _panoramaMarkers) {
        // Outside a past panorama the id isn't compared. In one, markers show just if they were
        // built for the panorama of the current result, and without a result they stay hidden. The
        // map holds at most one id, as a batch is built for one panorama after the last batch was
        // removed.
        const bool show = !_pastPanoramaShown || (result && id == result->getPanoId());
        for (const auto& marker : markers)
            showOrHide(*marker, show);
    }
}

void VialookMarkerManager::_hideGuis() {
    for (const auto& [position, marker] : _positionMarkers)
        marker->hide();
    for (const auto& [id, markers] : _panoramaMarkers) {
        for (const auto& marker : markers)
            marker->hide();
    }
}

// Releases each marker explicitly before the containers drop their pointers. Data still waiting is
// untouched, so callers clear it themselves.
void VialookMarkerManager::_removeGuis() {
    for (const auto& [position, marker] : _positionMarkers)
        marker->release();
    for (const auto& [id, markers] : _panoramaMarkers) {
        for (const auto& marker : markers)
            marker->release();
    }
    _positionMarkers.clear();
    _panoramaMarkers.clear();
}

}  // namespace zarvo::app::api
