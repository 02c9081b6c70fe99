/*
 * Turns the host's requests into loads, the loaded records into a switch of the panorama sphere,
 * and each step into events. A request with an id loads that panorama; one without searches around
 * the place and loads the first hit; an empty answer widens the search once. A result starts a
 * move: _switchTo asks the terrain for the panorama, _onTerrainUpdate hears that it is there, and
 * _onPreUpdate finishes once a preview exists or time runs out. _ready is false throughout a move,
 * and requests made then are refused. setUri must come before the first request.
 */
#include "zarvo/panorama/app/api/VialookSceneManager.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/PanoramaRequestOutcome.h"
#include "zarvo/app/config/uri/RequestUri.h"
#include "zarvo/base/io/PercentEncoding.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/math/coords/GeoCoords2.h"
#include "zarvo/panorama/Angles.h"
#include "zarvo/panorama/app/api/DepthMapManager.h"
#include "zarvo/panorama/app/api/PanoramaOverlays.h"
#include "zarvo/panorama/app/api/VialookMarkerManager.h"
#include "zarvo/panorama/app/api/VialookMinimapCameraSyncManager.h"
#include "zarvo/panorama/content/data/VialookResult.h"
#include "zarvo/panorama/content/factory/PanoramaReaderFactory.h"
#include "zarvo/panorama/content/reader/VialookDocumentReaders.h"
#include "zarvo/panorama/scene/PanoramaInfo.h"
#include "zarvo/panorama/scene/layer/PanoramaLayers.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileSystem.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

using base::io::Uri;
using common::StringUtils;
using content::data::PanoramaResultCode;
using content::data::VialookPast;
using content::data::VialookRangeSearchResult;
using content::data::VialookResult;
using event::PanoramaEventType;
using scene::layer::PanoramaSphereMaskingLayer;
using scene::layer::PanoramaSpherePreviewLayer;
using scene::layer::PanoramaSphereTileLayer;
using scene::panorama::PanoramaInfo;
using scene::terrain::PanoramaSphereTerrain;

constexpr const char* kFixedQuery = "INPUT=wtm&SERVICE=app";
// Stands in when no address is configured. The top-level name .invalid is reserved and does not
// resolve, so such a load ends in the ordinary failure path instead of needing one of its own.
constexpr const char* kNowhere = "https://vialook.zarvo.invalid/0/0/0.jpg";
constexpr const char* kPreviewLayer = "preview";
constexpr const char* kTileLayer = "tile";
constexpr const char* kMaskLayer = "mask";
/// What the host's search coordinates are multiplied by before they are sent.
constexpr double kSearchScale = 2.5;
// Reported when a record claims success but is not of the class that the search reader should
// deliver.
constexpr std::uint32_t kUnknownClass = 6;

bool isPanoramaId(const std::string& id) {
    return !id.empty() && id != INVALID_PANOID;
}

/// The readers leave out places past 32 bits; the host's own stay at the end of the range.
std::string numberText(double value) {
    // A value past the range is clamped, not wrapped: 3000000000 is sent as 2147483647.
    return StringUtils::ToString(math::saturatingCast<std::int32_t>(value));
}

std::string positionQuery(const Vector2d& position, int radius) {
    return std::string("PX=") + numberText(position.x) + Uri::_Ampersand +
           "PY=" + numberText(position.y) + Uri::_Ampersand +
           "RAD=" + StringUtils::ToString(radius);
}

// Takes Web Mercator (EPSG:3857) coordinates and drops the height. Converting a place twice would
// put it somewhere else, so the private load methods use Position5181 for places already
// converted.
Vector2d to5181(const Vector3d& position) {
    math::coords::GeoCoords2 place;
    place.from3857({position.x, position.y});
    return place.to5181();
}

// Null, or an object that is no panorama record, counts as NoData, so callers can pass on whatever
// was delivered without checking it first.
std::uint32_t codeOf(const std::shared_ptr<base::object::IObject>& object) {
    const auto record = std::dynamic_pointer_cast<content::data::IPanoramaResult>(object);
    return static_cast<std::uint32_t>(record ? record->getErrorCode() : PanoramaResultCode::NoData);
}

bool isCode(const std::shared_ptr<base::object::IObject>& object, PanoramaResultCode code) {
    return codeOf(object) == static_cast<std::uint32_t>(code);
}

/// Without the application's credential, which a request may carry.
std::string uriText(const base::io::Uri& uri) {
    return uri.getTextForLog();
}

template <class Layer>
std::shared_ptr<Layer> layerOf(const view::IRenderView& view, const char* name) {
    // Null both when the layer is missing and when it is of another class; callers must check.
    return std::dynamic_pointer_cast<Layer>(view.getSceneManager()->getLayer(name));
}

}  // namespace

