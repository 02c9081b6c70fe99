#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/base/event/Event.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/panorama/PanoramaType.h"

namespace zarvo::content::data {
class VialookResult;
class VialookSpot;
}  // namespace zarvo::content::data

namespace zarvo::app::event {

/// The event types of EventCategory::Panorama.
enum class PanoramaEventType : std::uint32_t {
    RequestResult = 0,
    SearchResult = 1,
    PanoramaChanged = 2,
};

/// News of a panorama view. The argument is a result code, whose meaning depends on the type.
class PanoramaEvent : public base::event::Event {
public:
    using Event::Event;

    [[nodiscard]] panorama::PanoramaType getSpotType() const { return _spotType; }
    void setSpotType(panorama::PanoramaType type) { _spotType = type; }
    [[nodiscard]] const std::string& getPanoramaId() const { return _panoramaId; }
    void setPanoramaId(std::string id) { _panoramaId = std::move(id); }
    [[nodiscard]] const Vector3d& getPosition() const { return _position; }
    void setPosition(const Vector3d& position) { _position = position; }

    /// The dates of the panorama and of the earlier ones of its place, and an address for each.
    [[nodiscard]] const std::vector<std::string>& getMenus() const { return _menus; }
    void setMenus(std::vector<std::string> menus) { _menus = std::move(menus); }
    [[nodiscard]] const std::vector<std::string>& getAddressList() const { return _addresses; }
    void setAddressList(std::vector<std::string> addresses) { _addresses = std::move(addresses); }

private:
    panorama::PanoramaType _spotType = panorama::PanoramaType::StreetLevel;
    std::string _panoramaId;
    Vector3d _position;
    std::vector<std::string> _menus;
    std::vector<std::string> _addresses;
};

/// News of a street-level panorama.
class VialookEvent final : public PanoramaEvent {
public:
    using Spots = std::vector<std::shared_ptr<content::data::VialookSpot>>;
    using PanoramaEvent::PanoramaEvent;

    /// Takes its id, position and spots, and a menu entry for it and for each earlier panorama.
    void setData(const content::data::VialookResult& result);
    [[nodiscard]] const Spots& getSpots() const { return _spots; }

private:
    Spots _spots;
};

}  // namespace zarvo::app::event
