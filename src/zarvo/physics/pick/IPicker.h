#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/math/Forward.h"
#include "zarvo/physics/pick/ICollisions.h"

namespace zarvo::physics::pick {

/// Dispatched on the layer that was hit, with the pick's parameter and the hits as payload.
enum class PickEvent : std::uint32_t { Picked = 0 };

/// Finds what named layers drew under a screen point or along a ray in the last frame. Every pick
/// returns the picker's one hit list, which the next pick overwrites. Engine thread only.
class IPicker : public virtual base::event::IEventDispatcher {
public:
    IPicker() = default;
    IPicker(const IPicker&) = delete;
    IPicker& operator=(const IPicker&) = delete;

    /// Whether a hit sends PickEvent::Picked; on at first.
    virtual void setFireEvent(bool fire) = 0;

    /// Whether the search goes on after the first layer with a hit; on at first.
    virtual void setComareLayer(bool compare) = 0;

    virtual const std::shared_ptr<ICollisions>& pickScreenPoint(const Vector2d& point,
                                                                const std::string& layer,
                                                                std::int32_t parameter) = 0;
    virtual const std::shared_ptr<ICollisions>& pickScreenPoint(
        const Vector2d& point, const std::vector<std::string>& layers, std::int32_t parameter) = 0;
    virtual const std::shared_ptr<ICollisions>& pickRay(const Rayd& ray, const std::string& layer,
                                                        std::int32_t parameter) = 0;
    virtual const std::shared_ptr<ICollisions>& pickRay(const Rayd& ray,
                                                        const std::vector<std::string>& layers,
                                                        std::int32_t parameter) = 0;

    /// The ray of the last screen-point pick.
    [[nodiscard]] virtual const Rayd& getRay() const = 0;
};

}  // namespace zarvo::physics::pick