VialookUriFunc VialookSceneManager::_getRequestUriFunc(
    std::shared_ptr<const config::uri::RequestUriFuncData> data) {
    // The function shares ownership of the address data, so it stays usable after the RequestUri
    // it came from is gone. The page size is ignored, as one panorama is asked for.
    return [data = std::move(data)](const std::string& id, const Vector2d& position, int radius,
                                    int) -> base::io::Uri {
        if (!data || data->uris.empty()) return kNowhere;
        // The id comes from the host or the server; it must stay one segment of the path.
        return data->uris.front() + base::io::EncodePathSegment(id) + Uri::_Param +
               positionQuery(position, radius) + Uri::_Ampersand + kFixedQuery;
    };
}

VialookUriFunc VialookSceneManager::_getSearchUriFunc(
    std::shared_ptr<const config::uri::RequestUriFuncData> data) {
    // The id parameter is ignored here: a search goes by place, radius and page size alone, so
    // callers may pass an empty or invalid id.
    return [data = std::move(data)](const std::string&, const Vector2d& position, int radius,
                                    int pageSize) -> base::io::Uri {
        if (!data || data->uris.empty()) return kNowhere;
        return data->uris.front() + Uri::_Param + Uri::_Ampersand +
               positionQuery(position, radius) + Uri::_Ampersand +
               "PAGE_SIZE=" + StringUtils::ToString(pageSize) + Uri::_Ampersand + kFixedQuery;
    };
}

VialookSceneManager::VialookSceneManager(IAppEngine* engine, view::IRenderView* view)
    : ApiManager(engine, view) {}

VialookSceneManager::~VialookSceneManager() = default;

void VialookSceneManager::_doInitialize() {
    using content::factory::PanoramaReaderFactory;
    // Each load names its reader by content type, so both readers must be registered before the
    // first request. _doRelease removes them again and relies on their having been created here.
    _requestReader = PanoramaReaderFactory::CreateVialookDocumentTypeReader(*_view);
    _rangeSearchReader = PanoramaReaderFactory::CreateVialookRangeSearchDocumentTypeReader(*_view);
    _view->getContentManager()->addTypeReader(_requestReader);
    _view->getContentManager()->addTypeReader(_rangeSearchReader);
}

void VialookSceneManager::_doRelease() {
    // The completions point at this manager.
    if (const auto load = std::exchange(_pendingRequest, nullptr)) load->cancel();
    if (const auto load = std::exchange(_pendingSearch, nullptr)) load->cancel();
    _preUpdateListener = {};
    _terrainUpdateListener = {};
    _view->getContentManager()->removeTypeReader(_requestReader->getContentType());
    _view->getContentManager()->removeTypeReader(_rangeSearchReader->getContentType());
}

void VialookSceneManager::_doEnable() {
    _preUpdateListener =
        _engine->subscribe(EngineEvent::Update, this, &VialookSceneManager::_onPreUpdate);
    // The terrain is looked up only at this point; it must exist by now for its changes to be
    // heard.
    if (const auto terrain = PanoramaSphereTerrain::Of(*_view)) {
        _terrainUpdateListener =
            terrain->subscribe(scene::terrain::PanoramaTerrainEvent::PanoramaChanged, this,
                               &VialookSceneManager::_onTerrainUpdate);
        // A move that was under way goes on; its terrain may have switched while this was off.
        if (!_ready && !_finishingMove && !_switchingTo.empty() &&
            terrain->getPanoramaId() == _switchingTo) {
            _onTerrainUpdate(
                {terrain.get(), scene::terrain::PanoramaTerrainEvent::PanoramaChanged});
        }
    }
    // Only the first enable opens the manager for requests. Doing so each time would let a new
    // request in while a move interrupted by a disable is still under way.
    if (!std::exchange(_everEnabled, true)) {
        _ready = true;
        _finishingMove = false;
    }
}

void VialookSceneManager::_doDisable() {
    // Loads in flight are not cancelled, and _ready and _switchingTo keep their values, so that
    // _doEnable can pick up a move where it stopped.
    _preUpdateListener = {};
    _terrainUpdateListener = {};
}

void VialookSceneManager::setUri(const config::uri::RequestUri& requestUri,
                                 const config::uri::RequestUri& searchUri) {
    _requestUriFunc = _getRequestUriFunc(requestUri.getRequestUriFuncData());
    _searchUriFunc = _getSearchUriFunc(searchUri.getRequestUriFuncData());
}

void VialookSceneManager::setSearchRange(int defaultRange, int extendedRange) {
    _defaultSearchRange = defaultRange;
    _extendedSearchRange = extendedRange;
}

