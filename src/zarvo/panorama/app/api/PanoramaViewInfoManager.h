#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/api/ViewData.h"
#include "zarvo/base/toolkit/MarginT.h"
#include "zarvo/base/toolkit/RectangleT.h"

namespace zarvo::base::command {
class ICommand;
}
namespace zarvo::content {
struct ContentManagerOption;
}
namespace zarvo::app {
struct AppInfo;
namespace config {
class IViewManager;
}
}  // namespace zarvo::app

namespace zarvo::app::api {

/// What a panorama view is: its place on the surface, its visibility and margins, and the
/// configuration it was made from. Rectangles and margins are in pixels. Engine thread only, but
/// for `isVisible`, which reads flags without a lock.
class PanoramaViewInfoManager final : public ApiManager<PanoramaViewInfoManager> {
public:
    using Rectangle = base::toolkit::RectangleT<int>;

    static constexpr char _Name[] = "panorama_view_info_manager";
    /// Given to every panorama view description.
    static constexpr std::uint32_t _Timeout = 5000;  // ms

    /// Blocks for the configuration request; one of the two listeners is called before it returns.
    /// Null if a listener removed the view.
    static std::shared_ptr<view::IRenderView> CreatePanoramaView(IAppEngine* engine,
                                                                 const ViewCreateData& data);
    [[nodiscard]] static content::ContentManagerOption GetPerformanceOption(const AppInfo& info);

    PanoramaViewInfoManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view) {}

    /// In the next frame, in place of a change that still waits.
    void changeViewInfo(const PanoramaViewData& data);

    void setViewport(const Rectangle& viewport);
    [[nodiscard]] Rectangle getViewport() const;
    /// The virtual viewport is the viewport less these margins, in shares of its size.
    void setVirtualViewport(const base::toolkit::MarginT<float>& margins);
    [[nodiscard]] Rectangle getVirtualViewport() const;
    [[nodiscard]] Vector2d getVirtualViewportCenter() const;

    void setVisible(bool visible);
    /// False also for a view without area.
    [[nodiscard]] bool isVisible() const;
    [[nodiscard]] bool isFocused() const;

    /// Has the panorama's preview and tiles load again.
    void resetAllLayers();

    void showOverlayMap(const std::string& id);
    void hideOverlayMap(const std::string& id);

    [[nodiscard]] int getMinLevel() const;
    [[nodiscard]] int getMaxLevel() const;

    void addApiManager(const std::shared_ptr<IApiManager>& manager);
    [[nodiscard]] std::shared_ptr<IApiManager> getApiManager(const std::string& name) const;
    void removeApiManager(const std::string& name);

private:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    void _updateVirtualViewport();
    [[nodiscard]] config::IViewManager& _viewManager() const;

    std::vector<std::string> _overlayIds;
    std::map<std::string, bool> _overlayStates;
    std::shared_ptr<base::command::ICommand> _pendingChange;
    base::toolkit::MarginT<int> _pixelMargin = base::toolkit::MarginT<int>::Zero();
    /// Of the viewport's width (left, right) and height (top, bottom).
    base::toolkit::MarginT<float> _marginShares = base::toolkit::MarginT<float>::Zero();
    base::event::Subscription _onViewportChanged;
};

/// The panorama view's global attributes: the tilt limits of its camera, the save-data mode, and a
/// viewport less a margin with its centre. It answers to the name of the map view's manager.
/// Engine thread only.
class PanoramaGlobalAttributeManager final : public ApiManager<PanoramaGlobalAttributeManager> {
public:
    using Rectangle = base::toolkit::RectangleT<int>;

    static constexpr char _Name[] = "map_global_attribute_manager";
    /// The event type of a change of the save-data mode.
    static constexpr std::uint32_t kSaveDataModeChanged = 0;

    PanoramaGlobalAttributeManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view) {}

    /// In radians from the horizon.
    [[nodiscard]] double getMaxTilt() const { return _maxTilt; }
    void setMaxTilt(double tilt) { _maxTilt = static_cast<float>(tilt); }
    [[nodiscard]] double getMinTilt() const { return _minTilt; }
    void setMinTilt(double tilt) { _minTilt = static_cast<float>(tilt); }

    [[nodiscard]] bool getSaveDataMode() const { return _saveDataMode; }
    /// A change tells this manager's listeners.
    void setSaveDataMode(bool saveData);

    void setViewportMargin(int left, int right, int top, int bottom);
    /// In the view's coordinates.
    void setVirtualViewport(const Rectangle& viewport);
    /// Relative to the viewport's origin.
    [[nodiscard]] const Rectangle& getVirtualViewport() const { return _virtualViewport; }
    [[nodiscard]] const Rectangle& getViewportWithMargin() const { return _viewportWithMargin; }
    [[nodiscard]] const Vector2d& getVirtualViewportCenter() const { return _center; }

private:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;

    void _onViewportChanged();
    void _recompute();

    base::toolkit::MarginT<int> _margin = base::toolkit::MarginT<int>::Zero();
    Rectangle _viewportWithMargin{0, 0, 0, 0};
    float _maxTilt = 0;
    float _minTilt = 0;
    Rectangle _virtualViewport{0, 0, 0, 0};
    Vector2d _center{};
    bool _saveDataMode = false;
    base::event::Subscription _viewportListener;
};

}  // namespace zarvo::app::api
