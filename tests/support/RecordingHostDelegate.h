#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/CallLog.h"
#include "zarvo/bridge/XfwMapContainerDelegate.h"
#include "zarvo/bridge/ZVController.h"
#include "zarvo/openapi/view/NativeEventDelegate.h"

namespace zarvo::test {

/// Stands in for the host above the bridge and records what reaches it: the controller's delegate,
/// a container's touch delegate, and a view's event delegate (given to a NativeConnector by view
/// name). One row per call, in the order of the calls: "onMoveStarted(2)". Main thread only.
///
///     auto host = std::make_shared<RecordingHostDelegate>();
///     connector.setDelegate(host, "map");
///     ...
///     EXPECT_EQ(host->calls().take(), CallLog::Rows({"onViewInfoChanged()"}));
class RecordingHostDelegate final : public openapi::NativeEventDelegate,
                                    public bridge::MapControllerDelegate,
                                    public bridge::XfwMapContainerDelegate {
public:
    [[nodiscard]] CallLog& calls() { return _calls; }

    /// Runs inside `addViews`, where a host adds its views.
    std::function<void()> whenAddingViews;

    // The controller's delegate.
    void addViews() override;
    void containerDidResized(platform::CGSize size) override;
    void viewWillDestroyed(openapi::ViewBase& view) override;

    // The container's touch delegate; touches are written by their number.
    void touchesBegan(const platform::TouchSet& touches) override;
    void touchesMoved(const platform::TouchSet& touches) override;
    void touchesEnded(const platform::TouchSet& touches) override;
    void touchesCancelled(const platform::TouchSet& touches) override;

    // A view's events.
    void onTerrainClicked(openapi::ClickType type, const openapi::MapPoint& position) override;
    void onViewClicked(openapi::ClickType type, openapi::CGPoint point) override;
    void onLabelItem(const std::string& itemID, const std::string& layerID, openapi::ClickType type,
                     const openapi::MapPoint& position) override;
    void onFocusChanged(bool focus, const openapi::MapPoint& point) override;
    void onGuiClicked(const std::string& guiName, const std::string& componentName) override;
    void onGui(const std::string& guiName, const std::string& componentName,
               openapi::AnimationState state) override;
    void onGuiMoveEvent(const std::string& guiName, const openapi::MapPoint& position) override;
    void onMoveStarted(openapi::MoveBy by) override;
    void onMoveEnded(openapi::MoveBy by) override;
    void onCameraCallback(bool finished) override;
    void onVialookRequestResultReceived(const std::string& panoID,
                                        const openapi::MapPoint& position,
                                        const std::vector<std::string>& prevItems,
                                        const std::vector<std::string>& addresses) override;
    void onNoResult() override;
    void onRequestFailed() override;
    void onInvalidRequest() override;
    void onPanoramaUpdated(const std::string& panoID) override;
    void resizeCallback() override;
    void onMarginUpdated() override;
    void onViewInfoChanged() override;
    void onViewInfoChangeFailure() override;
    void clear() override;

private:
    CallLog _calls;
};

}  // namespace zarvo::test