bool VialookSceneManager::_check() const {
    // Reports through the log alone; whether the host also gets an event is up to the caller.
    if (!_requestUriFunc) {
        common::log2Info(common::kCoreTag, "Request uri not set.");
        return false;
    }
    if (!_ready) {
        common::log2Info(common::kCoreTag, "Vialook is moving. The request is ignored.");
        return false;
    }
    return true;
}

void VialookSceneManager::requestVialook(const std::string& panoramaId, const Vector3d& position,
                                         std::vector<content::data::PanoramaMarkerData> markers,
                                         const VialookLookAt& lookAt) {
    // Tested before the markers and the look are touched, since both belong to the request that
    // was accepted last.
    if (!_check() || _refuseWhileLoading()) {
        // The request under way keeps its own markers and look; this one is told it was refused
        // once that one has been answered.
        ++_unansweredRefusals;
        return;
    }
    if (const auto markerManager = VialookMarkerManager::Get(_engine, _view)) {
        markerManager->addMarkerData(std::move(markers));
    }
    // Markers and look are stored before the load starts, so they are in place whenever its
    // completion runs. The look is used up later, in _reposition.
    _lookAt = lookAt;
    _load(panoramaId, position);
}

void VialookSceneManager::requestNextVialook(const std::string& panoramaId,
                                             const Vector3d& position) {
    // Unlike requestVialook, this leaves markers and look alone, and a refusal is not counted, so
    // the host gets no event for it.
    if (!_check()) return;
    _load(panoramaId, position);
}

bool VialookSceneManager::_refuseWhileLoading() const {
    if (!isLoading()) return false;
    // A refusal has a side effect: it also stops the depth map download in progress.
    if (const auto depthMaps = DepthMapManager::Get(_engine, _view)) depthMaps->cancelDownload();
    common::log2Info(common::kCoreTag, "Previous vialook info request exist.");
    return true;
}

void VialookSceneManager::_answerRefusals() {
    // Waits until neither a move nor a load is under way, so that the answer to the accepted
    // request comes first.
    if (_unansweredRefusals == 0 || !_ready || isLoading()) return;
    // The counter is zeroed before the first event. A handler that makes another refused request
    // raises it from 0 to 1, and that one is answered in a later pass instead of lengthening this
    // loop. Three refusals give three events.
    for (auto count = std::exchange(_unansweredRefusals, 0); count > 0; --count) {
        _fireEvent(PanoramaEventType::RequestResult,
                   static_cast<std::uint32_t>(PanoramaRequestOutcome::InvalidRequest));
    }
}

void VialookSceneManager::_load(const std::string& panoramaId, const Vector3d& position) {
    // Checked here as well because requestNextVialook comes straight to this method.
    if (_refuseWhileLoading()) return;
    if (const auto depthMaps = DepthMapManager::Get(_engine, _view)) depthMaps->cancelDownload();
    const Position5181 place = to5181(position);
    // Nothing is written to the disk cache, but a repeated request may be answered from memory.
    // Such a record skips the reader, which is why completions judge the record itself.
    content::LoadingOption option{.priority = base::invoke::Priority::High,
                                  .diskCacheType = base::cache::DiskCacheType::None,
                                  .useMemoryCache = true};
    // With a usable id the panorama is loaded directly; an empty or invalid one falls through to
    // the search by place below.
    if (isPanoramaId(panoramaId)) {
        option.contentType = _requestReader->getContentType();
        option.uri = _requestUriFunc(panoramaId, place, _defaultSearchRange, 1);
        _pendingRequest = _view->getContentManager()->load(
            option, onRequestResultLoadingDoneCallback(option.uri, place, panoramaId));
        return;
    }
    option.contentType = _rangeSearchReader->getContentType();
    // One entry is enough, because _loadFirstEntry looks at the first hit only.
    option.uri = _searchUriFunc(panoramaId, place, _defaultSearchRange, 1);
    _pendingSearch = _view->getContentManager()->load(
        option, onRangeSearchResultJsonLoadingDoneCallback(option.uri, place));
}

void VialookSceneManager::_retryLargerArea(const Position5181& position) {
    if (const auto depthMaps = DepthMapManager::Get(_engine, _view)) depthMaps->cancelDownload();
    // Stays set while the hit of the widened search is loaded. If panorama A is empty, the search
    // finds B and B is empty too, _onRequestLoaded sees the flag and reports the failure instead
    // of searching again without end.
    _retried = true;
    const content::LoadingOption option{
        .uri = _searchUriFunc(INVALID_PANOID, position, _extendedSearchRange, 1),
        .contentType = _rangeSearchReader->getContentType(),
        .priority = base::invoke::Priority::High,
        .useMemoryCache = true,
    };
    _pendingSearch =
        _view->getContentManager()->load(option, onRetryResultJsonLoadingDoneCallback(option.uri));
}

