/*
 * Defines what each kind of animation changes: the diffuse alpha, the height of the position or
 * the vertical scale. In each of the three, _begin works out the range and applies its start at
 * once, and _apply then writes one value for the base class on every update. A shape that offers
 * nothing to measure gets no range and stays as it is.
 */
#include "zarvo/scene/layer/policy/animation/ShapeAnimators.h"

#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::scene::layer::policy::animation {

namespace {

using graphics::material::MaterialType;
using node::shape::IShape;

// Above zero, as a scale of zero would leave a transform without an inverse.
constexpr double kFlattenedScale = 0.01;

}  // namespace

// Materials would otherwise keep the alpha they had reached. It has to happen here, while this
// class's _apply can still be called.
FadeInShapeAnimator::~FadeInShapeAnimator() {
    _removeAllShapes();
}

std::shared_ptr<IShapeAnimator> FadeInShapeAnimator::clone() const {
    return std::make_shared<FadeInShapeAnimator>(_getView(), getOption());
}

auto FadeInShapeAnimator::_begin(IShape& shape) -> std::optional<Range> {
    // A tile arrives after the animators' update, and must not be drawn opaque before it fades in.
    const Range range{getOption().startAlpha, getOption().endAlpha};
    _apply(shape, range.start);
    return range;
}

void FadeInShapeAnimator::_apply(IShape& shape, double alpha) const {
    for (const auto& mesh : shape.getMeshes()) {
        // Meshes without renderables, such as label containers, have nothing to fade.
        if (mesh->getRenderables().empty()) continue;
        const auto& material = mesh->getRenderables().front()->getMaterial();
        if (!material) continue;

        // The colour is read back first so that only its alpha changes. Whatever else uses the
        // same material fades along with it.
        const Vector4f color = material->getParameter(MaterialType::DiffuseColor);
        material->setParameter(MaterialType::DiffuseColor,
                               {color.xyz(), static_cast<float>(alpha)});
    }
}

double FadeInShapeAnimator::_ease(int elapsed, int duration) const {
    // Linear instead of the base class's curve: 75 of 300 milliseconds give 0.25. Without the cast
    // the integer division would give 0 until the very end.
    return static_cast<double>(elapsed) / duration;
}

std::shared_ptr<IShapeAnimator> GrowUpShapeAnimator::clone() const {
    return std::make_shared<GrowUpShapeAnimator>(_getView(), getOption());
}

auto GrowUpShapeAnimator::_begin(IShape& shape) -> std::optional<Range> {
    if (shape.getMeshes().empty()) return std::nullopt;
    const auto& model = shape.getMeshes().front()->getPhysicsModel();
    if (!model) return std::nullopt;

    const float heightScale =
        _getView().getEffectParameter(graphics::effect::ViewEffectParameterType::ViewScale).z;
    // A top at 30 with a height scale of 2 starts the shape at -60, from where it rises to 0. The
    // bound is read before _apply sinks the shape.
    const Range range{-model->getBound()->getMax().z * heightScale, 0.0};
    _apply(shape, range.start);
    return range;
}

void GrowUpShapeAnimator::_apply(IShape& shape, double z) const {
    // Takes over x and y, so that only the height changes.
    shape.setPosition({shape.getAbsolutePosition().xy(), z});
    shape.updateTransform();
}

std::shared_ptr<IShapeAnimator> ScaleUpShapeAnimator::clone() const {
    return std::make_shared<ScaleUpShapeAnimator>(_getView(), getOption());
}

auto ScaleUpShapeAnimator::_begin(IShape& shape) -> std::optional<Range> {
    if (shape.getMeshes().empty()) return std::nullopt;

    const double scale = shape.getAbsoluteScale().z;
    // A vertical scale of 2 starts at 0.02. The original has to be read before _apply overwrites
    // it; from then on the range is what remembers it.
    const Range range{scale * kFlattenedScale, scale};
    _apply(shape, range.start);
    return range;
}

void ScaleUpShapeAnimator::_apply(IShape& shape, double scale) const {
    shape.setScale({shape.getAbsoluteScale().xy(), scale});
    shape.updateTransform();
}

std::shared_ptr<IShapeAnimator> EmptyShapeAnimator::clone() const {
    // Needs neither view nor option, as it holds no state.
    return std::make_shared<EmptyShapeAnimator>();
}

}  // namespace zarvo::scene::layer::policy::animation
