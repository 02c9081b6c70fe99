#pragma once
#pragma GCC visibility push(default)

#include <memory>

#include "zarvo/bridge/XfwMapContainerDelegate.h"
#include "zarvo/platform/CALayer.h"
#include "zarvo/platform/UIView.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::bridge {

class MapContainer;

enum class RenderMode { openGL = 0, metal = 1 };

/// What an archived view is restored from.
struct ViewCoder {
    platform::CGRect frame{};
};

/// The view that the host places in its window. It picks a graphics interface and holds the surface
/// that all map and panorama views of one ZVController draw on. The host holds it in a shared
/// pointer, and so does its ZVController. Main thread only.
class ZVViewContainer : public platform::UIView {
public:
    /// In points. Describe the main screen and fill the main bundle first.
    explicit ZVViewContainer(platform::CGRect frame);
    explicit ZVViewContainer(const ViewCoder& coder) : ZVViewContainer(coder.frame) {}

    /// Makes containers that are created from now on use OpenGL ES even where Metal is on offer.
    static void setUseGL(bool use);
    [[nodiscard]] static bool useGL();

    /// The graphics interface that a container created now would draw with: Metal where the
    /// device offers it on system 13 or later and `useGL` is off, OpenGL ES otherwise.
    [[nodiscard]] static RenderMode checkRenderAPI();
    /// Whether the main screen refreshes more than 60 times a second.
    [[nodiscard]] static bool checkPromotionDisplay();

    /// Chosen at construction, for the life of the container.
    [[nodiscard]] RenderMode renderMode() const { return _renderMode; }

    /// Whether the screen refreshed more than 60 times a second when the container was made.
    [[nodiscard]] bool proMotionDisplay() const { return _proMotionDisplay; }

    /// The engine that draws the container's views; null before `initEngine`. It is opaque to
    /// hosts, which reach the map through ZVController and the views it makes.
    [[nodiscard]] std::shared_ptr<app::IAppEngine> getEngine() const;

    /// The subview that draws, and the object of its notifications.
    [[nodiscard]] platform::UIView& renderView() const;

    /// The handler gets every frame that is drawn, to show or to keep, on the main thread during a
    /// turn of the run loop. An idle map draws none. With `PresentedContent::size` it gets only the
    /// frame's size, which spares reading the pixels back and a frame's worth of memory.
    void setPresentHandler(platform::CALayer::PresentHandler handler,
                           platform::PresentedContent content = platform::PresentedContent::pixels);

    /// Held weakly.
    void setDelegate(std::weak_ptr<XfwMapContainerDelegate> delegate);

    // The life cycle. Hosts drive it through ZVController, which describes each step.
    void initEngine();
    void startEngine();
    void stopEngine();
    void startRendering();
    void stopRendering();
    [[nodiscard]] bool engineStarted() const;
    [[nodiscard]] bool rendering() const;

    /// In frames per second; 0 means every refresh, and 60 is the default. It counts from the next
    /// `startRendering`. A negative rate is refused with a warning.
    void setPreferredFPS(int framesPerSecond);

private:
    friend class ZVController;

    RenderMode _renderMode;
    bool _proMotionDisplay;
    std::shared_ptr<MapContainer> _mapContainer;
    /// The controllers made on this container and not yet destroyed; one is expected.
    int _controllerCount = 0;
};

}  // namespace zarvo::bridge

#pragma GCC visibility pop
