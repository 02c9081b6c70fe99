#pragma once

#include <memory>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::app::api::gui {
class VialookRoadNameGui;
}
namespace zarvo::content::data {
class VialookResult;
}

namespace zarvo::app::api {

/// Shows the street names of the current panorama's neighbouring spots, one floating label in the
/// direction of each spot a little below the horizon. The labels are made when the sphere shows
/// the current result's panorama and appear when the move has finished. Owned by the view's
/// manager registry; engine thread only.
class VialookRoadNameGuiManager final : public ApiManager<VialookRoadNameGuiManager> {
public:
    static constexpr char _Name[] = "vialook_roadname_gui_manager";
    static constexpr int kLayerZOrder = 8000;
    /// Of the first label; each next one lies one lower.
    static constexpr int kFirstZOrder = 20000;
    /// How far out a label stands, and how far below the panorama for each unit out, in metres.
    static constexpr double kLabelDistance = 40;
    static constexpr double kLabelDrop = 0.3;

    using RoadName = std::shared_ptr<gui::VialookRoadNameGui>;

    VialookRoadNameGuiManager(IAppEngine* engine, view::IRenderView* view);
    ~VialookRoadNameGuiManager() override;

    void onPanoramaUpdate(const base::event::Event& event);
    void preDraw(const base::event::Event& event);

    /// In the order of the spots.
    [[nodiscard]] const std::vector<RoadName>& getRoadNameGuis() const { return _roadNameGuis; }

private:
    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    void _makeRoadNameGuis(const std::shared_ptr<content::data::VialookResult>& result);
    void _removeRoadNameGuis();

    std::shared_ptr<scene::layer::ILayer> _layer;
    std::vector<RoadName> _roadNameGuis;
    std::shared_ptr<base::event::EventListener> _preDrawHandler;
    std::shared_ptr<base::event::EventListener> _panoramaUpdateHandler;
};

}  // namespace zarvo::app::api