// The completions point at this manager; _doRelease cancels the loads in flight, so none is called
// after it.
content::LoadCallback VialookSceneManager::onRequestResultLoadingDoneCallback(
    const Uri& uri, const Position5181& position, const std::string& panoramaId) {
    // Address, position and id are captured by value: the references passed in may be gone when
    // the load completes.
    return [this, uri, position, panoramaId](const std::shared_ptr<IObject>& object) {
        _onRequestLoaded(object, uri, position, panoramaId);
    };
}

content::LoadCallback VialookSceneManager::onRangeSearchResultJsonLoadingDoneCallback(
    const Uri& uri, const Position5181& position) {
    return [this, uri, position](const std::shared_ptr<IObject>& object) {
        _onRangeSearchLoaded(object, uri, position, false);
    };
}

content::LoadCallback VialookSceneManager::onRetryResultJsonLoadingDoneCallback(const Uri& uri) {
    // A widened search is never widened again, so it needs no position.
    return [this, uri](const std::shared_ptr<IObject>& object) {
        _onRangeSearchLoaded(object, uri, {}, true);
    };
}

// For searches made by the host itself: the hits are handed over in an event, and no panorama is
// loaded from them.
content::LoadCallback VialookSceneManager::onSearchResultJsonLoadingDoneCallback(const Uri& uri) {
    return [this, uri](const std::shared_ptr<IObject>& object) { _onSearchLoaded(object, uri); };
}

// Captures nothing, so unlike the other completions it may run after the manager is gone.
content::LoadCallback VialookSceneManager::onPreviewPrefetchingDoneCallback(const Uri&) {
    // A prefetch only warms the caches: whatever arrives is dropped.
    return [](const std::shared_ptr<IObject>&) {};
}

// A record from the memory cache never passes through the reader, so the outcome is read from the
// delivered record, not from the reader's last result code.
void VialookSceneManager::_onRequestLoaded(const std::shared_ptr<IObject>& object,
                                           const base::io::Uri& uri, const Position5181& position,
                                           const std::string& panoramaId) {
    // Dropped before any event is fired, so that a handler can make a new request without being
    // refused because of this finished one.
    _pendingRequest.reset();
    const auto result = std::dynamic_pointer_cast<VialookResult>(object);
    if (result && isCode(object, PanoramaResultCode::Success)) {
        _retried = false;
        // Must be stored before the event, because _fireEvent attaches _resultData to a successful
        // RequestResult.
        _resultData = result;
        common::log2Debug(common::kCoreTag, "Vialook json[%s] parsing success.",
                          result->getPanoId().c_str());
        // The answer to the request goes out before the move starts, since _handleResultData may
        // at once fire a PanoramaChanged event of its own.
        _fireEvent(PanoramaEventType::RequestResult, 0);
        (void)_handleResultData(_resultData);
        return;
    }
    if (isCode(object, PanoramaResultCode::Empty) && !_retried) {
        // The host asked for one panorama and will be shown another, if any.
        common::log2Warn(common::kCoreTag,
                         "there is no panorama %s; the one nearest its place within %d m is asked "
                         "for instead",
                         common::LogText(panoramaId).c_str(), _extendedSearchRange);
        common::log2Error(common::kCoreTag, "empty doc: %s", common::LogText(uriText(uri)).c_str());
        _retryLargerArea(position);
        return;
    }
    common::log2Error(common::kCoreTag, "doc loading failed: %s",
                      common::LogText(uriText(uri)).c_str());
    // The chain of request and widened search ends here, so the next request may widen its search
    // again.
    _retried = false;
    _fireEvent(PanoramaEventType::RequestResult, codeOf(object));
}

