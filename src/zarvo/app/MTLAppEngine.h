#pragma once

#include <map>
#include <memory>

#include "zarvo/app/AppEngineBase.h"
#include "zarvo/base/event/EventListener.h"

namespace zarvo::graphics::metal {
class MetalGraphicsDevice;
class MetalRenderingManager;
}  // namespace zarvo::graphics::metal

namespace zarvo::app {

/// The engine over Metal. Its device lives from `initialize` to `release`; `start` opens the
/// frames and `stop` waits for the GPU and closes them. A frame waits for a free drawable before
/// it encodes anything, so at most one frame per drawable is on the GPU.
class MTLAppEngine final : public AppEngineBase {
public:
    using AppEngineBase::AppEngineBase;
    ~MTLAppEngine() override;

    void removeRenderView(const std::string& name) override;

    /// Whether frames can be drawn, so that touches may be forwarded.
    [[nodiscard]] bool isDrawingReady() const;
    void waitForIdle() const;
    /// Null before `initialize`.
    [[nodiscard]] graphics::metal::MetalRenderingManager* getRenderingManager() const;

private:
    void _doInitialize() override;
    void _doStart() override;
    void _doStop() override;
    void _doRelease() override;
    void _updateViewSize() override;
    [[nodiscard]] graphics::device::IGraphicsDevice* _getGraphicsDevice() const override;
    std::shared_ptr<view::IRenderView> _createRenderView(
        const std::string& name, const base::toolkit::RectangleT<int>& viewport,
        const content::ContentManagerOption& option) override;
    bool _drawViews() override;

    std::shared_ptr<graphics::metal::MetalGraphicsDevice> _device;
    std::map<const view::IRenderView*, base::event::Subscription> _onResized;
    bool _started = false;
    bool _skipNextFrame = false;
};

}  // namespace zarvo::app
