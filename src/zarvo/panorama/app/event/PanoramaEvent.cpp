/*
 * Fills a street-level event from a service result, keeping its dates and addresses as lists of
 * equal length.
 */
#include "zarvo/panorama/app/event/PanoramaEvent.h"

#include "zarvo/panorama/content/data/VialookResult.h"

namespace zarvo::app::event {

void VialookEvent::setData(const content::data::VialookResult& result) {
    setPanoramaId(result.getPanoId());
    setPosition(result.getPosition());
    _spots = result.getSpots();

    // The panorama's own date comes first, so two earlier panoramas give three dates and three
    // copies of the address.
    std::vector<std::string> dates{result.getDate()};
    for (const auto& past : result.getPastStreets()) {
        dates.push_back(past->getDate());
    }
    setAddressList(std::vector(dates.size(), result.getAddress()));
    setMenus(std::move(dates));
}

}  // namespace zarvo::app::event
