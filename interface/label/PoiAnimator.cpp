/*
 * Passes the commands of one animator to the label manager of its map view, naming the animator by
 * its ID. No list of its POIs and no running state are kept here: the manager is asked or told
 * each time. Every changing call first asks _isRefused.
 */
#include "zarvo/openapi/label/PoiAnimator.h"

#include "interface/label/LabelFaults.h"
#include "interface/label/LabelSending.h"
#include "interface/module/Answers.h"
#include "zarvo/openapi/label/Poi.h"

namespace zarvo::openapi {

// Logs the reason itself, so a caller that gets true only has to return.
bool PoiAnimator::_isRefused(const char* operation) const {
    const auto fault = FaultOfGoneItem(_link);
    if (!fault) return false;
    Logger::logWarn(std::string(operation) + " refused for animator " + _animatorID + ": " +
                    *fault);
    return true;
}

void PoiAnimator::start() {
    if (_isRefused("start")) return;
    _link.send(&LabelProtocol::startAnimator, _animatorID);
}

void PoiAnimator::stop() {
    if (_isRefused("stop")) return;
    _link.send(&LabelProtocol::stopAnimator, _animatorID);
}

// Logs nothing when the view is gone; the answer is then false.
bool PoiAnimator::isStart() const {
    return _link.send(&LabelProtocol::getIsStartAnimator, _animatorID);
}

void PoiAnimator::addPoi(const Poi& poi) {
    if (_isRefused("addPoi")) return;
    // The ID of a removed or foreign POI might name another one here.
    if (!_link.leadsTo(poi.view())) {
        Logger::logWarn("addPoi refused for animator " + _animatorID + ": POI " + poi.itemID() +
                        " of layer " + poi.layerID() +
                        (poi.view() ? " is on another map view" : " has been removed"));
        return;
    }
    _link.send(&LabelProtocol::addPois,
               std::vector{bridge::PoiAddress{poi.itemID(), poi.layerID()}}, _animatorID);
}

// Entries that are null, removed or on another view are passed over by index, and the rest are
// still added. Of three entries with a null at index 1, those at 0 and 2 are sent.
void PoiAnimator::addPois(const std::vector<std::shared_ptr<Poi>>& pois) {
    if (_isRefused("addPois")) return;
    std::vector<bridge::PoiAddress> addresses;
    addresses.reserve(pois.size());
    PassedOver passedOver;
    for (std::size_t index = 0; index < pois.size(); ++index) {
        const auto& poi = pois[index];
        // The test for null must come first, since the other branches read the POI.
        const auto fault =
            !poi ? std::optional<std::string>("it is null")
            : _link.leadsTo(poi->view())
                ? std::nullopt
                : std::optional("POI " + poi->itemID() + " of layer " + poi->layerID() +
                                (poi->view() ? " is on another map view" : " has been removed"));
        if (!passedOver.take(index, fault)) addresses.push_back({poi->itemID(), poi->layerID()});
    }
    // Told once after the loop, with the size of the whole list, not once for each entry.
    passedOver.tell("addPois for animator " + _animatorID, pois.size());
    _link.send(&LabelProtocol::addPois, std::move(addresses), _animatorID);
}

void PoiAnimator::clearAllPois() {
    if (_isRefused("clearAllPois")) return;
    _link.send(&LabelProtocol::clearAllPoisInAnimator, _animatorID);
}

}  // namespace zarvo::openapi
