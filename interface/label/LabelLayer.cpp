/*
 * Forwards calls on a label layer to the engine through the link of its item registry, _items. The
 * calls that change something first ask _isRefused, which warns and stops them once the layer or
 * its view has been removed; only then do they send a LabelProtocol message with the layer's ID.
 * Some messages exist once for each kind of layer and others carry the layer type, so
 * BasicLabelLayer can serve both kinds.
 */
#include "zarvo/openapi/label/LabelLayer.h"

#include "interface/label/LabelFaults.h"
#include "interface/label/LabelSending.h"

namespace zarvo::openapi {

// The refusal comes before the assignment, so a removed layer keeps the order it last had.
void BasicLabelLayer::setZOrder(std::int64_t zOrder) {
    if (_isRefused("setZOrder")) return;
    _zOrder = zOrder;
    _items.link().send(&LabelProtocol::setLayerZOrder, static_cast<std::int32_t>(zOrder), layerID(),
                       _items.type());
}

// Reading is not refused and gives no warning of its own: the result is whatever the link's send
// returns.
bool BasicLabelLayer::visible() const {
    return _items.link().send(&LabelProtocol::getLayerVisible, layerID(), _items.type());
}

void BasicLabelLayer::setVisible(bool visible) {
    if (_isRefused("setVisible")) return;
    _items.link().send(&LabelProtocol::setLayerVisible, visible, layerID(), _items.type());
}

void BasicLabelLayer::setClickable(bool clickable) {
    if (_isRefused("setClickable")) return;
    // These messages carry no layer type, so the type has to pick the message. setVisible manages
    // with one message because it passes the type along.
    if (_items.type() == LayerType::labelLayer) {
        _items.link().send(&LabelProtocol::setLabelLayerClickable, clickable, layerID());
    } else {
        _items.link().send(&LabelProtocol::setLodLabelLayerClickable, clickable, layerID());
    }
}

void BasicLabelLayer::clearAllItems() {
    if (_isRefused("clearAllItems")) return;
    // The registry sends the message and also cuts the items' links, so item objects that the host
    // still holds are refused afterwards. The layer's own link stays, and new items can be added.
    _items.clear();
}

bool BasicLabelLayer::_isRefused(const char* operation) const {
    return RefusedForGoneLayer(_items.link(), layerID(), operation);
}

void BasicLabelLayer::_clearExitTransitions() {
    // Both kinds of layer come through here, so the type also picks the name that the warning
    // gives to the call.
    if (_isRefused(_items.type() == LayerType::labelLayer ? "clearAllExitTransitionPois"
                                                          : "clearAllExitTransitionLodPois")) {
        return;
    }
    if (_items.type() == LayerType::labelLayer) {
        _items.link().send(&LabelProtocol::clearAllExitTransitionLabels, layerID());
    } else {
        _items.link().send(&LabelProtocol::clearAllExitTransitionLodLabels, layerID());
    }
}

void LabelLayer::showAllPois() {
    if (_isRefused("showAllPois")) return;
    _items.link().send(&LabelProtocol::showAllPois, layerID());
}

void LabelLayer::hideAllPois() {
    if (_isRefused("hideAllPois")) return;
    _items.link().send(&LabelProtocol::hideAllPois, layerID());
}

void LabelLayer::showPois(const LabelIDs& poiIDs) {
    if (_isRefused("showPois")) return;
    // Only the IDs that known<Poi> gives back are sent, not the host's list as it came.
    _items.link().send(&LabelProtocol::showPois, _items.known<Poi>(poiIDs), layerID(),
                       LayerType::labelLayer, false, false);
}

void LabelLayer::hidePois(const LabelIDs& poiIDs) {
    if (_isRefused("hidePois")) return;
    _items.link().send(&LabelProtocol::hidePois, _items.known<Poi>(poiIDs), layerID(),
                       LayerType::labelLayer);
}

void LabelLayer::showAllWaveTexts() {
    if (_isRefused("showAllWaveTexts")) return;
    _items.link().send(&LabelProtocol::showAllWaveTexts, layerID());
}

void LabelLayer::hideAllWaveTexts() {
    if (_isRefused("hideAllWaveTexts")) return;
    _items.link().send(&LabelProtocol::hideAllWaveTexts, layerID());
}

void LabelLayer::showWaveTexts(const LabelIDs& waveTextIDs) {
    if (_isRefused("showWaveTexts")) return;
    _items.link().send(&LabelProtocol::showWaveTexts, _items.known<WaveText>(waveTextIDs),
                       layerID());
}

void LabelLayer::hideWaveTexts(const LabelIDs& waveTextIDs) {
    if (_isRefused("hideWaveTexts")) return;
    _items.link().send(&LabelProtocol::hideWaveTexts, _items.known<WaveText>(waveTextIDs),
                       layerID());
}

void LodLabelLayer::showAllLodPois() {
    if (_isRefused("showAllLodPois")) return;
    _items.link().send(&LabelProtocol::showAllLodPois, layerID());
}

void LodLabelLayer::hideAllLodPois() {
    if (_isRefused("hideAllLodPois")) return;
    _items.link().send(&LabelProtocol::hideAllLodPois, layerID());
}

void LodLabelLayer::showLodPois(const LabelIDs& poiIDs) {
    if (_isRefused("showLodPois")) return;
    // The message is the one that LabelLayer::showPois sends; the layer type tells the engine
    // which kind of layer the ID belongs to.
    _items.link().send(&LabelProtocol::showPois, _items.known<LodPoi>(poiIDs), layerID(),
                       LayerType::lodLabelLayer, false, false);
}

void LodLabelLayer::hideLodPois(const LabelIDs& poiIDs) {
    if (_isRefused("hideLodPois")) return;
    _items.link().send(&LabelProtocol::hidePois, _items.known<LodPoi>(poiIDs), layerID(),
                       LayerType::lodLabelLayer);
}

}  // namespace zarvo::openapi
