/*
 * Turns every callback a host can receive into one row of a single CallLog, named after the method
 * and followed by its arguments in the order of the signature. The controller's, the container's
 * and the view's callbacks share that log, so its rows also show how the three kinds interleave.
 * Touch sets and views are reduced to a number and a name before they are written. Only addViews
 * does more than record: it goes on to run the hook set by the test.
 */
#include "tests/support/RecordingHostDelegate.h"

#include "zarvo/openapi/view/ViewBase.h"

namespace zarvo::test {

using namespace openapi;

void RecordingHostDelegate::addViews() {
    _calls.add("addViews");
    // The row is already written when the hook runs, so whatever the hook causes to be recorded
    // comes after "addViews". Calling an empty std::function throws, hence the check; without a
    // hook the row is all that happens.
    if (whenAddingViews) whenAddingViews();
}

void RecordingHostDelegate::containerDidResized(CGSize size) {
    _calls.add("containerDidResized", size);
}

void RecordingHostDelegate::viewWillDestroyed(ViewBase& view) {
    // The name is read during the call, and no reference to the view is kept beyond it.
    _calls.add("viewWillDestroyed", view.viewName());
}

void RecordingHostDelegate::touchesBegan(const platform::TouchSet& touches) {
    // Two touches give a 2 wherever they lie, so rows cannot tell sets of equal size apart.
    _calls.add("touchesBegan", touches.size());
}

void RecordingHostDelegate::touchesMoved(const platform::TouchSet& touches) {
    _calls.add("touchesMoved", touches.size());
}

void RecordingHostDelegate::touchesEnded(const platform::TouchSet& touches) {
    _calls.add("touchesEnded", touches.size());
}

void RecordingHostDelegate::touchesCancelled(const platform::TouchSet& touches) {
    _calls.add("touchesCancelled", touches.size());
}

void RecordingHostDelegate::onTerrainClicked(ClickType type, const MapPoint& position) {
    _calls.add("onTerrainClicked", type, position);
}

void RecordingHostDelegate::onViewClicked(ClickType type, CGPoint point) {
    _calls.add("onViewClicked", type, point);
}

void RecordingHostDelegate::onLabelItem(const std::string& itemID, const std::string& layerID,
                                        ClickType type, const MapPoint& position) {
    _calls.add("onLabelItem", itemID, layerID, type, position);
}

void RecordingHostDelegate::onFocusChanged(bool focus, const MapPoint& point) {
    _calls.add("onFocusChanged", focus, point);
}

void RecordingHostDelegate::onGuiClicked(const std::string& guiName,
                                         const std::string& componentName) {
    _calls.add("onGuiClicked", guiName, componentName);
}

void RecordingHostDelegate::onGui(const std::string& guiName, const std::string& componentName,
                                  AnimationState state) {
    _calls.add("onGui", guiName, componentName, state);
}

void RecordingHostDelegate::onGuiMoveEvent(const std::string& guiName, const MapPoint& position) {
    _calls.add("onGuiMoveEvent", guiName, position);
}

void RecordingHostDelegate::onMoveStarted(MoveBy by) {
    _calls.add("onMoveStarted", by);
}

void RecordingHostDelegate::onMoveEnded(MoveBy by) {
    _calls.add("onMoveEnded", by);
}

void RecordingHostDelegate::onCameraCallback(bool finished) {
    _calls.add("onCameraCallback", finished);
}

void RecordingHostDelegate::onVialookRequestResultReceived(
    const std::string& panoID, const MapPoint& position, const std::vector<std::string>& prevItems,
    const std::vector<std::string>& addresses) {
    // Both lists have the same type, so only their place in the row tells previous items from
    // addresses.
    _calls.add("onVialookRequestResultReceived", panoID, position, prevItems, addresses);
}

void RecordingHostDelegate::onNoResult() {
    _calls.add("onNoResult");
}

void RecordingHostDelegate::onRequestFailed() {
    _calls.add("onRequestFailed");
}

void RecordingHostDelegate::onInvalidRequest() {
    _calls.add("onInvalidRequest");
}

void RecordingHostDelegate::onPanoramaUpdated(const std::string& panoID) {
    _calls.add("onPanoramaUpdated", panoID);
}

void RecordingHostDelegate::resizeCallback() {
    _calls.add("resizeCallback");
}

void RecordingHostDelegate::onMarginUpdated() {
    _calls.add("onMarginUpdated");
}

void RecordingHostDelegate::onViewInfoChanged() {
    _calls.add("onViewInfoChanged");
}

void RecordingHostDelegate::onViewInfoChangeFailure() {
    _calls.add("onViewInfoChangeFailure");
}

void RecordingHostDelegate::clear() {
    // The call is recorded like any other and does not empty the log: earlier rows stay.
    _calls.add("clear");
}

}  // namespace zarvo::test
