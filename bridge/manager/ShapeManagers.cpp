#include "bridge/manager/ShapeManagers.h"

#include <type_traits>

#include "bridge/convert/Conversions.h"
#include "bridge/convert/ShapeDataConverter.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "zarvo/app/AppInfo.h"
#include "zarvo/app/api/MapDimScreenManager.h"
#include "zarvo/app/api/MapVectorManager.h"
#include "zarvo/math/algebra/EulerAngle.h"

namespace zarvo::bridge {
namespace {

namespace shape = app::api::shape;

using Layers = app::api::MapVectorManager;
using Dimming = app::api::MapDimScreenManager;
using openapi::ShapeType;

/// A shape on its way to the engine. Its style is looked up when it gets there.
struct PendingShape {
    std::variant<shape::PolygonData, shape::MapPolygonData, shape::PolylineData,
                 shape::MapPolylineData>
        data;
    std::string styleID;
};

PendingShape convert(const NewShape& shape) {
    const auto fromOptions = [&](const auto* options) {
        return PendingShape{ShapeDataConverter::getShapeData(*options, shape.shapeID),
                            options->styleID};
    };
    return std::visit(fromOptions, shape.options);
}

int maxLevelOf(const ViewContext& context) {
    return context.engine.getAppInfo().maxStyleLevel;
}

std::shared_ptr<shape::VectorLayerBase> layerOf(Layers& manager, const std::string& layerID) {
    return manager.getLayer(layerID);
}

std::shared_ptr<shape::VectorLayerBase> layerOf(Dimming& manager, const std::string&) {
    return manager.getDimScreenLayer();
}

std::shared_ptr<shape::IShape> shapeAt(auto& manager, const ShapeAddress& address) {
    const auto layer = layerOf(manager, address.layerID);
    if (address.type == ShapeType::polygon) return layer->getPolygon(address.shapeID);
    return layer->getPolyline(address.shapeID);
}

template <class Manager, class Data>
void addShape(Manager& manager, shape::VectorLayerBase& layer, Data data,
              const std::string& styleID, const std::function<void()>& callback) {
    if constexpr (requires { data.polygons; }) {
        data.style = manager.getPolygonStyle(styleID);
        layer.addPolygon(std::move(data), callback);
    } else if constexpr (std::is_same_v<Manager, Layers>) {
        data.style = manager.getPolylineStyle(styleID);
        layer.addPolyline(std::move(data), callback);
    }
}

template <class Manager, class Part>
void changeShape(Manager& manager, const ShapeAddress& address, std::vector<Part> parts,
                 const std::string& styleID) {
    const auto layer = layerOf(manager, address.layerID);
    if constexpr (requires { parts.front().exteriorRing; }) {
        layer->getPolygon(address.shapeID)
            ->changeDataAndStyle(std::move(parts), manager.getPolygonStyle(styleID));
    } else if constexpr (std::is_same_v<Manager, Layers>) {
        layer->getPolyline(address.shapeID)
            ->changeDataAndStyle(std::move(parts), manager.getPolylineStyle(styleID));
    }
}

}  // namespace

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::createPolygonStyleSet(
    const openapi::PolygonStyleSet& styleSet, const std::string& viewName) {
    post<Manager>(viewName, [styleSet](Manager& manager, const ViewContext& context) {
        manager.addPolygonStyle(
            ShapeDataConverter::getPolygonMultiStyleData(styleSet, maxLevelOf(context)));
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::createShapes(const std::vector<NewShape>& shapes,
                                                       const std::string& layerID,
                                                       std::function<void()> callback,
                                                       const std::string& viewName) {
    std::vector<PendingShape> batch;
    batch.reserve(shapes.size());
    for (const NewShape& shape : shapes) {
        batch.push_back(convert(shape));
    }
    auto built = countdown(batch.size(), std::move(callback));
    post<Manager>(viewName, [batch = std::move(batch), layerID,
                             built = std::move(built)](Manager& manager) mutable {
        const auto layer = layerOf(manager, layerID);
        for (PendingShape& shape : batch) {
            std::visit(
                [&](auto& data) {
                    addShape(manager, *layer, std::move(data), shape.styleID, built);
                },
                shape.data);
        }
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::changeShapeStyle(const std::string& styleID,
                                                           ShapeGeometry geometry,
                                                           const ShapeAddress& shape,
                                                           const std::string& viewName) {
    const auto change = [&](const auto* parts) {
        post<Manager>(viewName, [styleID, shape, parts = ShapeDataConverter::getPointsData(*parts)](
                                    Manager& manager) mutable {
            changeShape(manager, shape, std::move(parts), styleID);
        });
    };
    std::visit(change, geometry);
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::removeShapes(std::vector<ShapeAddress> shapes,
                                                       std::function<void()> callback,
                                                       const std::string& viewName) {
    auto removed = countdown(shapes.size(), std::move(callback));
    post<Manager>(viewName,
                  [shapes = std::move(shapes), removed = std::move(removed)](Manager& manager) {
                      for (const ShapeAddress& shape : shapes) {
                          const auto layer = layerOf(manager, shape.layerID);
                          if (shape.type == ShapeType::polygon) {
                              layer->removePolygon(shape.shapeID, removed);
                          } else {
                              layer->removePolyline(shape.shapeID, removed);
                          }
                      }
                  });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::clearAllShapes(const std::string& layerID,
                                                         const std::string& viewName) {
    post<Manager>(viewName,
                  [layerID](Manager& manager) { layerOf(manager, layerID)->clearAllShapes(); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::showShapes(std::vector<ShapeAddress> shapes,
                                                     const std::string& viewName) {
    post<Manager>(viewName, [shapes = std::move(shapes)](Manager& manager) {
        for (const ShapeAddress& shape : shapes) {
            shapeAt(manager, shape)->show();
        }
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::hideShapes(std::vector<ShapeAddress> shapes,
                                                     const std::string& viewName) {
    post<Manager>(viewName, [shapes = std::move(shapes)](Manager& manager) {
        for (const ShapeAddress& shape : shapes) {
            shapeAt(manager, shape)->hide();
        }
    });
}

template <class Protocol, class Manager>
bool ShapeManagerBase<Protocol, Manager>::getShapeIsShow(const ShapeAddress& shape,
                                                         const std::string& viewName) const {
    return query<Manager>(viewName,
                          [&](Manager& manager) { return shapeAt(manager, shape)->isShow(); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::setShapePosition(const openapi::MapPoint& position,
                                                           const ShapeAddress& shape,
                                                           const std::string& viewName) {
    post<Manager>(viewName, [position, shape](Manager& manager) {
        shapeAt(manager, shape)->setPosition(ZVCoordConverter::toWorld(position));
    });
}

template <class Protocol, class Manager>
openapi::MapPoint ShapeManagerBase<Protocol, Manager>::getShapePosition(
    const ShapeAddress& shape, const std::string& viewName) const {
    return query<Manager>(viewName, [&](Manager& manager) {
        return ZVCoordConverter::toMapPoint(shapeAt(manager, shape)->getPosition());
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::setShapeOrientation(double radians,
                                                              const ShapeAddress& shape,
                                                              const std::string& viewName) {
    post<Manager>(viewName, [radians, shape](Manager& manager) {
        shapeAt(manager, shape)->setOrientation(EulerAngled(0, 0, radians).toQuaternion());
    });
}

template <class Protocol, class Manager>
double ShapeManagerBase<Protocol, Manager>::getShapeOrientation(const ShapeAddress& shape,
                                                                const std::string& viewName) const {
    return query<Manager>(viewName, [&](Manager& manager) {
        return shapeAt(manager, shape)->getOrientation().toEulerAngle().roll;
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::createShapeAnimator(
    const std::string& animatorID, const openapi::WaveAnimationEffect& effect,
    const std::string& viewName) {
    post<Manager>(viewName, [animatorID, effect](Manager& manager, const ViewContext& context) {
        manager.addCircleWaveAnimator(
            ShapeDataConverter::getCircleWaveDatas(animatorID, effect, maxLevelOf(context)));
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::removeShapeAnimator(const std::string& animatorID,
                                                              const std::string& viewName) {
    post<Manager>(viewName, [animatorID](Manager& manager) { manager.removeAnimator(animatorID); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::clearAllShapeAnimators(const std::string& viewName) {
    post<Manager>(viewName, [](Manager& manager) { manager.clearAllAnimators(); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::addShapes(std::vector<ShapeAddress> shapes,
                                                    const std::string& animatorID,
                                                    const std::string& viewName) {
    post<Manager>(viewName, [shapes = std::move(shapes), animatorID](Manager& manager) {
        const auto animator = manager.getAnimator(animatorID);
        for (const ShapeAddress& shape : shapes) {
            animator->addShape(shapeAt(manager, shape));
        }
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::clearAllShapesInAnimator(const std::string& animatorID,
                                                                   const std::string& viewName) {
    post<Manager>(viewName, [animatorID](Manager& manager) {
        manager.getAnimator(animatorID)->clearPolygons();
    });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::startAnimator(const std::string& animatorID,
                                                        const std::string& viewName) {
    post<Manager>(viewName,
                  [animatorID](Manager& manager) { manager.getAnimator(animatorID)->start(); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::stopAnimator(const std::string& animatorID,
                                                       const std::string& viewName) {
    post<Manager>(viewName,
                  [animatorID](Manager& manager) { manager.getAnimator(animatorID)->stop(); });
}

template <class Protocol, class Manager>
bool ShapeManagerBase<Protocol, Manager>::getIsStartAnimator(const std::string& animatorID,
                                                             const std::string& viewName) const {
    return query<Manager>(
        viewName, [&](Manager& manager) { return manager.getAnimator(animatorID)->isStart(); });
}

template <class Protocol, class Manager>
void ShapeManagerBase<Protocol, Manager>::setHideAtStop(bool hide, const std::string& animatorID,
                                                        const std::string& viewName) {
    post<Manager>(viewName, [hide, animatorID](Manager& manager) {
        manager.getAnimator(animatorID)->setHideAtStop(hide);
    });
}

template class ShapeManagerBase<MapVectorShapeManagerProtocol, Layers>;
template class ShapeManagerBase<MapDimScreenManagerProtocol, Dimming>;

void MapVectorShapeManager::_postToLayer(const std::string& layerID, const std::string& viewName,
                                         auto work) const {
    post<Layers>(viewName, [layerID, work](Layers& manager) {
        std::invoke(work, *manager.getLayer(layerID));
    });
}

void MapVectorShapeManager::createPolylineStyleSet(const openapi::PolylineStyleSet& styleSet,
                                                   const std::string& viewName) {
    post<Layers>(viewName, [styleSet](Layers& manager, const ViewContext& context) {
        manager.addPolylineStyle(
            ShapeDataConverter::getPolylineMultiStyleData(styleSet, maxLevelOf(context)));
    });
}

void MapVectorShapeManager::createShapeLayer(const std::string& layerID, int zOrder,
                                             openapi::ShapeLayerPassType passType,
                                             const std::string& viewName) {
    const shape::LayerData data{layerID, zOrder, static_cast<shape::VectorLayerPass>(passType)};
    post<Layers>(viewName, [data](Layers& manager) { manager.addLayer(data); });
}

void MapVectorShapeManager::removeShapeLayer(const std::string& layerID,
                                             const std::string& viewName) {
    post<Layers>(viewName, [layerID](Layers& manager) { manager.removeLayer(layerID); });
}

void MapVectorShapeManager::setShapeLayerVisible(bool visible, const std::string& layerID,
                                                 const std::string& viewName) {
    _postToLayer(layerID, viewName, [visible](auto& layer) { layer.setVisible(visible); });
}

bool MapVectorShapeManager::getShapeLayerVisible(const std::string& layerID,
                                                 const std::string& viewName) const {
    return query<Layers>(viewName,
                         [&](Layers& manager) { return manager.getLayer(layerID)->isVisible(); });
}

void MapVectorShapeManager::showAllPolygonShapes(const std::string& layerID,
                                                 const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::showAllPolygons);
}

void MapVectorShapeManager::hideAllPolygonShapes(const std::string& layerID,
                                                 const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::hideAllPolygons);
}

void MapVectorShapeManager::showAllPolylineShapes(const std::string& layerID,
                                                  const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::showAllPolylines);
}

void MapVectorShapeManager::hideAllPolylineShapes(const std::string& layerID,
                                                  const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::hideAllPolylines);
}

void MapVectorShapeManager::showAllShapes(const std::string& layerID, const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::showAllShapes);
}

void MapVectorShapeManager::hideAllShapes(const std::string& layerID, const std::string& viewName) {
    _postToLayer(layerID, viewName, &shape::VectorLayer::hideAllShapes);
}

void MapDimScreenManager::setDimScreenEnabled(bool enabled, const std::string& viewName) {
    post<Dimming>(viewName, [enabled](Dimming& manager) {
        manager.getDimScreenLayer()->setVisible(enabled);
    });
}

void MapDimScreenManager::setDimColor(const openapi::UIColor& color, const std::string& viewName) {
    post<Dimming>(viewName, [color](Dimming& manager) {
        manager.getDimScreenLayer()->setDimColor(uiColorToNative(color));
    });
}

}  // namespace zarvo::bridge
