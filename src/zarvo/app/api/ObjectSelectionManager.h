#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/input/touch/GestureType.h"
#include "zarvo/math/Forward.h"

namespace zarvo::app::api {

class TapSelector;

/// Turns the taps on a panorama view into picks among the layers named for each gesture. It selects
/// nothing until it has been given those and an order.
class ObjectSelectionManager final : public ApiManager<ObjectSelectionManager> {
public:
    static constexpr char _Name[] = "map_object_selector";
    using GestureType = input::touch::GestureType;

    ObjectSelectionManager(IAppEngine* engine, view::IRenderView* view);

    /// The gesture selects in the first of these layers that is hit.
    void setGestureAndLayers(GestureType gesture, std::vector<std::string> layers);
    /// Only these gestures select.
    void setGestureOrder(std::vector<GestureType> order);

private:
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    bool _select(GestureType gesture, const Vector2d& point);

    const std::shared_ptr<TapSelector> _selector;
    std::map<GestureType, std::vector<std::string>> _layers;
};

}  // namespace zarvo::app::api
