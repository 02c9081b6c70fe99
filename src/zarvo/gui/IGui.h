#pragma once

#include <memory>
#include <string>

#include "zarvo/app/event/GuiApplicationEvent.h"
#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/gui/LayoutInfo.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::app::api::gui {

/// One drawable widget panel: trees of components packed into one texture and one mesh, shown in a
/// scene layer. Used on the frame thread only.
class IGui : public virtual base::event::IEventDispatcher, public event::IGuiEventPanel {
public:
    /// Where a panel is placed. Positions and anchors are density-independent pixels.
    struct ViewTransform {
        /// The edge or centre of the view from which `position` is measured.
        LayoutInfo origin{};
        Vector2f position{0.0F, 0.0F};
        Vector2f anchor{0.0F, 0.0F};
        Quaternionf orientation = Quaternionf::Identity();
        /// Kept for the caller; not used for drawing.
        Quaternionf positionRotation = Quaternionf::Identity();
        Vector2f scale{1.0F, 1.0F};
    };

    virtual void initialize() = 0;
    virtual void release() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isShow() const = 0;

    // These setters only store; updateViewTransform() applies them.
    virtual void setViewPositionOrigin(const LayoutInfo& origin) = 0;
    virtual void setViewPosition(const Vector2f& position) = 0;
    [[nodiscard]] virtual const Vector2f& getViewPosition() const = 0;
    virtual void setViewAnchor(const Vector2f& anchor) = 0;
    [[nodiscard]] virtual const Vector2f& getViewAnchor() const = 0;
    virtual void setViewScale(const Vector2f& scale) = 0;
    [[nodiscard]] virtual const Vector2f& getViewScale() const = 0;
    virtual void setViewOrientation(const Quaternionf& orientation) = 0;
    [[nodiscard]] virtual const Quaternionf& getViewOrientation() const = 0;
    virtual void setViewPositionRotation(const Quaternionf& rotation) = 0;
    [[nodiscard]] virtual const Quaternionf& getViewPositionRotation() const = 0;
    virtual void setViewTransform(const ViewTransform& transform) = 0;
    [[nodiscard]] virtual const ViewTransform& getViewTransform() const = 0;

    virtual void updateViewTransform() = 0;
    /// Places the panel's mesh on the screen or in the world for the next frame.
    virtual void updateSpriteTransform() = 0;

    virtual void setZOrder(int zOrder) = 0;
    [[nodiscard]] virtual int getZOrder() const = 0;
    virtual void setAlpha(float alpha) = 0;
    [[nodiscard]] virtual const std::string& getName() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<scene::node::shape::IShape>& getPanelShape()
        const = 0;
    [[nodiscard]] virtual scene::layer::ILayer* getLayer() const = 0;
    virtual void setLayer(scene::layer::ILayer* layer) = 0;
    virtual void setClickable(bool clickable) = 0;
    /// In pixels, as last measured.
    [[nodiscard]] virtual const base::toolkit::SizeT<unsigned int>& getViewSize() const = 0;
    /// Rebuilds the texture and the mesh from the components.
    virtual void invalidate() = 0;
};

}  // namespace zarvo::app::api::gui
