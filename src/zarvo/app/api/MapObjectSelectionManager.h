#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/input/touch/GestureType.h"
#include "zarvo/math/Forward.h"

namespace zarvo::app::api {

class TapSelector;

/// Turns the taps on a map view into the tap event of one object. At first a single tap selects a
/// label or else the ground, and a long tap selects the ground.
class MapObjectSelectionManager final : public ApiManager<MapObjectSelectionManager> {
public:
    static constexpr char _Name[] = "map_selection_manager";
    using GestureType = input::touch::GestureType;

    /// A layer in which a gesture can select.
    struct SelectionTarget {
        enum class Kind : std::uint32_t { Ground = 0, Labels = 1, Layer = 2 };

        Kind kind = Kind::Ground;
        /// The ground needs none: it is whichever layer the terrain has at the time.
        std::string layerName{};
        /// The highest is tried first.
        std::uint32_t priority = 0;
    };

    MapObjectSelectionManager(IAppEngine* engine, view::IRenderView* view);

    void addSelectionTarget(GestureType gesture, const SelectionTarget& target);
    /// Only these gestures select, and the first that hits something ends the frame's selection.
    void setGestureOrders(std::vector<GestureType> order);
    /// Removes the targets and the order, as well as the listeners.
    void clear() override;

private:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    bool _select(GestureType gesture, const Vector2d& point);
    [[nodiscard]] std::vector<std::string> _layersOf(GestureType gesture) const;

    const std::shared_ptr<TapSelector> _selector;
    std::map<GestureType, std::vector<SelectionTarget>> _targets;
};

}  // namespace zarvo::app::api
