/*
 * Gathers what a tap hit into an event that is filled first and then read by index. The base
 * template keeps the hits in the order they were added, along with one screen point for the whole
 * tap. Each hit struct holds the data of one category, and the derived classes add read access to
 * the fields that their struct has beyond the common ones.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/base/event/Event.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::event {

/// The one event type of the label, terrain and map-object categories.
enum class PickEventType : std::uint32_t { Picked = 0 };

/// The things that a tap hit. The argument is the kind of tap. An index past `getCount` throws
/// std::out_of_range.
template <typename Hit>
class PickEvent : public base::event::Event {
public:
    using Event::Event;

    void add(Hit hit) { _hits.push_back(std::move(hit)); }
    // Drops the hits only. The screen point, and a derived class's layer name, keep their old
    // values, so an event that is filled again needs them set anew.
    void clear() { _hits.clear(); }
    [[nodiscard]] std::size_t getCount() const { return _hits.size(); }
    // Needs a `Hit` with a std::string member `id`, as `getName` needs `name`. The reference
    // points into the vector, so a later `add` or `clear` can leave it dangling.
    [[nodiscard]] const std::string& getId(std::size_t index) const { return _at(index).id; }
    [[nodiscard]] const std::string& getName(std::size_t index) const { return _at(index).name; }

    [[nodiscard]] const Vector2d& getScreenPoint() const { return _screenPoint; }
    void setScreenPoint(const Vector2d& point) { _screenPoint = point; }

protected:
    // The derived getters come through here because `_hits` is private, which gives them the same
    // bounds check: with two hits, index 2 throws.
    [[nodiscard]] const Hit& _at(std::size_t index) const { return _hits.at(index); }

private:
    std::vector<Hit> _hits;
    Vector2d _screenPoint;
};

struct LabelHit {
    std::string id{};
    std::string name{};
    std::string groupId{};
    std::string type{};
    Vector3d position{};
    Vector2f pixelOffset{};
};

class MapLabelAppEvent final : public PickEvent<LabelHit> {
public:
    using PickEvent::PickEvent;

    const std::string& getGroupId(std::size_t index) const { return _at(index).groupId; }
    const std::string& getType(std::size_t index) const { return _at(index).type; }
    const Vector3d& getPosition(std::size_t index) const { return _at(index).position; }
    const Vector2f& getPixelOffset(std::size_t index) const { return _at(index).pixelOffset; }
};

struct SurfaceHit {
    std::string id{};
    std::string name{};
    Vector3d impactPosition{};
};

/// A tap on the meshes of one scene layer.
class SurfacePickEvent : public PickEvent<SurfaceHit> {
public:
    using PickEvent::PickEvent;

    const Vector3d& getImpactPosition(std::size_t index) const { return _at(index).impactPosition; }
    [[nodiscard]] const std::string& getLayerName() const { return _layerName; }
    void setLayerName(std::string name) { _layerName = std::move(name); }

private:
    // Held once per event and not per hit, so hits on two layers need two events.
    std::string _layerName;
};

class MapTerrainAppEvent final : public SurfacePickEvent {
public:
    using SurfacePickEvent::SurfacePickEvent;
};

class MapObjectAppEvent final : public SurfacePickEvent {
public:
    using SurfacePickEvent::SurfacePickEvent;
};

}  // namespace zarvo::app::event
