#pragma once
#pragma GCC visibility push(default)

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/bridge/ZVViewContainer.h"
#include "zarvo/openapi/view/ViewBase.h"
#include "zarvo/openapi/view/ViewInfo.h"
#include "zarvo/platform/Registration.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::bridge {

class ViewDirectory;
class ViewFactory;

/// The host's side of a ZVController, which holds it weakly, so the host keeps it alive. Calls come
/// on the main thread.
class MapControllerDelegate {
public:
    virtual ~MapControllerDelegate() = default;

    /// The engine has started and has no views yet. Comes from inside every `startEngine`.
    virtual void addViews() = 0;

    /// In points. Views keep their rectangles until the host changes them.
    virtual void containerDidResized(platform::CGSize) {}

    virtual void viewWillDestroyed(openapi::ViewBase&) {}
};

enum class AddViewResult {
    /// A view of that name was added before.
    duplicate = 0,
    /// Its configuration could not be had; the log says why.
    failed = 1,
    created = 2,
};

/// The host's handle on the engine of one container view. The host owns it, and it owns the views
/// that it adds. Main thread only.
///
///     controller.initEngine();
///     controller.startEngine();     // the delegate adds its views in here
///     controller.startRendering();  // from now on each turn of the run loop is a frame
///
/// A step that does not fit the state is ignored. One taken from a map callback waits for the end
/// of that frame.
class ZVController {
public:
    /// Adds the public interface's map and panorama views.
    /// Throws std::invalid_argument for a null container.
    explicit ZVController(std::shared_ptr<ZVViewContainer> container);

    /// Stops the engine.
    ~ZVController();

    ZVController(const ZVController&) = delete;
    ZVController& operator=(const ZVController&) = delete;

    [[nodiscard]] std::shared_ptr<MapControllerDelegate> delegate() const {
        return _delegate.lock();
    }
    void setDelegate(std::weak_ptr<MapControllerDelegate> delegate) {
        _delegate = std::move(delegate);
    }

    /// Builds the engine from the main bundle, the screen and the device as they are now.
    void initEngine();

    /// False, starting nothing, while the container has no area, and before `initEngine` (with a
    /// warning in the log). Throws ZVInitializeException when there is no surface to draw on.
    bool startEngine();

    /// Removes all views. The engine can be started again.
    void stopEngine();

    void startRendering();
    void stopRendering();

    [[nodiscard]] bool engineStarted() const { return _container->engineStarted(); }
    [[nodiscard]] bool rendering() const { return _container->rendering(); }

    /// Whether views can be added and used.
    [[nodiscard]] bool isInitialized() const { return _views != nullptr; }

    /// Whether a resize of the container waits for the first view, which reports it to the
    /// delegate.
    [[nodiscard]] bool needResize() const { return _needResize; }
    void setNeedResize(bool needResize) { _needResize = needResize; }

    // Kept for the host; the controller does not read them.
    [[nodiscard]] bool requireEvent() const { return _requireEvent; }
    void setRequireEvent(bool requireEvent) { _requireEvent = requireEvent; }
    [[nodiscard]] int initConfigCount() const { return _initConfigCount; }
    /// A negative count is refused with a warning.
    void setInitConfigCount(int count);

    /// The MD5 digest of the text's bytes, as 32 lower-case hexadecimal digits.
    [[nodiscard]] static std::string createMD5(const std::string& text);

    /// Draws at every refresh of a screen that is faster than 60 Hz, from the next
    /// `startRendering` on. Off by default.
    void enableProMotionSupport(bool enable);
    [[nodiscard]] bool proMotionSupport() const { return _proMotionSupport; }

    /// Adds a view of a size in points, at the container's top left corner. The info is copied. It
    /// blocks until the view's configuration has come from the server, for five seconds at most.
    /// Throws ZVInitializeException unless the engine has started.
    ///
    /// A name that a view holds is refused as a duplicate. Without a size the view fills the
    /// container, and the delegate does not hear of its `removeView`.
    AddViewResult addView(const openapi::MapviewInfo& info,
                          std::optional<platform::CGSize> viewSize = {});
    AddViewResult addView(const openapi::ViewInfo& info,
                          std::optional<platform::CGSize> viewSize = {});

    /// The view goes with the next frame; its name is free at once.
    void removeView(const std::string& viewName);

    /// Null for an unknown name or a view of another kind: `getView<ZarvoMap>("main")`.
    template <class View = openapi::ViewBase>
    [[nodiscard]] std::shared_ptr<View> getView(const std::string& viewName) const {
        return std::dynamic_pointer_cast<View>(_findView(viewName));
    }

    /// The rectangle is in points. Throws ZVInitializeException before the first view. A rectangle
    /// that the view cannot draw in is refused with a warning, as `addView` refuses its size.
    void resizeSubView(openapi::ViewBase& view, platform::CGRect rect);

    /// Replaces the views that `addView` takes for added and `removeView` reports. An entry whose
    /// name is empty or not UTF-8 is passed over, with one warning.
    void setMapConfigs(const std::vector<openapi::ViewInfo>& configs);

    /// These do nothing while the engine is stopped. The disk cache is shared by all views.
    void clearDiskCache();
    void clearMemoryCache(const std::string& viewName);
    void clearViewInfoCaches();

    /// Tells the delegate about each view and lets go of them. Stopping the engine does this.
    void dispose();

private:
    /// Adds the views that `views` makes: the public interface's, through the constructor above.
    ZARVO_LIBRARY_ONLY ZVController(std::shared_ptr<ZVViewContainer> container,
                                    std::shared_ptr<ViewFactory> views);

    ZARVO_LIBRARY_ONLY void _addObservers();
    ZARVO_LIBRARY_ONLY void _onEngineStarted();
    ZARVO_LIBRARY_ONLY void _onResize();
    ZARVO_LIBRARY_ONLY void _reportContainerSize();

    /// Whether the device can draw a container of the size, in points; says why not.
    ZARVO_LIBRARY_ONLY bool _isDrawable(platform::CGSize size) const;
    /// Logs and answers false for a view that could never draw.
    ZARVO_LIBRARY_ONLY bool _isSoundView(const openapi::ViewInfo& info,
                                         const openapi::MapviewInfo* mapInfo,
                                         platform::CGSize size) const;
    /// Why a view could not draw in the rectangle, in points, or nothing when it can.
    ZARVO_LIBRARY_ONLY std::optional<std::string> _faultOfViewRect(platform::CGRect rect) const;
    ZARVO_LIBRARY_ONLY AddViewResult _addView(const openapi::ViewInfo& info,
                                              const openapi::MapviewInfo* mapInfo,
                                              std::optional<platform::CGSize> viewSize);
    std::shared_ptr<openapi::ViewBase> _findView(const std::string& viewName) const;
    ZARVO_LIBRARY_ONLY void _clearView(openapi::ViewBase& view) const;

    std::shared_ptr<ZVViewContainer> _container;
    std::shared_ptr<ViewFactory> _viewFactory;
    std::weak_ptr<MapControllerDelegate> _delegate;

    /// Exists while the engine runs.
    std::shared_ptr<ViewDirectory> _views;

    /// The views that were added with a size.
    std::vector<std::string> _configNames;

    std::vector<platform::Registration> _observers;
    bool _hasAddedView = false;
    bool _needResize = false;
    bool _proMotionSupport = false;
    bool _requireEvent = false;
    int _initConfigCount = 0;
};

}  // namespace zarvo::bridge

#pragma GCC visibility pop