void VialookSceneManager::_onRangeSearchLoaded(const std::shared_ptr<IObject>& object,
                                               const base::io::Uri& uri,
                                               const Position5181& position, bool isRetry) {
    // Has to precede _loadFirstEntry: the _load in it refuses while isLoading() holds.
    _pendingSearch.reset();
    if (isCode(object, PanoramaResultCode::Success)) {
        const auto result = std::dynamic_pointer_cast<VialookRangeSearchResult>(object);
        if (!result) {
            common::log2Error(common::kCoreTag, "unknown logic error: %s",
                              common::LogText(uriText(uri)).c_str());
            _retried = false;
            _fireEvent(PanoramaEventType::RequestResult, kUnknownClass);
        } else if (!_loadFirstEntry(*result)) {
            // A successful answer without a usable first entry is reported as Empty straight away;
            // it does not lead to a widened search.
            _tellNothingWithin(isRetry ? _extendedSearchRange : _defaultSearchRange);
            common::log2Error(common::kCoreTag, "empty doc: %s",
                              common::LogText(uriText(uri)).c_str());
            _retried = false;
            _fireEvent(PanoramaEventType::RequestResult,
                       static_cast<std::uint32_t>(PanoramaResultCode::Empty));
        }
        // After a hit _retried keeps its value, because the load just started still belongs to the
        // same request.
        return;
    }
    const bool empty = isCode(object, PanoramaResultCode::Empty);
    // Only an empty answer is worth a larger radius. Other errors are reported at once, and so is
    // an empty answer that already comes from the wider search.
    if (empty && !isRetry && !_retried) {
        common::log2Info(common::kCoreTag,
                         "there is no panorama within %d m of the place asked for; it is looked "
                         "for within %d m",
                         _defaultSearchRange, _extendedSearchRange);
        common::log2Error(common::kCoreTag, "Retry range search");
        _retryLargerArea(position);
        return;
    }
    if (empty) _tellNothingWithin(isRetry ? _extendedSearchRange : _defaultSearchRange);
    common::log2Error(common::kCoreTag, empty ? "empty doc: %s" : "doc loading error: %s",
                      common::LogText(uriText(uri)).c_str());
    _retried = false;
    _fireEvent(PanoramaEventType::RequestResult, codeOf(object));
}

void VialookSceneManager::_tellNothingWithin(int range) {
    common::log2Info(common::kCoreTag,
                     "there is no panorama within %d m of the place asked for; the host hears "
                     "that there is none, and the view keeps what it shows",
                     range);
}

bool VialookSceneManager::_loadFirstEntry(const VialookRangeSearchResult& result) {
    if (result.getCount() == 0) return false;
    const auto& entry = result.getResult(0);
    // An entry without an id would only start another search.
    if (!entry || !isPanoramaId(entry->getPanoId())) return false;
    // _load converts from EPSG:3857, so the entry's position has to be in that system, like the
    // host's own.
    _load(entry->getPanoId(), entry->getPosition());
    return true;
}

void VialookSceneManager::searchVialook(const Vector3d& position, int radius, int pageSize) {
    if (!_searchUriFunc) {
        common::log2Info(common::kCoreTag, "Search uri not set.");
        return;
    }
    // Only the place is scaled, after the conversion: a converted x of 200000 is sent as 500000,
    // while the radius goes out as given.
    const Position5181 place = to5181(position) * kSearchScale;
    const content::LoadingOption option{
        .uri = _searchUriFunc("", place, radius, pageSize),
        .contentType = _rangeSearchReader->getContentType(),
        .priority = base::invoke::Priority::Normal,
        .useMemoryCache = true,
    };
    // A new search replaces the one under way instead of being refused, and the replaced one gets
    // no event. _ready is not consulted, so the host can search during a move.
    if (const auto previous = std::exchange(_pendingSearch, nullptr)) {
        previous->cancel();
        // It may have been a request's widened search, which ends here unanswered.
        _retried = false;
        common::log2Info(common::kCoreTag, "Previous vialook search cancelled.");
    }
    _pendingSearch =
        _view->getContentManager()->load(option, onSearchResultJsonLoadingDoneCallback(option.uri));
}

void VialookSceneManager::_onSearchLoaded(const std::shared_ptr<IObject>& object,
                                          const base::io::Uri& uri) {
    _pendingSearch.reset();
    // Null is caught first. codeOf then reports NoData for it, so the event carries a code in
    // every case.
    if (!object || object == _rangeSearchReader->getNullData() ||
        (!isCode(object, PanoramaResultCode::Success) &&
         !isCode(object, PanoramaResultCode::Empty))) {
        common::log2Error(common::kCoreTag, "doc loading error: %s",
                          common::LogText(uriText(uri)).c_str());
        _fireEvent(PanoramaEventType::SearchResult, codeOf(object));
        return;
    }
    if (object == _rangeSearchReader->getEmptyData() || isCode(object, PanoramaResultCode::Empty)) {
        common::log2Error(common::kCoreTag, "empty doc: %s", common::LogText(uriText(uri)).c_str());
        _fireEvent(PanoramaEventType::SearchResult,
                   static_cast<std::uint32_t>(PanoramaResultCode::Empty));
        return;
    }
    const auto result = std::dynamic_pointer_cast<VialookRangeSearchResult>(object);
    if (!result) {
        common::log2Error(common::kCoreTag, "unknown logic error: %s",
                          common::LogText(uriText(uri)).c_str());
        _fireEvent(PanoramaEventType::SearchResult, kUnknownClass);
        return;
    }
    // Kept apart from _resultData, so a search does not disturb the panorama shown or the list
    // that moveTo chooses from.
    _searchResult = result;
    common::log2Debug(common::kCoreTag, "Search result json parsing success.");
    _fireEvent(PanoramaEventType::SearchResult, 0, _searchResult);
}

