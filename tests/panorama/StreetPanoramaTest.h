#pragma once

#include <string>
#include <vector>

#include "sample/SampleServer.h"
#include "sample/panorama/Street.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEngine.h"
#include "zarvo/panorama/app/event/PanoramaEvent.h"

namespace zarvo::test {

/// One panorama event as the host hears it.
struct HeardEvent {
    std::uint32_t type = 0;
    std::int32_t code = 0;
    std::string panoramaId{};

    bool operator==(const HeardEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HeardEvent& event);

/// Holds the sample server, which must come before the engine that asks it.
struct StreetServer {
    sample::SampleServer sampleServer;
};

/// A panorama view of the sample street over the whole surface, made as the bridge makes it, which
/// records the panorama events that the host hears.
class StreetPanoramaTest : public GLTest, protected StreetServer, protected TestEngine {
protected:
    explicit StreetPanoramaTest(int width = 256, int height = 192);

    /// Made at the first call. Throws if its configuration fails.
    view::IRenderView& view();

    template <typename Manager>
    Manager& manager() {
        return *Manager::Get(engine().get(), &view());
    }

    /// Where panorama `index` of the street stands, in EPSG:3857 metres.
    [[nodiscard]] static Vector3d positionOf(int index);
    [[nodiscard]] static const sample::StreetPanorama& panorama(int index);

    /// Runs frames until a move has finished or a request has failed. False if neither comes.
    /// The clock moves by `step` a frame: slowly by default, so that the sample server has the
    /// time to draw its pictures before a move gives up waiting for them.
    [[nodiscard]] bool finishMove(std::chrono::milliseconds step = std::chrono::milliseconds{1});
    /// Runs frames until no load is pending, then draws.
    [[nodiscard]] Picture settle();

    std::vector<HeardEvent> events;

private:
    view::IRenderView* _view = nullptr;
    base::event::Subscription _withPayload;
};

}  // namespace zarvo::test
