#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/api/shape/ShapeResources.h"
#include "zarvo/app/api/shape/VectorLayer.h"

namespace zarvo::app::api {

struct CircleData {
    float radius = 0;
    std::int32_t count = 0;
    /// From the top, 0 runs east and 1 west.
    std::uint8_t direction = 0;
};

struct RectangleData {
    float width = 0;
    float height = 0;
    /// From the south-west corner, 0 runs east and 1 north.
    std::uint8_t direction = 0;
};

/// Owns a map view's shape layers with their styles and animators. Its tables all treat taken and
/// unknown ids as ShapeResources says. Frame thread only.
class MapVectorManager final : public ApiManager<MapVectorManager>, public shape::ShapeResources {
public:
    static constexpr char _Name[] = "map_vector_manager";

    MapVectorManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view), ShapeResources(engine, view) {}

    std::shared_ptr<shape::VectorLayer> addLayer(const shape::LayerData& data);
    /// An unknown id gives a layer that takes shapes but is never drawn.
    [[nodiscard]] std::shared_ptr<shape::VectorLayer> getLayer(const std::string& id) const {
        return _layers.get(id);
    }
    void removeLayer(const std::string& id) { _layers.remove(id); }
    void clearAllShapes() { _layers.forEach(&shape::VectorLayer::clearAllShapes); }

    std::shared_ptr<shape::style::PolylineStyle> addPolylineStyle(
        shape::style::PolylineMultiStyleDatas datas) {
        return _addStyle(_polylineStyles, std::move(datas), "addPolylineStyle");
    }
    [[nodiscard]] std::shared_ptr<shape::style::PolylineStyle> getPolylineStyle(
        const std::string& id) const {
        return _polylineStyles.get(id);
    }
    void removePolylineStyle(const std::string& id) { _polylineStyles.remove(id); }

    // Closed rings around the origin. A circle of no points is empty.
    [[nodiscard]] static std::vector<Vector2f> getCirclePoints(const CircleData& circle);
    [[nodiscard]] static std::vector<Vector2f> getRectanglePoints(const RectangleData& rectangle);

private:
    [[nodiscard]] bool _refuseReleasedResource(const char* call) const override {
        return _refuseReleased(call);
    }
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override { _layers.forEach(&shape::VectorLayer::enable); }
    void _doDisable() override { _layers.forEach(&shape::VectorLayer::disable); }

    [[nodiscard]] std::shared_ptr<shape::VectorLayer> _makeLayer(
        const shape::LayerData& data) const;

    shape::ObjectTable<shape::VectorLayer> _layers;
    shape::ObjectTable<shape::style::PolylineStyle> _polylineStyles;
};

}  // namespace zarvo::app::api
