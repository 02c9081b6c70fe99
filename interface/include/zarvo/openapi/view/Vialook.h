#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/openapi/event/EventParams.h"
#include "zarvo/openapi/event/ZVEvent.h"
#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/view/VialookRecords.h"
#include "zarvo/openapi/view/ViewBase.h"
#include "zarvo/openapi/view/ViewInfo.h"

namespace zarvo::bridge {
class PanoramaManagerProtocol;
class PanoramaViewInfoManagerProtocol;
}  // namespace zarvo::bridge

namespace zarvo::openapi {

class Vialook;

/// What a panorama view tells its host. Held weakly.
class VialookEventDelegate {
public:
    virtual ~VialookEventDelegate() = default;

    /// A requested panorama has been found. `prevItems` are the dates of it and of the earlier
    /// panoramas of its place, `addresses` an address for each.
    virtual void vialookResultDidReceived(const std::shared_ptr<Vialook>& vialook,
                                          const std::string& panoID, const MapPoint& position,
                                          const std::vector<std::string>& prevItems,
                                          const std::vector<std::string>& addresses) = 0;
    virtual void vialookDidResized(const std::shared_ptr<Vialook>&) {}
    /// The view shows another panorama, or was asked for one it cannot show.
    virtual void panoramaUpdated(const std::string& /*panoID*/) {}
    virtual void vialookFocusDidChanged(const std::shared_ptr<Vialook>&, bool /*focus*/) {}
    virtual void noVialookResult(const std::shared_ptr<Vialook>&) {}
    virtual void vialookRequestDidFailed(const std::shared_ptr<Vialook>&) {}
    virtual void invalidVialookRequest(const std::shared_ptr<Vialook>&) {}
    /// In points from the view's top left corner.
    virtual void vialookDidTapped(const std::shared_ptr<Vialook>&, CGPoint /*point*/) {}
};

/// A street-level panorama view: it shows the panorama nearest a place, and walks on from there.
/// ZVController::addView with a VialookInfo makes it. ViewBase gives the rules on threads and
/// timing; results come through the delegate.
class Vialook final : public ViewBase {
public:
    ~Vialook() override;

    /// The panorama nearest the position, or the one of `panoID`. Markers are placed in it, and the
    /// view turns to `lookAt` once it is shown.
    void requestVialook(const MapPoint& position, const std::optional<std::string>& panoID = {},
                        const std::vector<PanoramaMarker>& markers = {},
                        const std::optional<VialookLookAt>& lookAt = {});
    /// 0 is the panorama of the last result, 1 and on its earlier panoramas, newest first.
    void requestPrevVialook(std::int64_t index);

    /// The map view follows this view's camera, and turns it in return.
    void linkMapView(const std::string& mapViewName);
    void unlinkMapView();
    [[nodiscard]] const std::optional<std::string>& linkedMapViewName() const {
        return _linkedMapViewName;
    }

    /// Loads the panorama's pictures again.
    void refresh();

    [[nodiscard]] bool isEnabled() const;
    void setEnabled(bool enabled);

    /// Where the view looks, in radians: clockwise from north, and below the horizon.
    [[nodiscard]] double pan() const;
    [[nodiscard]] double tilt() const;

    void setGestureEnable(GestureType type, bool enable) override;

    [[nodiscard]] std::shared_ptr<VialookEventDelegate> eventDelegate() const {
        return _delegate.lock();
    }
    void setEventDelegate(const std::shared_ptr<VialookEventDelegate>& delegate) {
        _delegate = delegate;
    }

    template <class Target, class Handler>
    EventHandle addFocusChangedEventHandler(const std::shared_ptr<Target>& target,
                                            Handler handler) {
        return _focusChangeEvent.addHandler(target, std::move(handler));
    }
    template <class Target, class Handler>
    EventHandle addViewResizedEventHandler(const std::shared_ptr<Target>& target, Handler handler) {
        return _viewResizedEvent.addHandler(target, std::move(handler));
    }
    template <class Target, class Handler>
    EventHandle addVialookTappedEventHandler(const std::shared_ptr<Target>& target,
                                             Handler handler) {
        return _viewTappedEvent.addHandler(target, std::move(handler));
    }

    // What the library reports.
    void onVialookRequestResultReceived(const std::string& panoID, const MapPoint& position,
                                        const std::vector<std::string>& prevItems,
                                        const std::vector<std::string>& addresses) override;
    void onNoResult() override;
    void onRequestFailed() override;
    void onInvalidRequest() override;
    void onPanoramaUpdated(const std::string& panoID) override;
    void onFocusChanged(bool focus, const MapPoint& point) override;
    void onViewClicked(ClickType type, CGPoint point) override;
    void onViewResized() override;

private:
    friend class LanInterface;

    Vialook(std::string viewName, CGRect viewRect,
            const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface);

    void _setViewport(CGRect rect) override;
    [[nodiscard]] bool _takesViewRect(CGRect rect) const override;
    [[nodiscard]] std::shared_ptr<Vialook> _self();
    /// The look direction through the middle of the view.
    [[nodiscard]] std::pair<double, double> _orientation() const;

    std::weak_ptr<VialookEventDelegate> _delegate;
    std::shared_ptr<bridge::PanoramaManagerProtocol> _manager;
    std::shared_ptr<bridge::PanoramaViewInfoManagerProtocol> _viewInfoManager;
    std::optional<std::string> _linkedMapViewName;
    ZVEvent<bool> _focusChangeEvent;
    ZVEvent<std::shared_ptr<Vialook>> _viewResizedEvent;
    ZVEvent<ViewInteractionEventParam> _viewTappedEvent;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
