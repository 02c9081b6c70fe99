#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/api/ViewData.h"
#include "zarvo/base/toolkit/MarginT.h"

namespace zarvo::base::command {
class ICommand;
}
namespace zarvo::content {
struct ContentManagerOption;
}
namespace zarvo::scene::terrain {
struct TerrainOption;
}
namespace zarvo::app {
struct AppInfo;
namespace config {
class IViewManager;
}
}  // namespace zarvo::app

namespace zarvo::app::api {

/// What a map view is, as opposed to what is drawn on it: its configuration, style and overlays,
/// and its place on the surface. Rectangles and margins are in pixels. The getters take no lock.
class MapViewInfoManager final : public ApiManager<MapViewInfoManager> {
public:
    using Rectangle = base::toolkit::RectangleT<int>;

    static constexpr char _Name[] = "map_view_info_manager";
    /// How long a view waits for its configuration, in milliseconds.
    static constexpr std::uint32_t _Timeout = 5000;

    /// Blocks for the configuration request; one of the two listeners is called before it returns.
    /// The view has its managers either way. Null if a listener removed it.
    static std::shared_ptr<view::IRenderView> CreateMapView(IAppEngine* engine,
                                                            const ViewData& data);
    /// The sizes of a view's content manager that suit the device.
    [[nodiscard]] static content::ContentManagerOption GetPerformanceOption(const AppInfo& info);

    MapViewInfoManager(IAppEngine* engine, view::IRenderView* view) : ApiManager(engine, view) {}

    /// Queues the change, in place of one that still waits. Ignores the name in use or asked for.
    void changeViewInfo(const MapViewData& data);
    /// Queues the change, in place of one that still waits.
    void changeMapStyle(const std::string& styleName);
    /// Has every layer load its tiles again.
    void resetAllLayers();

    /// The wish also holds for later configurations that have such an overlay.
    void showOverlayMap(const std::string& id);
    void hideOverlayMap(const std::string& id);
    /// Whether the configuration that the view has has no overlay of the id; false while it has
    /// none yet.
    [[nodiscard]] bool lacksOverlay(const std::string& id) const;

    void addApiManager(const std::shared_ptr<IApiManager>& manager);
    [[nodiscard]] std::shared_ptr<IApiManager> getApiManager(const std::string& name) const;
    void removeApiManager(const std::string& name);

    /// For every effect pass of that name.
    void setEffectZOrder(const std::string& passName, int zOrder);

    void setViewport(const Rectangle& viewport);
    [[nodiscard]] Rectangle getViewport() const;
    /// The virtual viewport is the viewport less these margins, whatever its size.
    void setVirtualViewport(const base::toolkit::MarginT<float>& margins);
    /// In the view's own coordinates.
    [[nodiscard]] Rectangle getVirtualViewport() const;
    [[nodiscard]] Vector2f getVirtualViewportCenter() const;

    [[nodiscard]] int getCameraMinLevel() const;
    [[nodiscard]] int getMinLevel() const;
    [[nodiscard]] int getMaxLevel() const;

    void setVisible(bool visible);
    /// False also for a view without area.
    [[nodiscard]] bool isVisible() const;
    [[nodiscard]] bool isFocused() const;

private:
    using Command = std::shared_ptr<base::command::ICommand>;

    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;

    void _replaceCommand(Command& pending, std::function<void()> task);
    void _updateVirtualViewport();
    [[nodiscard]] config::IViewManager& _viewManager() const;
    [[nodiscard]] const scene::terrain::TerrainOption& _terrainOption() const;

    std::set<std::string> _shownOverlays;
    Command _viewInfoCommand;
    Command _styleCommand;
    /// The configuration that `_viewInfoCommand` asks for.
    std::string _requestedViewInfoName;
    base::toolkit::MarginT<float> _margins = base::toolkit::MarginT<float>::Zero();
    base::event::Subscription _onViewportChanged;
};

}  // namespace zarvo::app::api
