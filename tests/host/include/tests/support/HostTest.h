#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <zarvo/ZarvoMapOpenAPI.h>

namespace zarvo::test {

/// The servers that the host's bundle names: those that the environment gives, as
/// zarvo-sample-server prints them (ZARVO_SERVICE_ADDRESS and ZARVO_FONT_ADDRESS).
struct ServerAddresses {
    std::string serviceBaseUrl;
    std::string fontBaseUrl;
};

class ConfigServer {
public:
    [[nodiscard]] const ServerAddresses& appInfo() const;
};

struct HostOptions {
    /// In points.
    openapi::CGSize size{256, 256};
    double screenScale = 2;
    /// By default OpenGL ES, or Metal when the environment has ZARVO_TEST_BACKEND=metal.
    std::optional<openapi::RenderMode> renderMode{};
};

/// A host application of the installed library alone, turning the run loop in real time. It
/// builds the container and the controller, and starts the engine once it is asked for the map.
class TestHost {
public:
    static constexpr char kMapName[] = "map";

    explicit TestHost(const HostOptions& options = {});
    ~TestHost();

    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    [[nodiscard]] const std::shared_ptr<openapi::ZVViewContainer>& container() const {
        return _container;
    }
    [[nodiscard]] openapi::ZVController& controller() { return *_controller; }

    /// Takes the controller as far as rendering.
    void start();
    /// Destroys the controller and the container, as a host does at its end.
    void destroy();

    /// The map view over the whole container; the first call starts the engine and adds it.
    openapi::ZarvoMap& map();

    /// Turns the run loop once. True if a frame was presented.
    bool frame();
    /// Turns the run loop until no frame has come for a while, as a host that waits for a
    /// screenshot does. Throws if the map never comes to rest.
    void settle();

private:
    int _presentedCount = 0;
    std::shared_ptr<openapi::ZVViewContainer> _container;
    std::optional<openapi::ZVController> _controller;
};

/// Drives the public interface over a map of the sample server.
class HostTest : public testing::Test, protected ConfigServer, protected TestHost {
protected:
    explicit HostTest(const HostOptions& options = {}) : TestHost(options) {}
};

}  // namespace zarvo::test
