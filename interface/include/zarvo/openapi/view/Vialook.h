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
#include "zarvo/platform/Visibility.h"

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
/// timing; results come through the delegate. Once the controller has removed the view, its calls
/// are refused with a warning, and it reads as disabled, looking along pan and tilt 0, linked to
/// no map view.
class Vialook final : public ViewBase {
public:
    ~Vialook() override;

    /// The panorama nearest the position, or the one of `panoID`; when the service has no panorama
    /// of that ID, the one nearest the position, with a warning. Markers are placed in it, and the
    /// view turns to `lookAt` once it is shown. A position, marker or look direction that is off
    /// the map, without a coordinate or not finite is refused with a warning, and the delegate
    /// hears invalidVialookRequest.
    void requestVialook(const MapPoint& position, const std::optional<std::string>& panoID = {},
                        const std::vector<PanoramaMarker>& markers = {},
                        const std::optional<VialookLookAt>& lookAt = {});
    /// 0 is the panorama of the last result, 1 and on its earlier panoramas, newest first. The
    /// delegate hears panoramaUpdated once the view shows it, noVialookResult for an index past
    /// them, and invalidVialookRequest, with a warning, for a negative one.
    void requestPrevVialook(std::int64_t index);

    /// The map view follows this view's camera, and turns it in return. A name that is no map view
    /// of this controller is refused with a warning, and the link stays as it was. The link ends
    /// when the controller removes the map view, with a line in the log; a new map view of its
    /// name is linked by calling this again.
    void linkMapView(const std::string& mapViewName);
    void unlinkMapView();
    /// Empty when nothing is linked, and once either view has been removed.
    [[nodiscard]] const std::optional<std::string>& linkedMapViewName() const;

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

private:
    friend class LanInterface;

    ZARVO_LIBRARY_ONLY Vialook(
        std::string viewName, CGRect viewRect,
        const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface);

    // What the library reports.
    ZARVO_LIBRARY_ONLY void onVialookRequestResultReceived(
        const std::string& panoID, const MapPoint& position,
        const std::vector<std::string>& prevItems,
        const std::vector<std::string>& addresses) override;
    ZARVO_LIBRARY_ONLY void onNoResult() override;
    ZARVO_LIBRARY_ONLY void onRequestFailed() override;
    ZARVO_LIBRARY_ONLY void onInvalidRequest() override;
    ZARVO_LIBRARY_ONLY void onPanoramaUpdated(const std::string& panoID) override;
    ZARVO_LIBRARY_ONLY void onFocusChanged(bool focus, const MapPoint& point) override;
    ZARVO_LIBRARY_ONLY void onViewClicked(ClickType type, CGPoint point) override;
    /// Stays visible: ViewBase::resizeCallback, inline, calls it.
    void onViewResized() override;
    ZARVO_LIBRARY_ONLY void onMapViewRemoved(const std::string& mapViewName) override;

    /// Warns that the call is refused, and why.
    ZARVO_LIBRARY_ONLY void _refuse(const char* operation, const std::string& fault) const;
    /// Whether the controller has removed the view; if so, it has warned that the call is refused.
    /// A new view may have taken the name, and must not get this one's calls.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _isGone(const char* operation) const;
    void _setViewport(CGRect rect) override;
    [[nodiscard]] bool _takesViewRect(CGRect rect) const override;
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::shared_ptr<Vialook> _self();
    /// The look direction through the middle of the view.
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::pair<double, double> _orientation() const;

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
