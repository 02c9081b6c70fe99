/*
 * Looks into the engine behind a container for loads that have yet to arrive, and into the
 * process-wide log for those that failed. A count from failedLoadCount serves as the mark from
 * which describeFailedLoads reports later failures.
 */
#include "examples/demo/Loading.h"

#include <algorithm>
#include <iterator>

#include "bridge/container/MapContainer.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/content/AsyncContentManager.h"
#include "zarvo/content/FailedLoadLog.h"
#include "zarvo/view/IRenderView.h"

namespace demo {

std::vector<std::string> loadsInFlight(const zarvo::openapi::ZVViewContainer& container) {
    std::vector<std::string> paths;
    // The cast is unchecked, so the container's render view has to be a MapContainer.
    const auto& engine =
        static_cast<const zarvo::bridge::MapContainer&>(container.renderView()).getEngine();
    if (!engine) return paths;
    for (const auto& view : engine->getRenderViews()) {
        const auto* const content = dynamic_cast<const zarvo::content::AsyncContentManager*>(
            view->getContentManager().get());
        // Views that are no longer valid, or whose content manager is of another type or null, add
        // nothing.
        if (!view->isValid() || !content) continue;
        // A load that failed for a cause that may pass is asked for again, so it has yet to
        // come too.
        auto addresses = content->pendingAddresses();
        std::ranges::move(content->awaitingAddresses(), std::back_inserter(addresses));
        for (const auto& address : addresses) {
            // The query can carry the application's key.
            const std::string& path = address.getPath();
            // Without a '?', find gives npos and substr keeps the whole path.
            paths.push_back(path.substr(0, path.find('?')));
        }
    }
    return paths;
}

std::size_t failedLoadCount() {
    return zarvo::content::FailedLoadLog::ReportedSince(0).count;
}

std::string describeFailedLoads(std::size_t since) {
    const auto failed = zarvo::content::FailedLoadLog::ReportedSince(since);
    if (failed.count == 0) return {};
    // One failure reads "1 load failed, so the picture is not whole"; the address follows if the
    // log has one.
    std::string line = std::to_string(failed.count) + (failed.count == 1 ? " load" : " loads") +
                       " failed, so the picture is not whole";
    if (!failed.first.empty()) line += "; the first: " + failed.first;
    return line;
}

}  // namespace demo
