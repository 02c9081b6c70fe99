#pragma once
#pragma GCC visibility push(default)

// What events tell their handlers. Each is a value that handlers get on the main thread, during a
// turn of the run loop; its shared pointers keep their objects alive for as long as it is kept.

#include <memory>
#include <optional>
#include <string>

#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/view/ViewTypes.h"

namespace zarvo::openapi {

class GuiBase;
class Label;
class ViewBase;
class ZarvoMap;

struct ViewInteractionEventParam {
    std::shared_ptr<ViewBase> view{};

    /// In points from the view's top left corner.
    CGPoint point{};
};

/// A tap on any label, the map's own included. The position is in WGS84 degrees.
struct PoisInteractionEventParam {
    std::shared_ptr<ZarvoMap> zarvoMap{};
    std::string poiID{};
    std::string layerID{};
    MapPoint position{};
};

/// A tap on one of the host's POIs.
struct PoiInteractionEventParam {
    std::shared_ptr<ZarvoMap> zarvoMap{};
    std::shared_ptr<Label> poiItem{};
};

struct TerrainInteractionEventParam {
    std::shared_ptr<ZarvoMap> zarvoMap{};
    MapPoint position{};
};

struct FocusChangedEventParam {
    std::shared_ptr<ViewBase> view{};
    bool focus = false;
};

struct CameraActionEventParam {
    std::shared_ptr<ViewBase> view{};
    MoveBy by = MoveBy::other;
};

struct GuiAnimationEventParam {
    std::shared_ptr<GuiBase> gui{};
    AnimationState state = AnimationState::unknown;
    std::optional<std::string> guiComponentName{};
};

struct GuiInteractionEventParam {
    std::shared_ptr<GuiBase> gui{};
    std::optional<std::string> guiComponentName{};
};

struct GuiMoveEventParam {
    std::shared_ptr<GuiBase> gui{};
    MapPoint position{};
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
