#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/config/ViewManagerBase.h"

namespace zarvo::app::config {

class BaseMapConfig;
class MapConfigBase;
class OverlayMapConfig;
struct ConfigData;
namespace builder {
class ViewResult;
}

/// The manager of a map view. Its API managers are made, initialised and enabled by `initialize`,
/// while the view still has the default terrain and an empty technique; they are switched off and
/// on again around every configuration that is applied.
class MapViewManager final : public ViewManagerBase {
public:
    MapViewManager(IAppEngine* engine, view::IRenderView* view) : ViewManagerBase(engine, view) {}

    void initialize() override;
    void release() override;
    ViewType getType() const override { return ViewType::Map; }

    /// Blocks for the request. A failure changes nothing.
    void createView(const std::shared_ptr<IViewInfo>& viewInfo) override;

    std::shared_ptr<IConfig> getConfig() const override;
    std::shared_ptr<IConfig> getOverlayConfig(const std::string& id) const override;
    const std::vector<std::string>& getOverlayIds() const override { return _overlayIds; }
    /// The base map, then the overlays in the order of their ids.
    [[nodiscard]] std::vector<std::shared_ptr<MapConfigBase>> getMapConfigs() const;

    const std::vector<std::string>& getAvailableStyleIds() const override {
        return _availableStyleIds;
    }
    void changeStyle(const std::string& styleId) override;
    /// Chooses the variant of the label styles, such as "@2x". It outlasts the configuration.
    void changeLabelScale(const std::string& labelScale);

private:
    void _buildInteration();
    void _makeViewInfo(const builder::ViewResult& result);
    void _removeViewInfo();

    template <typename Config>
    [[nodiscard]] std::shared_ptr<Config> _makeConfig(const ConfigData& data,
                                                      const std::string& appInfo) const;
    void _collectStyleIds();

    std::shared_ptr<BaseMapConfig> _config;
    std::map<std::string, std::shared_ptr<OverlayMapConfig>> _overlayConfigs;
    std::vector<std::string> _overlayIds;
    std::vector<std::string> _availableStyleIds;
    std::string _styleId = "default";
    std::string _labelScale = "@2x";
};

}  // namespace zarvo::app::config