void VialookSceneManager::moveTo(std::uint32_t index) {
    const auto refuse = [this](ChangeCode code) {
        _fireEvent(PanoramaEventType::PanoramaChanged, static_cast<std::uint32_t>(code));
    };
    // The order matters: _refuseWhileLoading, which stops the depth map download, is not called
    // while a move is under way.
    if (!_ready || _refuseWhileLoading()) {
        if (!_ready)
            common::log2Info(common::kCoreTag, "Vialook is moving. The request is ignored.");
        // Answered once the move or the request under way has been, so that the host hears of its
        // requests in the order it made them.
        ++_unansweredRefusals;
        return;
    }
    if (!_resultData) {
        refuse(ChangeCode::NoSuchEntry);
        return;
    }
    const auto pasts = _resultData->getPastStreets();
    // Index 0 is the result itself and past streets count from 1. With three of them, index 3 is
    // pasts[2] and index 4 is refused.
    if (index > pasts.size()) {
        refuse(ChangeCode::NoSuchEntry);
        return;
    }
    if (index == 0) {
        (void)_handleResultData(_resultData);
    } else if (const auto& past = pasts[index - 1]) {
        (void)_handlePastData(past);
    } else {
        refuse(ChangeCode::NoSuchEntry);
    }
}

bool VialookSceneManager::_handleResultData(const std::shared_ptr<VialookResult>& result) {
    const auto terrain = PanoramaSphereTerrain::Of(*_view);
    // Returns false without an event when there is no sphere to show the panorama on. _switchTo
    // relies on this check and uses the terrain unchecked.
    if (!terrain || !terrain->getPanoramaSphere()) return false;
    // The sphere already shows this panorama, so there is nothing to switch; the host hears
    // Refused and _ready stays true.
    if (terrain->getPanoramaId() == result->getPanoId()) {
        _fireEvent(PanoramaEventType::PanoramaChanged,
                   static_cast<std::uint32_t>(ChangeCode::Refused));
        return false;
    }
    if (const auto depthMaps = DepthMapManager::Get(_engine, _view)) {
        depthMaps->downloadDepthMap(result->getImagePath(), result->getPanoId());
    }
    auto info = std::make_shared<PanoramaInfo>();
    const auto& current = terrain->getCurrentPanoramaInfo();
    // The new sphere is first laid out around the panorama still shown, where the camera stands,
    // and _reposition moves it at the end. From (100, 0) to (110, 0), the nodes stay at (100, 0)
    // until then. Without a current panorama it starts at its own place.
    info->setNodeCoord(current ? current->getPanoCoord() : result->getPosition());
    info->setPanoId(result->getPanoId());
    info->setPanoCoord(result->getPosition());
    info->setImagePath(result->getImagePath());
    info->setShotTool(result->getShotTool());
    return _switchTo(info, result->getAngle());
}

bool VialookSceneManager::_handlePastData(const std::shared_ptr<VialookPast>& past) {
    const auto terrain = PanoramaSphereTerrain::Of(*_view);
    if (!terrain || !terrain->getPanoramaSphere()) return false;
    common::log2Debug(common::kCoreTag, "==PastData pano ID : %s", past->getPanoId().c_str());
    if (terrain->getPanoramaId() == past->getPanoId()) {
        _fireEvent(PanoramaEventType::PanoramaChanged,
                   static_cast<std::uint32_t>(ChangeCode::Refused));
        return false;
    }
    // An earlier panorama gets neither a depth map download nor a shot tool here; _onPreUpdate
    // turns the mask opaque only for a panorama with a shot tool.
    auto info = std::make_shared<PanoramaInfo>();
    const auto& current = terrain->getCurrentPanoramaInfo();
    info->setPanoId(past->getPanoId());
    info->setPanoCoord(past->getPosition());
    info->setNodeCoord(current ? current->getPanoCoord() : past->getPosition());
    info->setImagePath(past->getImagePath());
    return _switchTo(info, past->getAngle());
}

