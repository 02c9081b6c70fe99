/*
 * Places panels on the screen by writing two shader parameters, a matrix and a space vector, to
 * the renderables of the panel shape's first mesh. SpriteGuiBase works in viewport pixels with an
 * identity matrix, while BillboardSpriteGuiBase projects the position of its shape through the
 * camera. Both also create the shape and the picking volume of the panel, and pass new start
 * indices on to picking through one shared helper.
 */
#include "zarvo/gui/SpriteGuiBase.h"

#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/physics/bvh/GuiBVHNode.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/IViewport.h"

namespace zarvo::app::api::gui {

namespace {

using graphics::effect::EffectParameterType;

// Does nothing without a mesh or a physics model. Start indices go only to a billboard root; with
// a root of another type the cast gives null and just the mesh is set again.
void handStartsToPicking(const std::shared_ptr<scene::node::shape::IShape>& shape,
                         const std::vector<int>& startIndices) {
    if (!shape || shape->getMeshes().empty()) return;
    scene::mesh::IMesh& mesh = *shape->getMeshes().front();
    const auto& model = mesh.getPhysicsModel();
    if (!model) return;
    if (auto* root = dynamic_cast<physics::bvh::BilboardGuiBvhNode*>(model->getRoot().get())) {
        root->setRootStartIndex(startIndices);
    }
    model->setMesh(&mesh);
}

}  // namespace

// Having `u` as the right operand of both cross products is what makes this the inverse turn. With
// q a quarter turn about z, (0, 0, 0.707, 0.707), the vector (1, 0, 0) becomes (0, -1, 0). A
// quaternion that is not of unit length would distort the result.
Vector3f rotate_vector(const Vector4f& q, const Vector3f& v) {
    const Vector3f u{q.x, q.y, q.z};
    return v + (v.cross(u) + v * q.w).cross(u) * 2.0F;
}

// The scale acts after the rotation, so it stretches along the screen axes and not the panel's
// own. Without rotation, p (10, 5), translation and scale (3, 4, 2, 2) and anchor (100, 200, 1,
// -1) give (23, 14) and then (123, 186).
Vector2f getBilboardGuiPosition(const Vector2f& p, const Vector4f& rotation,
                                const Vector4f& translationScale, const Vector4f& anchor) {
    Vector3f a = rotate_vector(rotation, {p.x, p.y, 0.0F});
    a.x *= translationScale.z;
    a.y *= translationScale.w;
    a = a + rotate_vector(rotation, {translationScale.x, translationScale.y, 0.0F});
    return {anchor.x + anchor.z * a.x, anchor.y + anchor.w * a.y};
}

void SpriteGuiBase::updateSpriteTransform() {
    const auto& shape = getPanelShape();
    if (!shape || shape->getMeshes().empty() || !getRenderView()) return;
    const auto& area = getRenderView()->getViewport().getRectangle();
    // An 800 by 600 viewport gives (800, 600, 0, 1), so this has to run again when the viewport
    // changes size.
    const Vector4f space{static_cast<float>(area.width), static_cast<float>(area.height),
                         _spriteSpaceConstantCD.x, _spriteSpaceConstantCD.y};
    for (const auto& renderable : shape->getMeshes().front()->getRenderables()) {
        renderable->setMatrix(EffectParameterType::SpriteMatrix, Matrix4f::Identity());
        renderable->setParameter(EffectParameterType::SpriteSpace, space);
    }
}

std::shared_ptr<physics::bvh::IBoundingVolumeHierachy> SpriteGuiBase::_createBVH() {
    return std::make_shared<physics::bvh::GuiBVHNode>(
        getRenderView(), std::make_shared<physics::bound::AxisAlignedBoundingBox>());
}

std::shared_ptr<scene::node::shape::IShape> SpriteGuiBase::_createShape() {
    return scene::factory::ShapeFactory::CreateShape();
}

void SpriteGuiBase::_updateBVH(const std::vector<int>& startIndices) {
    handStartsToPicking(getPanelShape(), startIndices);
}

void BillboardSpriteGuiBase::updateSpriteTransform() {
    const auto& shape = getPanelShape();
    view::IRenderView* view = getRenderView();
    if (!shape || shape->getMeshes().empty() || !view || !view->getSceneManager()) return;
    const auto& camera = view->getSceneManager()->getCamera();
    if (!camera || !camera->getLense()) return;
    const Matrix4d& projection = camera->getLense()->getProjectionTransform();
    const Vector3d& center = view->getReferenceCenter();
    for (const auto& renderable : shape->getMeshes().front()->getRenderables()) {
        // A copy: the renderable keeps its world transform, and the next frame starts from it
        // again.
        Matrix4d model = renderable->getModelTransform();
        // Elements 12 to 14 hold the translation. The center is taken off in doubles, before
        // ToMatrix4f() narrows the result: near 12,000,000 neighbouring floats are a whole unit
        // apart, which would make the panel jump.
        model[12] -= center.x;
        model[13] -= center.y;
        model[14] -= center.z;
        const Matrix4d placed = projection * (view->getReferenceViewMatrix() * model);
        renderable->setMatrix(EffectParameterType::SpriteMatrix, ToMatrix4f(placed));
        renderable->setParameter(EffectParameterType::SpriteSpace, _spriteSpaceConstant);
    }
}

// This node type is the one handStartsToPicking() looks for when it passes on the start indices.
std::shared_ptr<physics::bvh::IBoundingVolumeHierachy> BillboardSpriteGuiBase::_createBVH() {
    return std::make_shared<physics::bvh::BilboardGuiBvhNode>(
        getRenderView(), std::make_shared<physics::bound::AxisAlignedBoundingBox>());
}

std::shared_ptr<scene::node::shape::IShape> BillboardSpriteGuiBase::_createShape() {
    return scene::factory::ShapeFactory::CreateShape();
}

void BillboardSpriteGuiBase::_updateBVH(const std::vector<int>& startIndices) {
    handStartsToPicking(getPanelShape(), startIndices);
}

}  // namespace zarvo::app::api::gui
