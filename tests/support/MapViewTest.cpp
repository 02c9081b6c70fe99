/*
 * Serves view configurations from a loopback server and creates the map views that read them. The
 * constructor puts up a minimal "map" document before a view can ask for it; a test may replace it
 * with serveConfig under the same name. Views report the outcome through listeners that count in
 * the fixture.
 */
#include "tests/support/MapViewTest.h"

#include <utility>

#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/common/StringUtils.h"

namespace zarvo::test {

ConfigServer::ConfigServer() {
    serveConfig("map", configDocument(R"({"id": "nothing", "type": "nothing"})"));
}

app::AppInfo ConfigServer::appInfo() const {
    return {.serviceBaseUrl = _server.url("/v1/view/XFWv2/"),
            .developmentBaseUrl = _server.url("/dev/v1/view/XFWv2/"),
            .fontBaseUrl = _server.url("/mapstyle/z/font"),
            .osType = app::OsType::Ios};
}

void ConfigServer::serve(const std::string& path, std::string document) {
    // The address is filled in before the body is handed over, so a stored document has no
    // placeholder left.
    common::StringUtils::ReplaceAll(&document, "$SERVER", _server.url());
    // Never fresh and without a date, so that a replacement is always seen.
    _server.serve(path, {.body = std::move(document), .maxAge = 0, .lastModified = ""});
}

std::string ConfigServer::configDocument(const std::string& layers, const std::string& overlays,
                                         const std::string& terrain) {
    // The arguments are pasted in as raw JSON, so several layers need commas between them but no
    // brackets.
    return R"({"terrain": {"system": ")" + terrain + R"("}, "technique": "map", "maps": {)" +
           R"("basemap": {"name": "base", "layers": [)" + layers + R"(]}, "overlays": [)" +
           overlays + "]}}";
}

view::IRenderView& MapViewTest::view() {
    // Only the first call creates the view; later ones find it by name.
    const auto existing = engine()->getRenderView("map");
    return existing ? *existing : addMapView("map", surface().bounds());
}

view::IRenderView& MapViewTest::addMapView(const std::string& name, const Picture::Rect& area,
                                           const app::api::MapViewData& data) {
    return *app::api::MapViewInfoManager::CreateMapView(
        engine().get(),
        {.viewName = name,
         .viewport = area,
         .configAppliedListener = base::event::makeListener([this] { ++appliedCount; }),
         .configFailedListener = base::event::makeListener([this] { ++failedCount; }),
         .mapViewData = data});
}

}  // namespace zarvo::test
