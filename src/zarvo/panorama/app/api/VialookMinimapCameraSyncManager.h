#pragma once

#include <memory>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/math/algebra/EulerAngle.h"

namespace zarvo::scene::node {
class INode;
}

namespace zarvo::app::api {

/// Keeps a bound map view in step with the panorama camera: the map turns to the panorama's
/// heading and looks at the ground under it, from its own distance and tilt, and a turn of the map
/// turns the panorama. Guards keep a change from echoing back. Engine thread only; the bound view
/// is not owned, and is let go when either view is released.
class VialookMinimapCameraSyncManager final : public ApiManager<VialookMinimapCameraSyncManager> {
public:
    static constexpr char _Name[] = "vialook_minimap_camera_sync_manager";

    VialookMinimapCameraSyncManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view) {}

    /// In place of the view bound before.
    void bindMinimap(view::IRenderView* minimap);
    void unbindMinimap();
    /// Null when none is bound, or the bound one has gone.
    [[nodiscard]] std::shared_ptr<view::IRenderView> getMinimapView() const;

    /// Nothing is kept in step before the first panorama is shown.
    void setSceneLoaded(bool loaded) { _sceneLoaded = loaded; }

    /// A map camera's heading, counter-clockwise from north, and its tilt from straight down, in
    /// radians, as (0, tilt, heading).
    [[nodiscard]] static EulerAngled getEulerAngleRollPitch(const scene::node::INode& camera);

private:
    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    void _listenToMinimap();
    void _onVialookCameraUpdate();
    void _onMinimapCameraUpdate();

    /// The engine owns the view; a view that it has let go is no longer bound.
    std::weak_ptr<view::IRenderView> _minimapView;
    base::event::Subscription _vialookCamera;
    base::event::Subscription _minimapCamera;
    bool _updatingMinimap = true;
    bool _updatingVialook = true;
    bool _sceneLoaded = false;
};

}  // namespace zarvo::app::api
