#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/panorama/content/data/PanoramaMarkerData.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::app::api::gui {
class VialookMarkerGui;
}

namespace zarvo::app::api {

/// Pins the markers of the host's last panorama request in the panorama view: direction markers
/// around the panorama that the request showed, position markers at their map points. It makes
/// them when the requested panorama is on the sphere, shows them when each move has finished and
/// keeps them until the next request. Markers are display only. Owned by the view's manager
/// registry; engine thread only.
class VialookMarkerManager final : public ApiManager<VialookMarkerManager> {
public:
    static constexpr char _Name[] = "vialook_marker_manager";
    static constexpr const char* kPinImage = "svc/images/symbols/vialook_search_ico_pin_map.png";
    static constexpr int kLayerZOrder = 11000;
    /// Of the first marker; each next one lies one lower.
    static constexpr int kFirstZOrder = 20000;
    /// How far from the panorama a direction marker stands, and how near to the panorama shown a
    /// position marker must stand to be shown, in metres.
    static constexpr double kMarkerDistance = 100;

    using Marker = std::shared_ptr<gui::VialookMarkerGui>;
    using PositionMarkers = std::vector<std::pair<Vector3d, Marker>>;
    using PanoramaMarkers = std::unordered_map<std::string, std::vector<Marker>>;

    VialookMarkerManager(IAppEngine* engine, view::IRenderView* view);
    ~VialookMarkerManager() override;

    /// The markers of a new request, in place of the previous ones, which go at once. They are
    /// made when the next current panorama is shown.
    void addMarkerData(std::vector<content::data::PanoramaMarkerData> markers);

    void onPanoramaUpdate(const base::event::Event& event);
    void preDraw(const base::event::Event& event);
    /// Markers do nothing when tapped.
    void onClick(const base::event::Event& event);

    [[nodiscard]] const PositionMarkers& getPositionMarkers() const { return _positionMarkers; }
    /// The direction markers, by the panorama they stand around.
    [[nodiscard]] const PanoramaMarkers& getPanoramaMarkers() const { return _panoramaMarkers; }

private:
    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    void _createGuis();
    void _showGuis();
    void _hideGuis();
    void _removeGuis();
    /// Whether the sphere shows the current result, with no move or load under way.
    [[nodiscard]] bool _showsSettledResult() const;

    PositionMarkers _positionMarkers;
    PanoramaMarkers _panoramaMarkers;
    std::vector<content::data::PanoramaMarkerData> _pendingMarkers;
    std::shared_ptr<scene::layer::ILayer> _layer;
    std::shared_ptr<base::event::EventListener> _preDrawHandler;
    std::shared_ptr<base::event::EventListener> _panoramaUpdateHandler;
    std::shared_ptr<base::event::EventListener> _clickHandler;
    /// Whether the last panorama put on the sphere was an earlier one of the current result.
    bool _pastPanoramaShown = false;
};

}  // namespace zarvo::app::api