bool VialookSceneManager::_switchTo(const std::shared_ptr<PanoramaInfo>& info, double angle) {
    const auto terrain = PanoramaSphereTerrain::Of(*_view);
    // Degrees become radians with the sign turned round: 90 gives about -1.571, which then goes
    // through AbsRadian.
    const auto north = static_cast<float>(-angle * std::numbers::pi / 180);
    // Stored under the new id before the terrain is asked to switch, so the angle is known when
    // the panorama arrives.
    terrain->getPanoramaSphere()->setNorthAngle(info->getPanoId(), panorama::AbsRadian(north));
    for (const char* name : {kPreviewLayer, kTileLayer}) {
        if (const auto& layer = _view->getSceneManager()->getLayer(name)) layer->reset();
    }
    // Written before the request because _onTerrainUpdate clears it; a change raised during the
    // call would otherwise leave an outdated id behind.
    _switchingTo = info->getPanoId();
    terrain->requestPanoramaUpdate(info);
    // Requests are refused from here until _onPreUpdate has finished the move or given it up.
    _ready = false;
    _engine->needDrawing();
    return true;
}

void VialookSceneManager::_fireEvent(PanoramaEventType type, std::uint32_t code,
                                     const std::shared_ptr<IObject>& payload) {
    const auto dispatcher = GetPanoramaEventDispatcher(*_engine, *_view);
    // Without a dispatcher the news is dropped; no caller learns of it.
    if (!dispatcher) return;

    event::VialookEvent news(dispatcher.get(), type, static_cast<std::int32_t>(code));
    // The result travels only with a successful answer to a request, so failures do not carry the
    // data of an earlier panorama.
    if (type == PanoramaEventType::RequestResult && code == 0 && _resultData) {
        news.setData(*_resultData);
    }
    if (payload) {
        dispatcher->dispatch(news, payload);
    } else {
        dispatcher->dispatch(news);
    }
}

void VialookSceneManager::_onTerrainUpdate(const Event&) {
    const auto terrain = PanoramaSphereTerrain::Of(*_view);
    if (!terrain) return;
    _switchingTo.clear();
    // Without a result, or with an id that differs from it, the panorama counts as a past one.
    const bool isCurrent = _resultData && terrain->getPanoramaId() == _resultData->getPanoId();
    _fireEvent(PanoramaEventType::PanoramaChanged,
               static_cast<std::uint32_t>(isCurrent ? ChangeCode::Current : ChangeCode::Past));
    if (const auto tiles = layerOf<PanoramaSphereTileLayer>(*_view, kTileLayer)) tiles->moveSpot();
    // Makes the mask transparent for the change; _onPreUpdate makes it opaque again if the
    // panorama has a shot tool.
    _setMaskColor(0);
    _finishingMove = true;
    // Starts the time limit of the wait for a preview, counted from the arrival of the panorama
    // and not from the request.
    _moveTimer.start();
    if (const auto minimap = VialookMinimapCameraSyncManager::Get(_engine, _view)) {
        minimap->setSceneLoaded(true);
    }
}

void VialookSceneManager::_onPreUpdate(const Event&) {
    // Runs ahead of the move's end, when _ready is still false. Refusals collected during a move
    // are therefore answered in a later update, after MoveFinished.
    _answerRefusals();
    if (!_finishingMove) return;
    const auto terrain = PanoramaSphereTerrain::Of(*_view);
    const auto preview = layerOf<PanoramaSpherePreviewLayer>(*_view, kPreviewLayer);
    const auto& info = terrain ? terrain->getCurrentPanoramaInfo() : nullptr;
    // With no panorama to finish, the move is given up without MoveFinished; leaving _ready false
    // would block further requests.
    if (!info) {
        _finishingMove = false;
        _ready = true;
        return;
    }
    const double elapsed = std::max(1.0, static_cast<double>(_moveTimer.getElapsedTime()));
    // Waits for the first preview shape of this panorama, so that the old picture is not removed
    // before there is a new one. Without a preview layer the wait lasts the full kMoveTimeout.
    const bool waiting =
        elapsed < kMoveTimeout && (!preview || preview->getShapes(info->getPanoId()).empty());
    if (!waiting) {
        _finishingMove = false;
        if (const auto tiles = layerOf<PanoramaSphereTileLayer>(*_view, kTileLayer)) {
            tiles->removePrevShapes();
        }
        _reposition(info->getPanoCoord());
        if (info->getShotTool()) _setMaskColor(1);
        // Set before the event, so a handler of MoveFinished can start the next move at once.
        _ready = true;
        _fireEvent(PanoramaEventType::PanoramaChanged,
                   static_cast<std::uint32_t>(ChangeCode::MoveFinished));
    }
    // Asked for while still waiting too, because the wait is checked again only in this method.
    _engine->needDrawing();
}

