#pragma once

#include <memory>
#include <string>

#include "bridge/container/MapContainer.h"

namespace zarvo::platform {
class CAMetalLayer;
}

namespace zarvo::bridge {

/// The map container for Metal. Its engine lives from the container's first layout to its end;
/// each frame waits for a drawable of the layer, and presents itself.
class MTLMapContainer final : public MapContainer {
public:
    MTLMapContainer(platform::CGRect frame, std::string bundlePath);
    ~MTLMapContainer() override;

private:
    void layoutSubviews() override;
    void _initializeView() override;
    void _doStartEngine() override;
    void _doStopEngine() override;
    void _doStartRendering() override;
    void _doStopRendering() override;
    void _drawView() override;
    bool _canTakeInput() const override;
    int largestDrawableSide() override;

    /// Makes and initialises the engine for a drawable of `size` pixels; false without a device.
    bool _makeEngine(app::AppInfo info, app::IAppEngine::Size size);
    /// Gives the engine the layer's new drawable size.
    void _setScreenInfo();
    [[nodiscard]] platform::CAMetalLayer& _metalLayer() const;

    app::IAppEngine::Size _surfaceSize{};
};

}  // namespace zarvo::bridge
