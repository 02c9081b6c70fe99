#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/gui/GuiBase.h"

namespace zarvo::app::api::gui {

/// Turns `v` by the inverse of the unit quaternion `q`, as the sprite shader does.
[[nodiscard]] Vector3f rotate_vector(const Vector4f& q, const Vector3f& v);

/// The screen point of the panel-local point `p` under a renderable's pixel placement: its
/// rotation, its translation and scale (x, y, sx, sy) and its anchor (x, y, kx, ky). It turns the
/// translation too, so it serves to measure a panel, not to place one.
[[nodiscard]] Vector2f getBilboardGuiPosition(const Vector2f& p, const Vector4f& rotation,
                                              const Vector4f& translationScale,
                                              const Vector4f& anchor);

/// A panel fixed on the screen, in pixels of its view's viewport.
class SpriteGuiBase : public GuiBase {
public:
    using GuiBase::GuiBase;

    void updateSpriteTransform() override;

protected:
    std::shared_ptr<physics::bvh::IBoundingVolumeHierachy> _createBVH() override;
    std::shared_ptr<scene::node::shape::IShape> _createShape() override;
    void _updateBVH(const std::vector<int>& startIndices) override;
    void _updateAnchor(const Vector2f&) override {}

private:
    static constexpr Vector2f _spriteSpaceConstantCD{0.0F, 1.0F};
};

/// A panel anchored at its shape's position in the world, always facing the camera. Its owner
/// calls updateSpriteTransform() before every frame.
class BillboardSpriteGuiBase : public GuiBase {
public:
    using GuiBase::GuiBase;

    void updateSpriteTransform() override;

protected:
    std::shared_ptr<physics::bvh::IBoundingVolumeHierachy> _createBVH() override;
    std::shared_ptr<scene::node::shape::IShape> _createShape() override;
    void _updateBVH(const std::vector<int>& startIndices) override;
    void _updateAnchor(const Vector2f&) override {}

private:
    static constexpr Vector4f _spriteSpaceConstant{2.0F, -2.0F, 1.0F, 0.0F};
};

}  // namespace zarvo::app::api::gui
