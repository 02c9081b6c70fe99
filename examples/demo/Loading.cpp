#include "examples/demo/Loading.h"

#include "bridge/container/MapContainer.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/content/AsyncContentManager.h"
#include "zarvo/view/IRenderView.h"

namespace demo {

std::vector<std::string> loadsInFlight(const zarvo::openapi::ZVViewContainer& container) {
    std::vector<std::string> paths;
    const auto& engine =
        static_cast<const zarvo::bridge::MapContainer&>(container.renderView()).getEngine();
    if (!engine) return paths;
    for (const auto& view : engine->getRenderViews()) {
        const auto* const content = dynamic_cast<const zarvo::content::AsyncContentManager*>(
            view->getContentManager().get());
        if (!view->isValid() || !content) continue;
        for (const auto& address : content->pendingAddresses()) {
            // The query can carry the application's key.
            const std::string& path = address.getPath();
            paths.push_back(path.substr(0, path.find('?')));
        }
    }
    return paths;
}

}  // namespace demo
