#pragma once

#include <memory>
#include <string>

#include "sample/server/LoopbackServer.h"
#include "tests/support/GLTest.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/TestEngine.h"
#include "zarvo/app/api/ViewData.h"
#include "zarvo/app/config/IViewManager.h"

namespace zarvo::test {

/// A server for view configurations. It starts with one named "map": the bundle's flat quadtree
/// and map technique, and a single layer that draws nothing.
class ConfigServer {
public:
    static constexpr const char* kConfigPath = "/v1/view/XFWv2/zarvomap/";

    ConfigServer();

    [[nodiscard]] sample::LoopbackServer& server() { return _server; }
    /// An application whose configurations and fonts come from this server.
    [[nodiscard]] app::AppInfo appInfo() const;

    /// Adds or replaces a document. "$SERVER" in it stands for the server's address.
    void serve(const std::string& path, std::string document);
    void serveConfig(const std::string& name, const std::string& document) {
        serve(kConfigPath + name, document);
    }

    /// `layers` and `overlays` are the elements of the two JSON arrays.
    [[nodiscard]] static std::string configDocument(const std::string& layers,
                                                    const std::string& overlays = "",
                                                    const std::string& terrain = "quadtree_flat");

private:
    sample::LoopbackServer _server;
};

/// A GLTest with a running engine and a real map view, made as the bridge makes it: with all its
/// managers, and a camera that looks down on `app::api::kDefaultViewPosition`.
///
///     TEST_F(Tilt, IsLimited) {
///         EXPECT_LT(manager<MapGlobalAttributeManager>().getMaxTilt(), 1.0);
///     }
class MapViewTest : public GLTest, protected ConfigServer, protected TestEngine {
protected:
    explicit MapViewTest(int width = 256, int height = 256, float displayScale = 1.0F)
        : GLTest(width, height), TestEngine(surface(), displayScale, appInfo()) {}

    /// The view "map" over the whole surface, added at the first call.
    view::IRenderView& view();
    /// The outcome is counted in `appliedCount` or `failedCount`, as are those of later changes.
    view::IRenderView& addMapView(const std::string& name, const Picture::Rect& area,
                                  const app::api::MapViewData& data = {});

    app::config::IViewManager& viewManager() { return *engine()->getViewManager(view()); }

    template <typename Manager>
    Manager& manager() {
        return *Manager::Get(engine().get(), &view());
    }

    int appliedCount = 0;
    int failedCount = 0;

private:
    using GLTest::device;
};

}  // namespace zarvo::test
