/*
 * Keeps a shape's settings apart from the scene node that shows them. Setters store their value
 * and then apply it, which does nothing while there is no node; when the components are built,
 * `_adoptNode` takes their node and applies everything stored so far. A change of data goes
 * through the same adoption, after the old reference position has been taken out of `_position`.
 * The rarely used settings live in `_extras`, made on first need.
 */
#include "zarvo/app/api/shape/ShapeBase.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::app::api::shape {
namespace {

// The getters return these by reference while there are no extras, so they must outlive the call.
const Quaterniond kNoTurn{};
const Vector4f kNoTint{1, 1, 1, 1};

/// Without the tolerance of `==`: a position must come back to the very same place.
bool sameExactly(const Vector3d& a, const Vector3d& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

ShapeBase::ShapeBase(IAppEngine* engine, view::IRenderView* view,
                     std::shared_ptr<scene::layer::ILayer> sceneLayer, const std::string& id,
                     std::int32_t zOrder, const Vector3d& position)
    : ApiObjectBase(engine, view, id),
      _sceneLayer(std::move(sceneLayer)),
      _position(position),
      _zOrder(zOrder) {}

void ShapeBase::_takeComponents(std::shared_ptr<Components> components) {
    _drawing = std::move(components);
}

ShapeBase::Extras& ShapeBase::_ensureExtras() {
    if (!_extras) {
        _extras = std::make_unique<Extras>();
        // The changes start out as enabled as the shape.
        if (isEnable()) _extras->changes.enable();
    }
    return *_extras;
}

// Returns a reference in both cases, hence the static null pointer for a shape whose `_drawing`
// still holds components.
const std::shared_ptr<ShapeBase::Node>& ShapeBase::_node() const {
    static const std::shared_ptr<Node> kUnbuilt;
    const auto* node = std::get_if<std::shared_ptr<Node>>(&_drawing);
    return node ? *node : kUnbuilt;
}

void ShapeBase::show() {
    // Without a scene layer the shape has been released, and showing it does nothing. A repeated
    // call does not add the node again.
    if (_sceneLayer && !std::exchange(_shown, true)) _applyVisibility();
}

void ShapeBase::hide() {
    if (std::exchange(_shown, false)) _applyVisibility();
}

void ShapeBase::setPosition(const Vector3d& position) {
    // `AtPosition` means that the reference is read from `_position`, so the old value must be
    // saved before it is overwritten. Moving a shape from (100, 50, 0) to (110, 50, 0) stores
    // (100, 50, 0) in the extras and switches to `Apart`.
    if (_reference == Reference::AtPosition && !sameExactly(position, _position)) {
        _ensureExtras().referencePosition = _position;
        _reference = Reference::Apart;
    }
    _position = position;
    _applyTransform();
}

Vector3d ShapeBase::_referencePosition() const {
    switch (_reference) {
        case Reference::Zero: break;
        case Reference::AtPosition: return _position;
        // The extras exist here: both places that set `Apart` make them first.
        case Reference::Apart: return _extras->referencePosition;
    }
    return Vector3d::Zero();
}

void ShapeBase::_setReferencePosition(const Vector3d& reference) {
    // The first two cases need no extras, which spares the allocation for a shape that stands at
    // its reference.
    if (sameExactly(reference, Vector3d::Zero())) {
        _reference = Reference::Zero;
    } else if (sameExactly(reference, _position)) {
        _reference = Reference::AtPosition;
    } else {
        _ensureExtras().referencePosition = reference;
        _reference = Reference::Apart;
    }
}

void ShapeBase::setScale(const Vector3d& scale) {
    _ensureExtras().scale = scale;
    _applyTransform();
}

const Vector3d& ShapeBase::getScale() const {
    return _extras ? _extras->scale : Vector3d::UnitScale();
}

void ShapeBase::setOrientation(const Quaterniond& orientation) {
    _ensureExtras().orientation = orientation;
    _applyTransform();
}

const Quaterniond& ShapeBase::getOrientation() const {
    return _extras ? _extras->orientation : kNoTurn;
}

void ShapeBase::setDiffuseColor(const Vector4f& color) {
    _ensureExtras().diffuseColor = color;
    _applyColor();
}

const Vector4f& ShapeBase::getDiffuseColor() const {
    return _extras ? _extras->diffuseColor : kNoTint;
}

void ShapeBase::setZOrder(std::int32_t zOrder) {
    _zOrder = zOrder;
    // The scene layer sorts a node when it is added.
    if (_shown) _applyVisibility();
}

void ShapeBase::release() {
    // Must come before the layer is dropped and the node is let go, as removing the shape from the
    // scene layer needs both.
    hide();
    _sceneLayer.reset();
    ApiObjectBase::release();
}

void ShapeBase::_change(std::shared_ptr<Components> components, std::string jobName) {
    auto install = [this, components] {
        // Leaves just the host's displacement, to which `_adoptNode` adds the new reference. At
        // (110, 50, 0) with reference (100, 50, 0), (10, 0, 0) remains; a new reference of (200,
        // 50, 0) then puts the shape at (210, 50, 0).
        _position -= _referencePosition();
        _reference = Reference::Zero;
        // The change may arrive before the first build was adopted; those components are then
        // released unused.
        if (auto* unbuilt = std::get_if<std::shared_ptr<Components>>(&_drawing);
            unbuilt && *unbuilt) {
            std::exchange(*unbuilt, nullptr)->release();
        }
        _adoptNode(components);
    };
    _ensureExtras().changes.initializeComponent(_engine, _view, getId(), std::move(components),
                                                std::move(install), std::move(jobName));
}

void ShapeBase::_doInitialize() {
    const auto* components = std::get_if<std::shared_ptr<Components>>(&_drawing);
    if (components && *components) (*components)->initialize();
}

void ShapeBase::_doEnable() {
    if (auto* components = std::get_if<std::shared_ptr<Components>>(&_drawing)) {
        // Enabling again after a disable finds a node in `_drawing` and adopts nothing.
        _adoptNode(std::exchange(*components, nullptr));
    }
    if (_extras) _extras->changes.enable();
}

void ShapeBase::_doDisable() {
    if (_extras) _extras->changes.disable();
}

void ShapeBase::_doRelease() {
    if (_extras) _extras->changes.release();
    // Leaves null components behind, so `_node()` is null from here on and later setters merely
    // store their values.
    const auto drawing = std::exchange(_drawing, std::shared_ptr<Components>());
    if (const auto* components = std::get_if<std::shared_ptr<Components>>(&drawing);
        components && *components) {
        (*components)->release();
    }
}

void ShapeBase::_adoptNode(std::shared_ptr<Components> components) {
    if (!components) return;
    components->enable();
    _drawing = components->getShape();
    const Vector3d& reference = components->getReferencePosition();
    // The position has to include the reference before the next call compares the two. A shape
    // that stood at zero ends up exactly at its reference and is recorded as `AtPosition`.
    _position += reference;
    _setReferencePosition(reference);
    // Once built, the components have handed over all that the shape needs, and many shapes are
    // held for long.
    components->release();
    _applyTransform();
    _applyColor();
    if (_shown) _applyVisibility();
}

void ShapeBase::_applyTransform() {
    const auto& node = _node();
    if (!node) return;
    node->setPosition(_position);
    node->setScale(getScale());
    node->setOrientation(getOrientation());
    node->updateTransform();
    _engine->needDrawing();
}

void ShapeBase::_applyColor() {
    const auto& node = _node();
    if (!node) return;
    const Vector4f& color = getDiffuseColor();
    for (const auto& mesh : node->getMeshes()) {
        for (const auto& renderable : mesh->getRenderables()) {
            renderable->getMaterial()->setParameter(graphics::material::MaterialType::DiffuseColor,
                                                    color);
        }
    }
    _engine->needDrawing();
}

void ShapeBase::_applyVisibility() {
    const auto& node = _node();
    if (!node) return;
    if (_shown) {
        // The z-order is set before adding, since the layer sorts by it then. The key stays the
        // same for the shape's whole life, so a node from a change goes in under the key of the
        // one before.
        node->setZOrder(_zOrder);
        _sceneLayer->addShape(_key(), node);
    } else {
        _sceneLayer->removeShape(_key());
    }
    _engine->needDrawing();
}

}  // namespace zarvo::app::api::shape
