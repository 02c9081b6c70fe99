#include "zarvo/openapi/label/LabelLayer.h"

#include "interface/label/LabelSending.h"

namespace zarvo::openapi {

void BasicLabelLayer::setZOrder(std::int64_t zOrder) {
    _zOrder = zOrder;
    _items.link().send(&LabelProtocol::setLayerZOrder, static_cast<std::int32_t>(zOrder), layerID(),
                       _items.type());
}

bool BasicLabelLayer::visible() const {
    return _items.link().send(&LabelProtocol::getLayerVisible, layerID(), _items.type());
}

void BasicLabelLayer::setVisible(bool visible) {
    _items.link().send(&LabelProtocol::setLayerVisible, visible, layerID(), _items.type());
}

void BasicLabelLayer::setClickable(bool clickable) {
    if (_items.type() == LayerType::labelLayer) {
        _items.link().send(&LabelProtocol::setLabelLayerClickable, clickable, layerID());
    } else {
        _items.link().send(&LabelProtocol::setLodLabelLayerClickable, clickable, layerID());
    }
}

void BasicLabelLayer::clearAllItems() {
    _items.clear();
}

void BasicLabelLayer::_clearExitTransitions() {
    if (_items.type() == LayerType::labelLayer) {
        _items.link().send(&LabelProtocol::clearAllExitTransitionLabels, layerID());
    } else {
        _items.link().send(&LabelProtocol::clearAllExitTransitionLodLabels, layerID());
    }
}

void LabelLayer::showAllPois() {
    _items.link().send(&LabelProtocol::showAllPois, layerID());
}

void LabelLayer::hideAllPois() {
    _items.link().send(&LabelProtocol::hideAllPois, layerID());
}

void LabelLayer::showPois(const LabelIDs& poiIDs) {
    _items.link().send(&LabelProtocol::showPois, _items.known<Poi>(poiIDs), layerID(),
                       LayerType::labelLayer, false, false);
}

void LabelLayer::hidePois(const LabelIDs& poiIDs) {
    _items.link().send(&LabelProtocol::hidePois, _items.known<Poi>(poiIDs), layerID(),
                       LayerType::labelLayer);
}

void LabelLayer::showAllWaveTexts() {
    _items.link().send(&LabelProtocol::showAllWaveTexts, layerID());
}

void LabelLayer::hideAllWaveTexts() {
    _items.link().send(&LabelProtocol::hideAllWaveTexts, layerID());
}

void LabelLayer::showWaveTexts(const LabelIDs& waveTextIDs) {
    _items.link().send(&LabelProtocol::showWaveTexts, _items.known<WaveText>(waveTextIDs),
                       layerID());
}

void LabelLayer::hideWaveTexts(const LabelIDs& waveTextIDs) {
    _items.link().send(&LabelProtocol::hideWaveTexts, _items.known<WaveText>(waveTextIDs),
                       layerID());
}

void LodLabelLayer::showAllLodPois() {
    _items.link().send(&LabelProtocol::showAllLodPois, layerID());
}

void LodLabelLayer::hideAllLodPois() {
    _items.link().send(&LabelProtocol::hideAllLodPois, layerID());
}

void LodLabelLayer::showLodPois(const LabelIDs& poiIDs) {
    _items.link().send(&LabelProtocol::showPois, _items.known<LodPoi>(poiIDs), layerID(),
                       LayerType::lodLabelLayer, false, false);
}

void LodLabelLayer::hideLodPois(const LabelIDs& poiIDs) {
    _items.link().send(&LabelProtocol::hidePois, _items.known<LodPoi>(poiIDs), layerID(),
                       LayerType::lodLabelLayer);
}

}  // namespace zarvo::openapi
