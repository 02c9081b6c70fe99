/*
 * Creates the panorama view of the sample street on demand and turns what the host hears into a
 * plain list that tests can compare. The first call of view() builds the view, checks its
 * configuration and then subscribes the listeners that append to `events`, so anything sent before
 * that is not recorded. finishMove() runs frames until the list shows an end, settle() until the
 * content manager has stayed idle.
 */
#include "tests/panorama/StreetPanoramaTest.h"

#include <ostream>
#include <stdexcept>

#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/content/AsyncContentManager.h"
#include "zarvo/panorama/app/api/PanoramaViewInfoManager.h"
#include "zarvo/scene/ISceneManager.h"

namespace zarvo::test {

using app::event::EventCategory;
using app::event::PanoramaEventType;

std::ostream& operator<<(std::ostream& out, const HeardEvent& event) {
    return out << event.type << "/" << event.code << " " << event.panoramaId;
}

StreetPanoramaTest::StreetPanoramaTest(int width, int height)
    : GLTest(width, height),
      TestEngine(surface(), 1.0F,
                 {.serviceBaseUrl = sampleServer.configAddress(),
                  .fontBaseUrl = sampleServer.fontAddress()}) {}

view::IRenderView& StreetPanoramaTest::view() {
    if (_view) return *_view;
    // Shared with the listener, so the flag still exists if the listener is called after this
    // function has returned.
    const auto failed = std::make_shared<bool>(false);
    _view = app::api::PanoramaViewInfoManager::CreatePanoramaView(
                engine().get(),
                {.viewName = "vialook",
                 .viewport = surface().bounds(),
                 .configFailedListener = base::event::makeListener([failed] { *failed = true; })})
                .get();
    if (*failed || !_view) throw std::runtime_error("the panorama configuration failed");

    const auto record = [this](const base::event::Event& event) {
        // The reference cast throws std::bad_cast if an event of another class arrives.
        const auto& news = dynamic_cast<const app::event::VialookEvent&>(event);
        events.push_back({news.type, news.argument, news.getPanoramaId()});
    };
    const auto& heard = engine()->getViewManager(*_view)->getAppEventManager();
    for (const auto type : {PanoramaEventType::RequestResult, PanoramaEventType::SearchResult,
                            PanoramaEventType::PanoramaChanged}) {
        heard->addEventListener(EventCategory::Panorama, type, base::event::makeListener(record));
    }
    // A search result comes with its record, which only a listener of the dispatcher hears.
    _withPayload =
        heard->getEventDispatcher(EventCategory::Panorama)
            ->subscribe(PanoramaEventType::SearchResult,
                        [record](const base::event::Event& event,
                                 const std::shared_ptr<base::object::IObject>&) { record(event); });
    return *_view;
}

const sample::StreetPanorama& StreetPanoramaTest::panorama(int index) {
    return sample::Street::Get().panoramas().at(index);
}

Vector3d StreetPanoramaTest::positionOf(int index) {
    return {panorama(index).position, 0};
}

bool StreetPanoramaTest::finishMove(std::chrono::milliseconds step) {
    // Scans the whole list, so an end recorded before the call counts too. To wait for a further
    // move, clear `events` first.
    const auto ended = [this] {
        for (const auto& event : events) {
            const bool finished = event.type == 2 && event.code == 4;
            const bool failed = event.type == 0 && event.code != 0;
            if (finished || failed) return true;
        }
        return false;
    };
    return waitUntil([&] {
        // The frame runs before the check, so events that it raises are seen in the same round.
        frame(step);
        return ended();
    });
}

Picture StreetPanoramaTest::settle() {
    constexpr int kQuietFrames = 3;
    int quiet = 0;
    const bool finished = runUntil([&] {
        const auto& content = dynamic_cast<const content::AsyncContentManager&>(
            *view().getSceneManager()->getContentManager());
        // A pending load starts the count again: idle, idle, loading gives 1, 2, 0. A pause of one
        // or two frames between loads therefore does not end the wait.
        quiet = content.hasPendingLoads() ? 0 : quiet + 1;
        return quiet == kQuietFrames;
    });
    if (!finished) throw std::runtime_error("the panorama never finished loading");
    return draw();
}

}  // namespace zarvo::test
