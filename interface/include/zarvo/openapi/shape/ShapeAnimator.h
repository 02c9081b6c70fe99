#pragma once
#pragma GCC visibility push(default)

#include <memory>
#include <string>
#include <utility>

#include "zarvo/openapi/animation/Animator.h"
#include "zarvo/openapi/shape/ShapeRegistry.h"

namespace zarvo::openapi {

/// Plays a wave on shapes. It scales them so that a radius of 1 appears as the wave's radius, in
/// the unit of line widths, and fades them; they keep the look of the last frame. The ShapeManager
/// or the DimScreen makes and holds it.
///
/// Starting shows its shapes. Stopping, also after the last play, lets go of them, so they have to
/// be added again for another start. While it runs, shapes can be neither added nor cleared.
class ShapeAnimator final : public Animator {
public:
    void start() override;
    void stop() override;
    [[nodiscard]] const std::string& animatorID() const override { return _animatorID; }
    [[nodiscard]] bool isStart() const override;

    /// The map view it plays in; null once it has been removed or the view is gone. Setting
    /// another sends its later calls there.
    [[nodiscard]] std::shared_ptr<ViewBase> view() const { return _link.view(); }
    void setView(std::weak_ptr<ViewBase> view) { _link.setView(std::move(view)); }

    /// Whether it plays on the dim screen's cut-outs, as those that the DimScreen makes do, rather
    /// than on shapes of layers. Changing it sends its later calls to the other.
    [[nodiscard]] bool dimmed() const { return _link.isDimmed(); }
    void setDimmed(bool dimmed) { _link.setDimmed(dimmed); }

    /// Whether the shapes are hidden when it stops. It starts as the effect says.
    [[nodiscard]] bool hideAtStop() const { return _hideAtStop; }
    void setHideAtStop(bool hide);

    // The dim screen's animators take only its cut-outs, and all others only shapes of their view's
    // layers. Anything else is passed over.

    void addPolygonShape(const std::shared_ptr<PolygonShape>& shape) {
        _add("addPolygonShape", Shapes<PolygonShape>{shape});
    }
    void addMapPolygonShape(const std::shared_ptr<MapPolygonShape>& shape) {
        _add("addMapPolygonShape", Shapes<MapPolygonShape>{shape});
    }
    void addPolylineShape(const std::shared_ptr<PolylineShape>& shape) {
        _add("addPolylineShape", Shapes<PolylineShape>{shape});
    }
    void addMapPolylineShape(const std::shared_ptr<MapPolylineShape>& shape) {
        _add("addMapPolylineShape", Shapes<MapPolylineShape>{shape});
    }

    void addPolygonShapes(const Shapes<PolygonShape>& shapes) { _add("addPolygonShapes", shapes); }
    void addMapPolygonShapes(const Shapes<MapPolygonShape>& shapes) {
        _add("addMapPolygonShapes", shapes);
    }
    void addPolylineShapes(const Shapes<PolylineShape>& shapes) {
        _add("addPolylineShapes", shapes);
    }
    void addMapPolylineShapes(const Shapes<MapPolylineShape>& shapes) {
        _add("addMapPolylineShapes", shapes);
    }

    /// The shapes stay on the map.
    void clearAllShapes();

private:
    friend class ShapeOwner;

    ShapeAnimator(ShapeLink link, std::string animatorID, bool hideAtStop)
        : _link(std::move(link)), _animatorID(std::move(animatorID)), _hideAtStop(hideAtStop) {}

    template <class S>
    void _add(const char* call, const Shapes<S>& shapes);

    ShapeLink _link;
    std::string _animatorID;
    bool _hideAtStop;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
