/*
 * Runs view-level operations on the engine's manager for a named map view: changes are posted as
 * lambdas that own copies of their arguments, and questions go through query. Sizes arrive in
 * points and are multiplied by the view's screen scale inside the command, where the context is at
 * hand. The host's delegate is told after the engine has taken the new size or margins. The name
 * of the loaded configuration is kept on this side, in a map that the change command fills.
 */
#include "bridge/manager/MapViewInfoManager.h"

#include <utility>

#include "bridge/convert/Conversions.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/app/api/dev/MapTileGridManager.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::bridge {
namespace {

using EngineView = app::api::MapViewInfoManager;
using PixelRect = base::toolkit::RectangleT<int>;

// The answer of the two rectangle getters when the query yields no rectangle.
constexpr PixelRect kNoRect{0, 0, 0, 0};

}  // namespace

std::optional<std::string> MapViewInfoManager::getViewInfoName(const std::string& viewName) const {
    // Looks in this manager's own record and asks the engine nothing. A name therefore appears
    // only after its change command has run, and a view whose configuration was not set through
    // this manager has none.
    const auto entry = _viewInfoNames->find(viewName);
    if (entry == _viewInfoNames->end()) return {};
    return entry->second;
}

void MapViewInfoManager::changeViewInfoWithViewInfoName(const std::string& viewInfoName,
                                                        const std::string& viewName, bool dev) {
    // The command holds its own shared pointer to the names, not a pointer to this manager, so the
    // map stays alive for a command that outlasts the manager.
    post<EngineView>(viewName, [names = _viewInfoNames, viewInfoName, viewName, dev](auto& view) {
        view.changeViewInfo({.viewInfoName = viewInfoName, .serverSelector = !dev});
        // Overwrites the name of an earlier change; a plain insert would keep the first one. It
        // comes after the engine call, so the record names a configuration already handed over.
        names->insert_or_assign(viewName, viewInfoName);
    });
}

void MapViewInfoManager::setVisible(bool visible, const std::string& viewName) {
    post<EngineView>(viewName, [visible](auto& view) { view.setVisible(visible); });
}

bool MapViewInfoManager::isVisible(const std::string& viewName) const {
    return query<EngineView>(viewName, &EngineView::isVisible);
}

void MapViewInfoManager::forceRefresh(const std::string& viewName) {
    post<EngineView>(viewName, &EngineView::resetAllLayers);
}

bool MapViewInfoManager::isFocused(const std::string& viewName) const {
    return query<EngineView>(viewName, &EngineView::isFocused);
}

void MapViewInfoManager::setViewport(const std::string& viewName, platform::CGRect rect,
                                     std::shared_ptr<openapi::NativeEventDelegate> view) {
    post<EngineView>(viewName, [viewName, rect, view = std::move(view)](
                                   EngineView& engineView, const ViewContext& context) {
        // The scale is read when the command runs, so it is the view's scale at that moment and
        // not at the host's call.
        const PixelRect pixels = toPixelRect(rect, context.screenScale());
        common::log2Info(common::kApiTag, "Resize[%s] : (%d, %d)",
                         common::LogText(viewName).c_str(), pixels.width, pixels.height);
        engineView.setViewport(pixels);
        // Called after setViewport, so that a host that reacts to it finds the engine already at
        // the new size.
        view->resizeCallback();
    });
}

void MapViewInfoManager::setVirtualViewport(platform::UIEdgeInsets insets,
                                            std::shared_ptr<openapi::NativeEventDelegate> view,
                                            const std::string& viewName) {
    post<EngineView>(viewName, [insets, view = std::move(view)](EngineView& engineView,
                                                                const ViewContext& context) {
        // Insets stay fractional, unlike the whole pixels of the viewport: at a scale of 3, 10.5
        // points give 31.5 pixels.
        const auto pixels = [scale = context.screenScale()](double points) {
            return static_cast<float>(points * scale);
        };
        // The engine takes left, right, top, bottom, which is not the order of UIEdgeInsets (top,
        // left, bottom, right), so each side is passed by name.
        engineView.setVirtualViewport(
            {pixels(insets.left), pixels(insets.right), pixels(insets.top), pixels(insets.bottom)});
        view->onMarginUpdated();
    });
}

void MapViewInfoManager::showOverlay(const std::string& overlayName, const std::string& viewName) {
    post<EngineView>(viewName, [overlayName, viewName](auto& view) {
        // The wish is kept for a later configuration, but the host should hear that this one
        // shows nothing.
        if (view.lacksOverlay(overlayName)) {
            common::log2Warn(common::kApiTag,
                             "showOverlay for view %s: its configuration has no overlay \"%s\"; it "
                             "is shown once a configuration that has one is loaded",
                             common::LogText(viewName).c_str(),
                             common::LogText(overlayName).c_str());
        }
        view.showOverlayMap(overlayName);
    });
}

void MapViewInfoManager::hideOverlay(const std::string& overlayName, const std::string& viewName) {
    post<EngineView>(viewName, [overlayName](auto& view) { view.hideOverlayMap(overlayName); });
}

int MapViewInfoManager::getMinLevel(const std::string& viewName) const {
    return query<EngineView>(viewName, &EngineView::getMinLevel);
}

int MapViewInfoManager::getMaxLevel(const std::string& viewName) const {
    return query<EngineView>(viewName, &EngineView::getMaxLevel);
}

int MapViewInfoManager::getCameraMinLevel(const std::string& viewName) const {
    return query<EngineView>(viewName, &EngineView::getCameraMinLevel);
}

void MapViewInfoManager::setShowTileGrid(bool show, const std::string& viewName) {
    using Grid = app::api::dev::MapTileGridManager;
    // Both branches are member functions of one type, so the choice is made now and the command
    // carries just the pointer.
    post<Grid>(viewName, show ? &Grid::showGrid : &Grid::hideGrid);
}

PixelRect MapViewInfoManager::getViewport(const std::string& viewName) const {
    // The optional lets an empty answer be told from a real rectangle; value_or then turns the
    // empty one into kNoRect.
    const auto ask = [](EngineView& view) { return std::optional(view.getViewport()); };
    return query<EngineView>(viewName, ask).value_or(kNoRect);
}

PixelRect MapViewInfoManager::getVirtualViewport(const std::string& viewName) const {
    const auto ask = [](EngineView& view) { return std::optional(view.getVirtualViewport()); };
    return query<EngineView>(viewName, ask).value_or(kNoRect);
}

Vector2d MapViewInfoManager::getVirtualViewportCenter(const std::string& viewName) const {
    // The engine answers in floats; widening them to doubles adds no precision.
    const Vector2f centre = query<EngineView>(viewName, &EngineView::getVirtualViewportCenter);
    return {centre.x, centre.y};
}

}  // namespace zarvo::bridge
