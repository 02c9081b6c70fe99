#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/base/command/ICommand.h"
#include "zarvo/base/io/Uri.h"
#include "zarvo/base/toolkit/TimerT.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/panorama/app/event/PanoramaEvent.h"
#include "zarvo/panorama/content/data/PanoramaMarkerData.h"

namespace zarvo::content::data {
class VialookResult;
class VialookPast;
class VialookRangeSearchResult;
}  // namespace zarvo::content::data
namespace zarvo::content::reader {
class VialookDocumentTypeReader;
class VialookRangeSearchDocumentTypeReader;
}  // namespace zarvo::content::reader
namespace zarvo::app::config::uri {
class RequestUri;
struct RequestUriFuncData;
}  // namespace zarvo::app::config::uri
namespace zarvo::scene::panorama {
class PanoramaInfo;
}

namespace zarvo::app::api {

/// Where to look when the next move has finished.
struct VialookLookAt {
    enum class Type : std::uint32_t { None = 0, Position = 1, PanTilt = 2 };

    Type type = Type::None;
    /// For Type::Position: EPSG:3857 metres.
    Vector3d position{};
    /// For Type::PanTilt, in radians: clockwise from north, and positive below the horizon.
    float pan = 0;
    float tilt = 0;
};

/// Builds the address of a request, from the id, an EPSG:5181 position, a radius and a page size.
using VialookUriFunc = std::function<base::io::Uri(const std::string&, const Vector2d&, int, int)>;

/// Decides which panorama a panorama view shows: it loads the document of a panorama by id or by
/// position, switches the sphere terrain to it, finishes the move once the new preview is there,
/// and tells the host every outcome as a panorama event. Engine thread only; owned by the view's
/// manager registry.
class VialookSceneManager final : public ApiManager<VialookSceneManager> {
public:
    static constexpr char _Name[] = "vialook_scene_manager";
    /// The longest a move waits for the new preview.
    static constexpr double kMoveTimeout = 6000;  // ms
    static constexpr int kDefaultSearchRange = 100;
    static constexpr int kExtendedSearchRange = 400;

    /// The result codes of the panorama-changed event.
    enum class ChangeCode : std::uint32_t {
        Current = 0,
        Past = 1,
        NoSuchEntry = 2,
        Refused = 3,
        MoveFinished = 4,
    };

    VialookSceneManager(IAppEngine* engine, view::IRenderView* view);
    ~VialookSceneManager() override;

    /// The address of a request by id, and that of a search around a position, on the first
    /// template. Without a template, an address that loads nothing.
    [[nodiscard]] static VialookUriFunc _getRequestUriFunc(
        std::shared_ptr<const config::uri::RequestUriFuncData> data);
    [[nodiscard]] static VialookUriFunc _getSearchUriFunc(
        std::shared_ptr<const config::uri::RequestUriFuncData> data);

    void setUri(const config::uri::RequestUri& requestUri,
                const config::uri::RequestUri& searchUri);
    void setSearchRange(int defaultRange, int extendedRange);

    /// The host's request: by id, or around the position when the id is empty or "0". The markers
    /// and the look direction replace the previous ones. While another request or a move is under
    /// way, the request is refused and leaves both alone; the host hears of the refusal as an
    /// invalid request once the one under way has been answered.
    void requestVialook(const std::string& panoramaId, const Vector3d& position,
                        std::vector<content::data::PanoramaMarkerData> markers,
                        const VialookLookAt& lookAt);
    void requestVialook(const std::string& panoramaId, const Vector3d& position,
                        const VialookLookAt& lookAt) {
        requestVialook(panoramaId, position, {}, lookAt);
    }
    /// As requestVialook, keeping the markers and the look direction.
    void requestNextVialook(const std::string& panoramaId, const Vector3d& position);
    /// 0 is the current result, 1 to n its earlier panoramas, newest first. Refused, as a request
    /// is, while another request or a move is under way.
    void moveTo(std::uint32_t index);
    /// Tells the host what lies around the position; changes nothing shown.
    void searchVialook(const Vector3d& position, int radius, int pageSize);

