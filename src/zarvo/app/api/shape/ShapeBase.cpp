#include "zarvo/app/api/shape/ShapeBase.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::app::api::shape {

ShapeBase::ShapeBase(IAppEngine* engine, view::IRenderView* view,
                     std::shared_ptr<scene::layer::ILayer> sceneLayer, const std::string& id,
                     std::int32_t zOrder, const Vector3d& position)
    : ApiObjectBase(engine, view, id),
      _sceneLayer(std::move(sceneLayer)),
      _position(position),
      _zOrder(zOrder) {}

void ShapeBase::show() {
    if (_sceneLayer && !std::exchange(_shown, true)) _applyVisibility();
}

void ShapeBase::hide() {
    if (std::exchange(_shown, false)) _applyVisibility();
}

void ShapeBase::setPosition(const Vector3d& position) {
    _position = position;
    _applyTransform();
}

void ShapeBase::setScale(const Vector3d& scale) {
    _scale = scale;
    _applyTransform();
}

void ShapeBase::setOrientation(const Quaterniond& orientation) {
    _orientation = orientation;
    _applyTransform();
}

void ShapeBase::setDiffuseColor(const Vector4f& color) {
    _diffuseColor = color;
    _applyColor();
}

void ShapeBase::setZOrder(std::int32_t zOrder) {
    _zOrder = zOrder;
    // The scene layer sorts a node when it is added.
    if (_shown) _applyVisibility();
}

void ShapeBase::release() {
    hide();
    _sceneLayer.reset();
    ApiObjectBase::release();
}

void ShapeBase::_change(std::shared_ptr<Components> components, std::string jobName) {
    auto install = [this, components] {
        _position -= _referencePosition;
        if (const auto old = std::exchange(_components, components)) old->release();
        _adoptNode();
    };
    _changes.initializeComponent(_engine, _view, getId(), std::move(components), std::move(install),
                                 std::move(jobName));
}

void ShapeBase::_doInitialize() {
    if (_components) _components->initialize();
}

void ShapeBase::_doEnable() {
    if (!_node) _adoptNode();
    _changes.enable();
}

void ShapeBase::_doDisable() {
    _changes.disable();
}

void ShapeBase::_doRelease() {
    _changes.release();
    if (const auto components = std::exchange(_components, nullptr)) components->release();
    _node.reset();
}

void ShapeBase::_adoptNode() {
    if (!_components) return;
    _components->enable();
    _node = _components->getShape();
    _referencePosition = _components->getReferencePosition();
    _position += _referencePosition;
    // Once built, the components have handed over all that the shape needs, and many shapes are
    // held for long.
    std::exchange(_components, nullptr)->release();
    _applyTransform();
    _applyColor();
    if (_shown) _applyVisibility();
}

void ShapeBase::_applyTransform() {
    if (!_node) return;
    _node->setPosition(_position);
    _node->setScale(_scale);
    _node->setOrientation(_orientation);
    _node->updateTransform();
    _engine->needDrawing();
}

void ShapeBase::_applyColor() {
    if (!_node) return;
    for (const auto& mesh : _node->getMeshes()) {
        for (const auto& renderable : mesh->getRenderables()) {
            renderable->getMaterial()->setParameter(graphics::material::MaterialType::DiffuseColor,
                                                    _diffuseColor);
        }
    }
    _engine->needDrawing();
}

void ShapeBase::_applyVisibility() {
    if (!_node) return;
    if (_shown) {
        _node->setZOrder(_zOrder);
        _sceneLayer->addShape(_key, _node);
    } else {
        _sceneLayer->removeShape(_key);
    }
    _engine->needDrawing();
}

}  // namespace zarvo::app::api::shape
