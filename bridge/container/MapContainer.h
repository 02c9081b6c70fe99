#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/bridge/XfwMapContainerDelegate.h"
#include "zarvo/platform/RunLoop.h"
#include "zarvo/platform/UIView.h"

namespace zarvo::bridge {

class TouchEventConverter;

/// The view that owns one engine and its drawing surface: it drives the engine's life cycle and its
/// frames, and feeds it touches. There is one kind for each graphics interface. A ZVViewContainer
/// owns it. Main thread only.
///
/// A life-cycle call that does not fit the state is ignored. One that the host makes from a
/// callback, and so from inside the engine, waits until the engine has returned.
class MapContainer : public platform::UIView, public std::enable_shared_from_this<MapContainer> {
public:
    static constexpr int kStandardFPS = 60;

    ~MapContainer() override;

    void initEngine() { _request(&MapContainer::_initializeView); }
    void startEngine() { _request(&MapContainer::_doStartEngine); }
    void stopEngine() { _request(&MapContainer::_doStopEngine); }
    void startRendering() { _request(&MapContainer::_doStartRendering); }
    void stopRendering() { _request(&MapContainer::_doStopRendering); }

    /// 0 means every refresh. A running loop keeps its rate.
    void setPreferredFPS(int framesPerSecond) { _preferredFramesPerSecond = framesPerSecond; }
    [[nodiscard]] int preferredFPS() const { return _preferredFramesPerSecond; }
    void setDelegate(std::weak_ptr<XfwMapContainerDelegate> delegate) {
        _delegate = std::move(delegate);
    }

    /// Null before `initEngine`.
    [[nodiscard]] const std::shared_ptr<app::IAppEngine>& getEngine() const { return _engine; }
    /// Whether `initEngine` has made the engine, or will once the engine has returned.
    [[nodiscard]] bool engineMade() const;
    [[nodiscard]] bool isActive() const { return _active; }
    [[nodiscard]] bool isAnimating() const { return static_cast<bool>(_loop); }

    /// Must precede every call outside a frame that may make or delete GPU objects.
    virtual bool makeGraphicsCurrent() { return true; }

    /// The widest and tallest surface that the device draws, in pixels; 0 before `initEngine`.
    [[nodiscard]] virtual int largestDrawableSide() = 0;

    void touchesBegan(const platform::TouchSet& touches, const platform::UIEvent& event) override;
    void touchesMoved(const platform::TouchSet& touches, const platform::UIEvent& event) override;
    void touchesEnded(const platform::TouchSet& touches, const platform::UIEvent& event) override;
    void touchesCancelled(const platform::TouchSet& touches,
                          const platform::UIEvent& event) override;

protected:
    /// `className` starts the container's log lines.
    MapContainer(platform::CGRect frame, std::shared_ptr<platform::CALayer> layer,
                 std::string bundlePath, const char* className);

    /// Readies the surface, and makes and initialises the engine unless there is one.
    virtual void _initializeView() = 0;
    virtual void _doStartEngine() = 0;
    virtual void _doStopEngine() = 0;
    virtual void _doStartRendering() = 0;
    virtual void _doStopRendering() = 0;

    /// One refresh of the display.
    virtual void _drawView() = 0;

    /// Asked for each touch callback and scroll step while the loop runs.
    virtual bool _canTakeInput() const = 0;
    virtual void _onInputIgnored() const {}

    /// Everything but what depends on the graphics interface. On the way it prepares the cache
    /// folder and installs the resource bundle in the asset manager.
    app::AppInfo _makeAppInfo(float fallbackDpi) const;

    // The steps that the life cycles of both kinds are made of.
    void _announceStartedEngine();
    void _beginDrawing();
    void _endDrawing();
    void _stopAndAnnounceEngine(const char* logText);
    void _resetTouches() const;

    virtual platform::Registration _makeLoop();
    void _startAnimation();
    void _stopAnimation() { _loop.invalidate(); }
    void _onRefresh();

    /// False while the application is not active, with a warning under `tag` on the first turn.
    bool _checkApplicationActive(const char* tag);

    /// The bounds in whole pixels.
    [[nodiscard]] app::IAppEngine::Size _pixelSize() const;
    /// Whether the device draws a surface of the container's size. The first time it does not, for
    /// a size, it warns; from then on the container draws nothing until its size is drawable.
    bool _fitsDevice();
    /// Whether the size last looked at by `_fitsDevice` is one that the device cannot draw.
    [[nodiscard]] bool _isUndrawable() const { return _undrawableSize.has_value(); }

    void _post(std::string_view notification) const;
    void _logInfo(const char* text) const;
    [[nodiscard]] const char* _logPrefix() const { return _prefix.c_str(); }

    std::shared_ptr<app::IAppEngine> _engine;
    /// The thread that made the engine and its surface, which alone may draw with them.
    std::thread::id _engineThread;
    bool _active = false;

private:
    using Step = void (MapContainer::*)();
    using DelegateCallback = void (XfwMapContainerDelegate::*)(const platform::TouchSet&);

    class InsideEngine;

    void _request(Step step);
    void _runRequests();
    void _clearConfigCache(const app::AppInfo& info) const;

    bool _acceptsInput() const;
    void _onTouches(const platform::TouchSet& touches, const platform::UIEvent& event,
                    platform::UITouchPhase phase, DelegateCallback callback);
    void _handleScrollGesture(const platform::UIPanGestureRecognizer& recognizer);

    std::string _bundlePath;
    std::string _prefix;
    int _preferredFramesPerSecond = kStandardFPS;
    std::weak_ptr<XfwMapContainerDelegate> _delegate;

    // Both exist only while drawing.
    platform::Registration _loop;
    std::unique_ptr<TouchEventConverter> _touchConverter;
    /// The finger that the current pointer scroll stands for; its converter numbers it.
    std::uint32_t _scrollPointID = 0;

    bool _insideEngine = false;
    std::deque<Step> _requests;
    std::optional<app::IAppEngine::Size> _undrawableSize;
    /// Whether the skipped frames of an inactive application have been told since it was active.
    bool _toldInactive = false;
};

}  // namespace zarvo::bridge