    /// The result of the last request by id that was read; null at first.
    [[nodiscard]] std::shared_ptr<content::data::VialookResult> getResultData() const {
        return _resultData;
    }
    [[nodiscard]] std::shared_ptr<content::data::VialookRangeSearchResult> getSearchResult() const {
        return _searchResult;
    }
    /// Whether a request or a move may start.
    [[nodiscard]] bool isReady() const { return _ready; }
    /// Whether a document is being loaded for a request or a search.
    [[nodiscard]] bool isLoading() const { return _pendingRequest || _pendingSearch; }

    /// The completion of a load that only fills the caches with a panorama's preview: it drops
    /// what arrives and changes nothing.
    [[nodiscard]] content::LoadCallback onPreviewPrefetchingDoneCallback(const base::io::Uri& uri);

private:
    using Event = base::event::Event;
    using Position5181 = Vector2d;

    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    [[nodiscard]] bool _check() const;
    /// True, with the line that says so, while a document is being loaded.
    [[nodiscard]] bool _refuseWhileLoading() const;
    /// Tells the host of the requests refused while it was busy, once nothing is under way.
    void _answerRefusals();
    void _load(const std::string& panoramaId, const Vector3d& position);
    void _retryLargerArea(const Position5181& position);
    [[nodiscard]] bool _handleResultData(
        const std::shared_ptr<content::data::VialookResult>& result);
    [[nodiscard]] bool _handlePastData(const std::shared_ptr<content::data::VialookPast>& past);
    [[nodiscard]] bool _switchTo(const std::shared_ptr<scene::panorama::PanoramaInfo>& info,
                                 double angle);
    void _fireEvent(event::PanoramaEventType type, std::uint32_t code,
                    const std::shared_ptr<IObject>& payload = nullptr);

    // The completions of the document loads, each holding this manager and the load's address.
    [[nodiscard]] content::LoadCallback onRequestResultLoadingDoneCallback(
        const base::io::Uri& uri, const Position5181& position, const std::string& panoramaId);
    [[nodiscard]] content::LoadCallback onRangeSearchResultJsonLoadingDoneCallback(
        const base::io::Uri& uri, const Position5181& position);
    [[nodiscard]] content::LoadCallback onRetryResultJsonLoadingDoneCallback(
        const base::io::Uri& uri);
    [[nodiscard]] content::LoadCallback onSearchResultJsonLoadingDoneCallback(
        const base::io::Uri& uri);

    void _onRequestLoaded(const std::shared_ptr<IObject>& object, const base::io::Uri& uri,
                          const Position5181& position, const std::string& panoramaId);
    void _onRangeSearchLoaded(const std::shared_ptr<IObject>& object, const base::io::Uri& uri,
                              const Position5181& position, bool isRetry);
    void _onSearchLoaded(const std::shared_ptr<IObject>& object, const base::io::Uri& uri);
    /// The line that comes before the document's own when a search found nothing.
    static void _tellNothingWithin(int range);
    /// Loads entry 0 by id; false when the result has no usable entry.
    bool _loadFirstEntry(const content::data::VialookRangeSearchResult& result);

    void _onTerrainUpdate(const Event& event);
    void _onPreUpdate(const Event& event);
    void _reposition(const Vector3d& position);
    void _setMaskColor(float alpha);

    base::toolkit::Timer _moveTimer;
    bool _ready = false;
    bool _finishingMove = false;
    bool _everEnabled = false;
    /// The host's requests refused while another was under way, which it has not yet heard of.
    std::uint32_t _unansweredRefusals = 0;
    /// Whether the request under way has had its widened search.
    bool _retried = false;
    int _defaultSearchRange = kDefaultSearchRange;
    int _extendedSearchRange = kExtendedSearchRange;
    VialookLookAt _lookAt;
    /// The panorama handed to the terrain, until it shows it.
    std::string _switchingTo;

    std::shared_ptr<content::reader::VialookDocumentTypeReader> _requestReader;
    std::shared_ptr<content::reader::VialookRangeSearchDocumentTypeReader> _rangeSearchReader;
    std::shared_ptr<base::command::ICommand> _pendingRequest;
    std::shared_ptr<base::command::ICommand> _pendingSearch;
    std::shared_ptr<content::data::VialookResult> _resultData;
    std::shared_ptr<content::data::VialookRangeSearchResult> _searchResult;
    VialookUriFunc _requestUriFunc;
    VialookUriFunc _searchUriFunc;

    base::event::Subscription _preUpdateListener;
    base::event::Subscription _terrainUpdateListener;
};

}  // namespace zarvo::app::api
