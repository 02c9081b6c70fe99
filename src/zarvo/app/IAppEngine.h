#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/base/toolkit/SizeT.h"

namespace zarvo::base::command {
class ICommand;
}
namespace zarvo::content {
struct ContentManagerOption;
}
namespace zarvo::geometry::font {
class IFontManager;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app {

struct AppInfo;
class IAppPlatformInterface;
namespace config {
class IViewInfo;
class IViewManager;
}  // namespace config
namespace factory {
struct ApiManagerMakers;
}
namespace input::touch {
class ITouchEventManager;
class ITouchEventReceiver;
}  // namespace input::touch

/// The phases of a frame, in the order in which the engine announces them.
enum class EngineEvent : std::uint32_t {
    InputUpdate = 6,  ///< Before the input commands and then the other commands run.
    Update = 0,       ///< After the commands, before the views update their scenes.
    PreRender = 4,    ///< Only in a frame that draws.
    PostRender = 5,   ///< Only in a frame that draws.
    PostUpdate = 1,
    DrawFinished = 2,  ///< Can be listened for, but no frame sends it.
};

/// The root of everything drawn into one host container, which owns it.
///
/// Life-cycle calls, `invoke`, `invokeInputCommand` and `requestProcessing` may come from any
/// thread. Everything else belongs to the frame thread, the one that calls `render`.
class IAppEngine : public virtual base::event::IEventDispatcher {
public:
    using Size = base::toolkit::SizeT<unsigned int>;

    // The life cycle. Failures are logged, not thrown. A new engine is paused: frames do nothing
    // until `initialize`, `start` and `resume` have all been called. A call from another thread
    // than the frame's waits until the frame has ended. `initialize` does nothing until `release`.
    virtual void initialize() = 0;
    virtual void start() = 0;
    virtual void resume() = 0;
    virtual void pause() = 0;
    /// Runs the queued commands, then drops the views, the listeners and the platform interface.
    /// With OpenGL ES, a thread where the device's context is not current cannot delete the views'
    /// GPU objects, which then stay until the context ends.
    virtual void stop() = 0;
    virtual void release() = 0;
    /// Started, whether paused or not.
    [[nodiscard]] virtual bool isActive() const = 0;

    /// Runs one frame and tells whether a view was drawn.
    virtual bool render() = 0;
    /// Makes the next frame draw even if no view asks for it.
    virtual void needDrawing() = 0;
    /// Tells of objects that have just been freed. After a frame in which many were, the pages
    /// that they leave unused are given back to the system, which the allocator would keep.
    virtual void returnFreedMemory(std::size_t /*freedObjects*/) {}
    /// Lets go of what a background job made, all at once when this frame's update is done, and
    /// counts it as freed. Freed one by one between the frame thread's new objects, the background
    /// thread's memory would be taken up by them piecemeal and could not go back whole.
    virtual void releaseAfterUpdate(std::shared_ptr<const void> /*made*/) {}
    /// The milliseconds since the previous frame began.
    [[nodiscard]] virtual unsigned int getElapsedTimeForCurrentFrame() const = 0;

    /// Queues a command for the frame thread.
    virtual void invoke(const std::shared_ptr<base::command::ICommand>& command) = 0;
    /// The same for touch input, which runs first and has a larger time budget.
    virtual void invokeInputCommand(const std::shared_ptr<base::command::ICommand>& command) = 0;
    /// Runs `job` on the background thread and then `completion` on the frame thread. Cancelling
    /// the result waits for a running job and keeps the completion from running. A job that throws
    /// is logged under `name` and not completed.
    virtual std::shared_ptr<base::command::ICommand> requestProcessing(
        std::function<void()> job, std::function<void()> completion, std::string name) = 0;

    /// Returns the view of that name unchanged if there is one.
    virtual std::shared_ptr<view::IRenderView> createRenderView(
        const std::string& name, const base::toolkit::RectangleT<int>& viewport,
        const content::ContentManagerOption& option) = 0;
    virtual void removeRenderView(const std::string& name) = 0;
    /// A view is reset by applying a description to it again, so this changes nothing.
    virtual void resetRenderView(const std::string& name) = 0;
    /// Null for an unknown name.
    [[nodiscard]] virtual std::shared_ptr<view::IRenderView> getRenderView(
        const std::string& name) const = 0;
    /// In the order of creation, which is the order of drawing.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<view::IRenderView>>& getRenderViews()
        const = 0;

    /// Applies a description to a view, making the view's manager the first time.
    virtual std::shared_ptr<config::IViewManager> makeView(
        view::IRenderView* view, const std::shared_ptr<config::IViewInfo>& viewInfo) = 0;
    /// Null before the view's first `makeView`.
    [[nodiscard]] virtual std::shared_ptr<config::IViewManager> getViewManager(
        const view::IRenderView& view) const = 0;

    /// Null for a null view; throws std::logic_error for a view of another engine.
    [[nodiscard]] virtual std::shared_ptr<input::touch::ITouchEventManager> getTouchEventManager(
        const view::IRenderView* view) const = 0;
    /// Null while the engine is stopped.
    [[nodiscard]] virtual input::touch::ITouchEventReceiver* getTouchEventReceiver() const = 0;

    [[nodiscard]] virtual const AppInfo& getAppInfo() const = 0;
    /// The makers of the managers that the components above the engine add to its map views.
    [[nodiscard]] virtual const factory::ApiManagerMakers& getApiManagerMakers() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<geometry::font::IFontManager>& getFontManager()
        const = 0;
    [[nodiscard]] virtual const std::shared_ptr<IAppPlatformInterface>& getAppPlatformInterface()
        const = 0;
    virtual void setAppPlatformInterface(std::shared_ptr<IAppPlatformInterface> platform) = 0;

    /// The size of the whole surface in pixels.
    [[nodiscard]] virtual const Size& getViewSize() const = 0;
    virtual void setViewSize(const Size& size) = 0;
};

}  // namespace zarvo::app
