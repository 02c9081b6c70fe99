/*
 * Declares the object through which the engine reaches the host: the overrides report clicks,
 * moves, panorama results and GUI events, and one returns images. Every report names its view, and
 * the private `_tell` uses that name to find the receiver through the connector. The object keeps
 * no state of its own besides that weak link.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/app/IAppPlatformInterface.h"
#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::bridge {

// A declaration is enough for the weak pointer; the source file includes the full type to call it.
class NativeConnector;

/// Takes the engine's reports to the public object of the view they name, in the host's units:
/// degrees and points. A report for a view without one is dropped. The engine owns it.
class AppPlatformInterfaceIos final : public base::object::ObjectBase<app::IAppPlatformInterface> {
public:
    // An empty or expired pointer is accepted, and every report is then dropped.
    explicit AppPlatformInterfaceIos(std::weak_ptr<NativeConnector> connector)
        : _connector(std::move(connector)) {}

    void onPOIClicked(const std::string& view, const std::string& labelType,
                      const std::string& labelId, const Vector3d& position,
                      app::ClickType click) override;
    void onTerrainClicked(const std::string& view, app::ClickType click,
                          const Vector3d& position) override;
    // Reports only objects of the terrain layer, as terrain clicks.
    void onMapObjectClicked(const std::string& view, const std::string& layerName,
                            const std::string& objectId, app::ClickType click,
                            const Vector3d& position) override;
    // `screenPoint` is in pixels, not yet divided by the screen's scale.
    void onRenderViewClicked(const std::string& view, app::ClickType click,
                             const Vector2f& screenPoint) override;
    void onFocusChanged(const std::string& view, bool focused, const Vector3d& position) override;

    // `cause` is the number of an openapi::MoveBy, here and at the end of a move.
    void onMapMoveStart(const std::string& view, std::int32_t cause) override;
    void onMapMoveEnd(const std::string& view, std::int32_t cause) override;
    // `finished` is false when the camera move was refused.
    void onCameraCallback(const std::string& view, bool finished) override;

    // The id, lists and position matter only on success and may be empty otherwise.
    void onVialookRequestResultReceived(const std::string& view, RequestOutcome outcome,
                                        const std::string& panoramaId,
                                        const std::vector<std::string>& menus,
                                        const std::vector<std::string>& addresses,
                                        const Vector3d& position) override;
    /// The public interface has no view for this kind of panorama.
    void onVenuelookRequestResultReceived(const std::string&, RequestOutcome) override {}
    void onPanoramaUpdated(const std::string& view, const std::string& panoramaId) override;

    // `eventType` is the number of a GuiEventType.
    void onGuiEvent(const std::string& view, const std::string& guiName,
                    const std::string& componentName, std::uint32_t eventType) override;
    void onGuiMoveEvent(const std::string& view, const std::string& guiName,
                        std::uint32_t eventType, const Vector3d& position) override;

    std::shared_ptr<image::ImageData> getBitmapResource(const std::string& path,
                                                        bool needPacking) override;
    /// Hosts on this platform have no numbered resources.
    std::shared_ptr<image::ImageData> getBitmapResource(std::int32_t, bool) override {
        return nullptr;
    }

private:
    // Defined in the source file, so it can only be used there.
    template <class Method, class... Args>
    void _tell(const std::string& view, Method method, const Args&... args) const;

    // Weak, since the controller owns the connector and the engine, which owns this object, must
    // not prolong its life.
    std::weak_ptr<NativeConnector> _connector;
};

}  // namespace zarvo::bridge
