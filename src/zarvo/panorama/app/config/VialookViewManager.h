#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/config/ViewManagerBase.h"

namespace zarvo::app::config {

class VialookConfig;
namespace builder {
class PanoramaViewResult;
}
namespace uri {
class RequestUri;
class TileUri;
}  // namespace uri

/// The manager of a street-level panorama view: its API managers, and the configuration that
/// gives it the sphere terrain, the technique, the panorama layers and the services' addresses.
/// It has no overlays and no styles. Engine thread only; the engine owns it.
class VialookViewManager final : public ViewManagerBase {
public:
    VialookViewManager(IAppEngine* engine, view::IRenderView* view);
    ~VialookViewManager() override;

    void initialize() override;
    void release() override;
    ViewType getType() const override { return ViewType::Panorama; }

    /// Blocks for the request, at most five seconds. A failure changes nothing.
    void createView(const std::shared_ptr<IViewInfo>& viewInfo) override;

    std::shared_ptr<IConfig> getConfig() const override;
    std::shared_ptr<IConfig> getOverlayConfig(const std::string&) const override { return nullptr; }
    const std::vector<std::string>& getOverlayIds() const override { return _noIds; }
    const std::vector<std::string>& getAvailableStyleIds() const override { return _noIds; }
    void changeStyle(const std::string&) override {}

private:
    void _buildInteration();
    void _makeViewInfo(const builder::PanoramaViewResult& result);
    void _removeViewInfo();

    std::shared_ptr<VialookConfig> _config;
    std::shared_ptr<uri::RequestUri> _infoRequestUri;
    std::shared_ptr<uri::RequestUri> _searchRequestUri;
    std::shared_ptr<uri::TileUri> _depthMapUri;
    const std::vector<std::string> _noIds;
};

}  // namespace zarvo::app::config
