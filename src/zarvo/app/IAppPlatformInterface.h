#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/PanoramaRequestOutcome.h"
#include "zarvo/base/object/IObject.h"
#include "zarvo/math/Forward.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::app {

enum class ClickType : std::int32_t { SingleTap = 0, DoubleTap = 1, LongTap = 2, Other = 3 };

/// The engine's road to the host, implemented by the bridge. Calls come on the frame thread and
/// name the view they concern. Positions are in EPSG:3857.
class IAppPlatformInterface : public virtual base::object::IObject {
public:
    using RequestOutcome = PanoramaRequestOutcome;

    virtual void onPOIClicked(const std::string& view, const std::string& labelType,
                              const std::string& labelId, const Vector3d& position,
                              ClickType click) = 0;
    virtual void onTerrainClicked(const std::string& view, ClickType click,
                                  const Vector3d& position) = 0;
    virtual void onMapObjectClicked(const std::string& view, const std::string& layerName,
                                    const std::string& objectId, ClickType click,
                                    const Vector3d& position) = 0;
    /// The point is in pixels from the view's top left corner.
    virtual void onRenderViewClicked(const std::string& view, ClickType click,
                                     const Vector2f& screenPoint) = 0;
    virtual void onFocusChanged(const std::string& view, bool focused,
                                const Vector3d& position) = 0;

    /// The cause is in the host's numbering.
    virtual void onMapMoveStart(const std::string& view, std::int32_t cause) = 0;
    virtual void onMapMoveEnd(const std::string& view, std::int32_t cause) = 0;
    virtual void onCameraCallback(const std::string& view, bool finished) = 0;

    virtual void onVialookRequestResultReceived(const std::string& view, RequestOutcome outcome,
                                                const std::string& panoramaId,
                                                const std::vector<std::string>& menus,
                                                const std::vector<std::string>& addresses,
                                                const Vector3d& position) = 0;
    virtual void onVenuelookRequestResultReceived(const std::string& view,
                                                  RequestOutcome outcome) = 0;
    virtual void onPanoramaUpdated(const std::string& view, const std::string& panoramaId) = 0;

    virtual void onGuiEvent(const std::string& view, const std::string& guiName,
                            const std::string& componentName, std::uint32_t eventType) = 0;
    virtual void onGuiMoveEvent(const std::string& view, const std::string& guiName,
                                std::uint32_t eventType, const Vector3d& position) = 0;

    /// An image of the host's, or null when it has none under that path or id.
    virtual std::shared_ptr<image::ImageData> getBitmapResource(const std::string& path,
                                                                bool needPacking) = 0;
    virtual std::shared_ptr<image::ImageData> getBitmapResource(std::int32_t id,
                                                                bool needPacking) = 0;
};

}  // namespace zarvo::app
