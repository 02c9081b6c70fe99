#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <zarvo/ZarvoMapOpenAPI.h>

#include "tests/support/FrameChecks.h"
#include "tests/support/Picture.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"
#include "zarvo/base/toolkit/PointT.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::test {

struct HostOptions {
    /// In points.
    openapi::CGSize size{256, 256};
    double screenScale = 2;

    /// By default OpenGL ES, or Metal when the environment has ZARVO_TEST_BACKEND=metal.
    std::optional<openapi::RenderMode> renderMode{};
};

/// Where a host's main bundle points.
struct ServerAddresses {
    std::string config{};
    std::string fonts{};
};

/// A host application on the real stack, with folders of its own and a stepped clock. It builds the
/// container and the controller, but starts nothing until it is asked for the map or told to.
class TestHost {
public:
    static constexpr std::chrono::milliseconds kFrameTime{16};
    static constexpr char kMapName[] = "map";

    explicit TestHost(const ServerAddresses& server, const HostOptions& options = {});
    ~TestHost();

    [[nodiscard]] const std::shared_ptr<openapi::ZVViewContainer>& container() const {
        return _container;
    }
    [[nodiscard]] openapi::ZVController& controller() { return *_controller; }
    [[nodiscard]] openapi::InputRouter& input() { return _input; }
    [[nodiscard]] SteppedClock& clock() { return _clock; }
    /// What each frame is checked for, and what a test allows it.
    [[nodiscard]] FrameChecks& frameChecks() { return _checks; }
    [[nodiscard]] const TempFolder& folder() const { return _folder; }

    /// For what the public interface cannot show.
    [[nodiscard]] app::IAppEngine& engine() const;

    /// Takes the controller as far as rendering.
    void start();

    /// Destroys the controller and the container, as a host does at its end.
    void destroy();

    /// The map view over the whole container, on level 15 at the standard position. The first call
    /// starts the engine and adds it. Throws if that fails.
    openapi::ZarvoMap& map();

    /// Moves the clock and turns the run loop. True if a frame was presented.
    bool frame(std::chrono::milliseconds time = kFrameTime);
    void runFor(std::chrono::milliseconds time);

    /// Runs frames until the condition holds, for work that other threads do; false if it never
    /// does.
    template <typename Condition>
    [[nodiscard]] bool runUntil(Condition condition) {
        return waitUntil([&] {
            frame();
            return condition();
        });
    }

    /// Runs frames until no load or background job is left, without moving the clock: animations
    /// stay where they are.
    void finishWork();

    /// Queues commands on the engine that stand for heavy ones: while `busy` holds, each frame
    /// spends its command budget on one of them, so that the commands queued after them wait. They
    /// give way after `mostFrames` at the latest.
    void queueHeavyCommands(std::function<bool()> busy, int mostFrames);

    /// Runs frames until also nothing is drawn any more, and gives the last picture. Throws if the
    /// map never comes to rest.
    const Picture& settle();

    /// The last frame that was presented, in pixels.
    [[nodiscard]] const Picture& picture() const { return _picture; }

    /// Where `map()` shows a place, in points, and the same in whole pixels of the picture.
    [[nodiscard]] openapi::CGPoint pointOf(const openapi::MapPoint& place);
    [[nodiscard]] base::toolkit::PointT<int> pixelOf(const openapi::MapPoint& place);

    /// With real touches, in points of the container. A tap runs on until it has been reported; a
    /// drag rests before it lifts, so that it does not fling.
    void tap(openapi::CGPoint point);
    void drag(openapi::CGPoint from, openapi::CGPoint to);

private:
    bool _hasPendingLoads() const;
    void _finishBackgroundJobs();

    FrameChecks _checks;
    TempFolder _folder;
    SteppedClock _clock;
    Picture _picture;
    int _presentedCount = 0;
    std::shared_ptr<openapi::ZVViewContainer> _container;
    std::optional<openapi::ZVController> _controller;
    openapi::InputRouter _input;
};

}  // namespace zarvo::test
