#pragma once

#include <memory>

#include "zarvo/app/AppEngineBase.h"

namespace zarvo::app {

/// The engine over OpenGL ES. It has a device from `start` to `stop`, and the container's GL
/// context must be current for those two and for every frame.
class AppEngine final : public AppEngineBase {
public:
    using AppEngineBase::AppEngineBase;
    /// Stops an engine that still runs, since its views must not outlive the device.
    ~AppEngine() override;

private:
    void _doStart() override;
    void _doStop() override;
    void _updateViewSize() override;
    graphics::device::IGraphicsDevice* _getGraphicsDevice() const override { return _device.get(); }
    bool _drawViews() override;

    std::shared_ptr<graphics::device::IGraphicsDevice> _device;
};

}  // namespace zarvo::app
