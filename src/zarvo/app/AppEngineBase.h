#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/factory/ApiManagerFactory.h"
#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/base/toolkit/TimerT.h"
#include "zarvo/graphics/GraphicsFwd.h"

namespace zarvo::base::invoke {
class IInvokable;
}

namespace zarvo::app {

/// All of an engine that does not depend on the graphics back end: life cycle, command workers,
/// views and the steps of the frame. A back end adds the device and `_drawViews`.
class AppEngineBase : public base::event::EventDispatcherBase<IAppEngine> {
public:
    /// Drops what the engines of the process share. Call it after the last one is released.
    static void ReleaseSingltonInstance();

    /// Without makers, its map views have only the managers of the engine.
    explicit AppEngineBase(AppInfo info, factory::ApiManagerMakers makers = {});
    ~AppEngineBase() override;

    void initialize() override;
    void start() override;
    void resume() override;
    void pause() override;
    void stop() override;
    void release() override;
    bool isActive() const override { return !_stopped; }

    bool render() override;
    void needDrawing() override { _needDrawing = true; }
    void returnFreedMemory(std::size_t freedObjects) override;
    void releaseAfterUpdate(std::shared_ptr<const void> made) override;
    unsigned int getElapsedTimeForCurrentFrame() const override { return _elapsedMilliseconds; }

    void invoke(const std::shared_ptr<base::command::ICommand>& command) override;
    void invokeInputCommand(const std::shared_ptr<base::command::ICommand>& command) override;
    std::shared_ptr<base::command::ICommand> requestProcessing(std::function<void()> job,
                                                               std::function<void()> completion,
                                                               std::string name) override;

    /// Throws std::logic_error while there is no graphics device.
    std::shared_ptr<view::IRenderView> createRenderView(
        const std::string& name, const base::toolkit::RectangleT<int>& viewport,
        const content::ContentManagerOption& option) override;
    void removeRenderView(const std::string& name) override;
    void resetRenderView(const std::string& /*name*/) override {}
    std::shared_ptr<view::IRenderView> getRenderView(const std::string& name) const override;
    const std::vector<std::shared_ptr<view::IRenderView>>& getRenderViews() const override {
        return _views;
    }

    std::shared_ptr<config::IViewManager> makeView(
        view::IRenderView* view, const std::shared_ptr<config::IViewInfo>& viewInfo) override;
    std::shared_ptr<config::IViewManager> getViewManager(
        const view::IRenderView& view) const override;

    std::shared_ptr<input::touch::ITouchEventManager> getTouchEventManager(
        const view::IRenderView* view) const override;
    input::touch::ITouchEventReceiver* getTouchEventReceiver() const override {
        return _touchReceiver.get();
    }

    const AppInfo& getAppInfo() const override { return _info; }
    const factory::ApiManagerMakers& getApiManagerMakers() const override { return _makers; }
    const std::shared_ptr<geometry::font::IFontManager>& getFontManager() const override {
        return _fontManager;
    }
    const std::shared_ptr<IAppPlatformInterface>& getAppPlatformInterface() const override {
        return _platform;
    }
    void setAppPlatformInterface(std::shared_ptr<IAppPlatformInterface> platform) override;

    const Size& getViewSize() const override { return _viewSize; }
    void setViewSize(const Size& size) override;

protected:
    // The back end's share of the life cycle. When `_doStart` throws, the engine stays stopped.
    virtual void _doInitialize() {}
    virtual void _doStart() = 0;
    virtual void _doResume() {}
    virtual void _doPause() {}
    /// The views are already released.
    virtual void _doStop() = 0;
    virtual void _doRelease() {}
    virtual void _updateViewSize() = 0;
    [[nodiscard]] virtual graphics::device::IGraphicsDevice* _getGraphicsDevice() const = 0;
    /// What a device reads its default texture with: the process-wide asset manager's image of
    /// that path, or null.
    [[nodiscard]] static std::shared_ptr<image::ImageData> _ReadBundleImage(
        const std::string& path);
    virtual std::shared_ptr<view::IRenderView> _createRenderView(
        const std::string& name, const base::toolkit::RectangleT<int>& viewport,
        const content::ContentManagerOption& option);

    /// The draw phase of a frame that has something to draw: `_preRender`, the valid views, then
    /// `_postRender`. Returns whether a view was drawn.
    virtual bool _drawViews() = 0;
    void _preRender();
    void _postRender();

    /// Visits the views in order. A listener may add or remove views meanwhile.
    template <typename Visitor>
    void _forEachView(Visitor visit) {
        for (std::size_t index = 0; index < _views.size();) {
            const auto view = _views[index];
            visit(*view);
            if (index < _views.size() && _views[index] == view) ++index;
        }
    }

private:
    /// What the engine keeps beside each view.
    struct ViewLinks {
        std::shared_ptr<input::touch::ITouchEventManager> touchManager;
        // A view that is hidden or collapsed cannot draw, yet its last picture has to go.
        base::event::Subscription onVisibilityChanged;
        base::event::Subscription onViewportChanged;
    };

    /// Runs one step of the life cycle under the process's guard, between frames.
    template <typename Work>
    void _lifeCycleStep(const char* failure, Work&& work);

    bool _preUpdate();
    void _postUpdate();
    void _announce(EngineEvent type);

    void _shareAssetPaths();
    void _stopWorkers();
    void _resetTouches();
    void _releaseAllView();

    AppInfo _info;
    const factory::ApiManagerMakers _makers;
    Size _viewSize;
    /// Tells engines apart in the log.
    long _id = 0;
    /// Held by a frame and by each life-cycle step, which may come from another thread.
    std::recursive_mutex _frameMutex;
    /// From `initialize` to `release`.
    bool _initialized = false;
    std::atomic<bool> _stopped = true;
    std::atomic<bool> _paused = true;
    std::atomic<bool> _needDrawing = false;
    /// Objects freed in this frame.
    std::size_t _freedObjects = 0;
    /// Freed at the end of the update.
    std::vector<std::shared_ptr<const void>> _madeForUpdate;
    /// At the end of how many frames from now the memory that they held is given back; 0 for none.
    int _framesUntilMemoryGivenBack = 0;

    base::toolkit::Timer _frameTimer;
    unsigned int _elapsedMilliseconds = 0;

    std::shared_ptr<geometry::font::IFontManager> _fontManager;
    std::shared_ptr<IAppPlatformInterface> _platform;
    std::shared_ptr<input::touch::ITouchEventReceiver> _touchReceiver;

    std::vector<std::shared_ptr<view::IRenderView>> _views;
    std::map<std::string, std::shared_ptr<config::IViewManager>> _viewManagers;
    std::map<const view::IRenderView*, ViewLinks> _viewLinks;

    const std::unique_ptr<base::invoke::IInvokable> _mainWorker;
    const std::unique_ptr<base::invoke::IInvokable> _inputWorker;
    /// Last, so that its thread ends before anything that a job uses is destroyed.
    const std::unique_ptr<base::invoke::IInvokable> _backgroundWorker;
};

}  // namespace zarvo::app
