#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "tests/support/CallLog.h"

namespace zarvo::test {

/// Stands between the public interface and the bridge's managers and records what reaches them:
/// one row per operation, in the order of the calls. Behind it stand the managers of `next`, or,
/// without one, managers of an engine that is not there, which queue nothing and answer queries
/// with empty values. Main thread only.
///
///     auto bridge = std::make_shared<RecordingEngineInterface>();
///     auto map = LanInterface::createMapviewWithName("map", rect, bridge);
///     std::static_pointer_cast<ZarvoMap>(map)->dimScreen()->removeHighlightPolygonShape("x");
///     EXPECT_TRUE(bridge->calls().rows().empty());
///
/// It records the shape, dim-screen and label managers, the dim screen's rows beginning with
/// "dim."; the others pass straight through.
class RecordingEngineInterface final : public bridge::EngineInterfaceProtocol {
public:
    explicit RecordingEngineInterface(
        std::shared_ptr<bridge::EngineInterfaceProtocol> next = nullptr);
    ~RecordingEngineInterface() override;

    std::shared_ptr<bridge::APIManagerProtocol> getManagerProtocol(std::string_view name) override;

    [[nodiscard]] CallLog& calls() { return _calls; }

    /// How often a manager was asked for.
    [[nodiscard]] int requests(std::string_view protocolName) const;

    /// Runs the completions handed down that have not run yet, oldest first, as an engine does when
    /// the work is done. Gives how many ran.
    int runPendingCallbacks();

    /// Wraps a completion on its way down, so that `runPendingCallbacks` can run it once. No
    /// completion stays none.
    std::function<void()> keep(std::function<void()> callback);

private:
    struct Pending;

    std::shared_ptr<bridge::EngineInterfaceProtocol> _next;
    CallLog _calls;
    std::map<std::string, std::shared_ptr<bridge::APIManagerProtocol>, std::less<>> _recorders;
    std::map<std::string, int, std::less<>> _requests;
    std::vector<std::shared_ptr<Pending>> _pending;
};

}  // namespace zarvo::test
