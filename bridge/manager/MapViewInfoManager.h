/*
 * Declares the object through which a host sizes a map view, switches its configuration,
 * visibility and overlays, and asks for its levels. Most of the state lives in the engine; the
 * configuration names alone are remembered here.
 */
#pragma once

#include <map>

#include "bridge/module/APIManager.h"
#include "bridge/protocol/MapViewInfoManagerProtocol.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/math/Forward.h"

namespace zarvo::bridge {

/// Carries a map view's view-level operations to the engine, turning points into pixels.
class MapViewInfoManager final : public MapViewInfoManagerProtocol, private APIManager {
public:
    using APIManager::APIManager;

    // Empty until a configuration change for this view has run; it is not an error.
    std::optional<std::string> getViewInfoName(const std::string& viewName) const override;
    // With dev true the engine's serverSelector is false, and the other way round.
    void changeViewInfoWithViewInfoName(const std::string& viewInfoName,
                                        const std::string& viewName, bool dev) override;

    void setVisible(bool visible, const std::string& viewName) override;
    bool isVisible(const std::string& viewName) const override;
    void forceRefresh(const std::string& viewName) override;
    bool isFocused(const std::string& viewName) const override;

    // The rectangle is in points; the delegate's resizeCallback follows once the engine has the
    // pixels.
    void setViewport(const std::string& viewName, platform::CGRect rect,
                     std::shared_ptr<openapi::NativeEventDelegate> view) override;
    // The insets are in points too, and the delegate hears onMarginUpdated afterwards.
    void setVirtualViewport(platform::UIEdgeInsets insets,
                            std::shared_ptr<openapi::NativeEventDelegate> view,
                            const std::string& viewName) override;

    // An overlay that the current configuration lacks is still requested, with a warning in the
    // log.
    void showOverlay(const std::string& overlayName, const std::string& viewName) override;
    void hideOverlay(const std::string& overlayName, const std::string& viewName) override;

    int getMinLevel(const std::string& viewName) const override;
    int getMaxLevel(const std::string& viewName) const override;
    int getCameraMinLevel(const std::string& viewName) const override;

    void setShowTileGrid(bool show, const std::string& viewName) override;

    /// These three answer in pixels.
    base::toolkit::RectangleT<int> getViewport(const std::string& viewName) const;
    // Gives 0, 0, 0, 0 when the engine yields no rectangle, so a caller can test for an empty
    // width.
    base::toolkit::RectangleT<int> getVirtualViewport(const std::string& viewName) const;
    Vector2d getVirtualViewportCenter(const std::string& viewName) const;

private:
    using Names = std::map<std::string, std::string>;

    /// By view name; the commands that write to it share it.
    std::shared_ptr<Names> _viewInfoNames = std::make_shared<Names>();
};

}  // namespace zarvo::bridge