void VialookSceneManager::_reposition(const Vector3d& position) {
    const auto terrain = PanoramaSphereTerrain::Of(*_view);
    // The node coordinate comes first, as the tile system corrects its nodes next. The caller has
    // made sure that the terrain and its panorama info exist.
    terrain->getCurrentPanoramaInfo()->setNodeCoord(position);
    if (const auto& tiles = terrain->getSphereTileSystem()) tiles->correctNodePositions();

    auto& camera = *_view->getSceneManager()->getCamera();
    camera.setPosition(position);
    std::optional<float> yaw;
    // At zero the camera looks straight down, so a quarter turn about x brings the view level,
    // facing +y.
    float pitch = std::numbers::pi_v<float> / 2;
    if (_lookAt.type == VialookLookAt::Type::Position) {
        const Vector3d towards = _lookAt.position - position;
        float angle = static_cast<float>(towards.radianBetween({0, 1, 0}));
        // The angle to +y lies between 0 and pi and does not tell the side. Yaw runs
        // counter-clockwise, so due west keeps pi / 2 and due east becomes 3 * pi / 2.
        if (towards.x > 0)
            angle = panorama::AbsRadian(static_cast<float>(2 * std::numbers::pi - angle));
        yaw = panorama::AbsRadian(angle);
    } else if (_lookAt.type == VialookLookAt::Type::PanTilt) {
        // Pan runs clockwise, against the yaw: 0.5 becomes 2 * pi - 0.5, about 5.783. A positive
        // tilt looks down: 0.2 gives a pitch of about 1.371, below the level 1.571.
        yaw = panorama::AbsRadian(static_cast<float>(2 * std::numbers::pi - _lookAt.pan));
        pitch = std::numbers::pi_v<float> / 2 - _lookAt.tilt;
    }
    // Without a requested look the camera keeps its orientation, so a plain step to the next
    // panorama goes on facing the same way.
    if (yaw) {
        // Both quaternions are built from half angles. In the product the tilt about x acts first
        // and the heading about z second; swapped, the view would roll sideways.
        const Quaterniond heading(0, 0, std::sin(*yaw / 2.0), std::cos(*yaw / 2.0));
        const Quaterniond tilt(std::sin(pitch / 2.0), 0, 0, std::cos(pitch / 2.0));
        camera.setOrientation(heading * tilt);
    }
    // The look serves one move. Left in place, it would also turn the camera on a later moveTo or
    // requestNextVialook.
    _lookAt.type = VialookLookAt::Type::None;
    camera.updateTransform();

    const std::string& id = terrain->getPanoramaId();
    if (const auto preview = layerOf<PanoramaSpherePreviewLayer>(*_view, kPreviewLayer)) {
        // Shapes already made were placed at the old node coordinate and have to follow the camera
        // to the new centre, or the picture would be seen off its middle.
        for (const auto& [node, shape] : preview->getShapes(id)) {
            shape->setPosition(position);
            shape->updateTransform();
        }
    }
    if (const auto tiles = layerOf<PanoramaSphereTileLayer>(*_view, kTileLayer)) {
        for (const auto& level : tiles->getCurrentShapes()) {
            for (const auto& [key, shape] : level) {
                shape->setPosition(position);
                shape->updateTransform();
            }
        }
    }
    if (const auto masks = layerOf<PanoramaSphereMaskingLayer>(*_view, kMaskLayer)) {
        const float north = terrain->getPanoramaSphere()->getNorthAngle(id);
        // The masks are reused from one panorama to the next, so besides the position they take
        // over the new id and north angle.
        const Quaterniond rotation = EulerAngled(0, 0, north).toQuaternion();
        const auto shapes = masks->getShapes();
        for (const auto& [key, shape] : shapes) {
            shape->setName(id);
            shape->setPosition(position);
            shape->setOrientation(rotation);
            shape->updateTransform();
        }
    }
    _engine->needDrawing();
}

void VialookSceneManager::_setMaskColor(float alpha) {
    const auto masks = layerOf<PanoramaSphereMaskingLayer>(*_view, kMaskLayer);
    if (!masks) return;
    const Vector4f color{0, 0, 0, alpha};
    const auto shapes = masks->getShapes();
    for (const auto& [key, shape] : shapes) {
        const auto& meshes = shape->getMeshes();
        // Shapes that have no mesh or renderable yet are passed over, as there is no material to
        // colour.
        if (meshes.empty() || meshes.front()->getRenderables().empty()) continue;
        // Black with the given alpha: 0 makes the mask invisible and 1 opaque. It goes to the
        // first renderable of the first mesh alone.
        meshes.front()->getRenderables().front()->getMaterial()->setParameter(
            graphics::material::MaterialType::DiffuseColor, color);
    }
}

}  // namespace zarvo::app::api
