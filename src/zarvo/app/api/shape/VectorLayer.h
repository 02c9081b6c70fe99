#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "zarvo/app/api/AsyncApiObjectInitializer.h"
#include "zarvo/app/api/shape/ObjectTable.h"
#include "zarvo/app/api/shape/ShapeBase.h"

namespace zarvo::app::api::shape {

enum class VectorLayerPass : std::uint32_t { Vector = 0, Overlay = 1, Route = 2 };

struct LayerData {
    std::string id{};
    /// Among the layers of its pass.
    std::int32_t zOrder = 10000;
    VectorLayerPass pass = VectorLayerPass::Vector;
};

/// A group of shapes with the scene layer that they are drawn from. Polygons and polylines share
/// one set of ids. A manager owns it and uses it on the frame thread, between its initialisation
/// and its release.
class VectorLayerBase : public ApiObjectBase<> {
public:
    /// May be empty.
    using Callback = std::function<void()>;

    /// Leaves alone which of the shapes are shown.
    virtual void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const;

    // The callback runs once the shape is built, unless the layer is cleared before. An id that is
    // taken is refused with a warning and without the callback, and the result is that of `get`.
    std::shared_ptr<Polygon> addPolygon(PolygonData data, Callback callback);
    std::shared_ptr<Polygon> addPolygon(MapPolygonData data, Callback callback);
    std::shared_ptr<Polyline> addPolyline(PolylineData data, Callback callback);
    std::shared_ptr<Polyline> addPolyline(MapPolylineData data, Callback callback);

    // An unknown id gives a shape that is never drawn.
    [[nodiscard]] std::shared_ptr<Polygon> getPolygon(const std::string& id) const {
        return _polygons.get(id);
    }
    [[nodiscard]] std::shared_ptr<Polyline> getPolyline(const std::string& id) const {
        return _polylines.get(id);
    }
    [[nodiscard]] bool hasPolygon(const std::string& id) const { return _polygons.contains(id); }
    [[nodiscard]] bool hasPolyline(const std::string& id) const { return _polylines.contains(id); }

    // The callback runs at once, also for an unknown id.
    void removePolygon(const std::string& id, const Callback& callback);
    void removePolyline(const std::string& id, const Callback& callback);
    void clearAllShapes();

    // Each of these asks for a frame, also when the layer holds no shape.
    void showAllPolygons();
    void hideAllPolygons();
    void showAllPolylines();
    void hideAllPolylines();
    void showAllShapes();
    void hideAllShapes();

    /// The scene layer.
    [[nodiscard]] const std::shared_ptr<scene::layer::ILayer>& getInternalLayer() const {
        return _sceneLayer;
    }

protected:
    VectorLayerBase(IAppEngine* engine, view::IRenderView* view, const LayerData& data);

    void _doInitialize() override;
    void _doRelease() override;

    const std::int32_t _zOrder;

private:
    template <template <class> class Data, class T>
    std::shared_ptr<ShapeOf<Data>> _add(ObjectTable<ShapeOf<Data>>& table, Data<T> data,
                                        Callback callback);

    std::shared_ptr<scene::layer::ILayer> _sceneLayer;
    ObjectTable<Polygon> _polygons;
    ObjectTable<Polyline> _polylines;
    AsyncApiObjectInitializer _initializer;
};

/// One of the host's shape layers. While it is enabled, the passes that its record names draw it.
class VectorLayer final : public VectorLayerBase {
public:
    VectorLayer(IAppEngine* engine, view::IRenderView* view, const LayerData& data)
        : VectorLayerBase(engine, view, data), _passName(_GetPassName(data.pass)) {}

private:
    /// Empty for an unknown pass.
    [[nodiscard]] static std::string _GetPassName(VectorLayerPass pass);

    void _doEnable() override;
    void _doDisable() override;

    std::string _passName;
};

}  // namespace zarvo::app::api::shape
