#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zarvo/ZarvoMapOpenAPI.h>

#include "bridge/convert/ZVCoordConverter.h"
#include "sample/SampleServer.h"
#include "sample/panorama/Street.h"
#include "tests/support/TestHost.h"

namespace zarvo::test {

/// Writes down what the host hears, one line a call.
struct RecordingDelegate : openapi::VialookEventDelegate {
    void vialookResultDidReceived(const std::shared_ptr<openapi::Vialook>&,
                                  const std::string& panoID, const openapi::MapPoint&,
                                  const std::vector<std::string>& prevItems,
                                  const std::vector<std::string>& addresses) override {
        calls.push_back("result " + panoID);
        dates = prevItems;
        places = addresses;
    }
    void panoramaUpdated(const std::string& panoID) override {
        calls.push_back("updated " + panoID);
    }
    void noVialookResult(const std::shared_ptr<openapi::Vialook>&) override {
        calls.emplace_back("none");
    }
    void vialookRequestDidFailed(const std::shared_ptr<openapi::Vialook>&) override {
        calls.emplace_back("failed");
    }
    void invalidVialookRequest(const std::shared_ptr<openapi::Vialook>&) override {
        calls.emplace_back("invalid");
    }
    void vialookDidResized(const std::shared_ptr<openapi::Vialook>&) override {
        calls.emplace_back("resized");
    }
    /// Taps are kept apart from the calls, which tell how requests end.
    void vialookDidTapped(const std::shared_ptr<openapi::Vialook>&,
                          openapi::CGPoint point) override {
        taps.push_back(point);
    }

    std::vector<std::string> calls;
    std::vector<std::string> dates;
    std::vector<std::string> places;
    std::vector<openapi::CGPoint> taps;
};

/// Holds the sample server, which must come before the host that asks it.
struct StreetServer {
    sample::SampleServer sampleServer;
};

/// A host with a panorama view of the sample street, which records what its delegate hears.
class HostPanorama : public testing::Test, protected StreetServer, protected TestHost {
protected:
    static constexpr char kName[] = "vialook";

    HostPanorama()
        : TestHost({sampleServer.configAddress(), sampleServer.fontAddress()},
                   {.size = {160, 120}, .screenScale = 2}) {}

    /// Made at the first call, with the engine. Throws if that fails.
    openapi::Vialook& vialook() {
        if (!controller().getView(kName)) {
            start();
            const openapi::VialookInfo info(kName);
            if (controller().addView(info, openapi::CGSize{160, 120}) !=
                openapi::AddViewResult::created) {
                throw std::runtime_error("the panorama view could not be added");
            }
            controller().getView<openapi::Vialook>(kName)->setEventDelegate(delegate);
        }
        return *controller().getView<openapi::Vialook>(kName);
    }

    static const sample::StreetPanorama& panorama(int index) {
        return sample::Street::Get().panoramas().at(index);
    }
    static openapi::MapPoint placeOf(const sample::StreetPanorama& panorama) {
        return openapi::MapPoint(bridge::ZVCoordConverter::to4326(panorama.position));
    }
    /// Runs frames until the delegate has heard `count` calls in all.
    [[nodiscard]] bool hear(std::size_t count) {
        return waitUntil([&] {
            frame(std::chrono::milliseconds{1});
            return delegate->calls.size() >= count;
        });
    }

    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

}  // namespace zarvo::test
