/*
 * The shared base of the widget panels: it owns the root components, the atlas and the panel
 * shape, while a derived class supplies the shape, the picking tree and the reactions to each
 * change of state. The life of a panel runs from initialize through any number of show, hide and
 * invalidate calls to release, after which it cannot be used again. Most setters just store a
 * value that the next placement or build reads. The layer has to be set before show, which does
 * nothing without one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/gui/IGui.h"
#include "zarvo/image/packer/FlexiblePacker.h"
#include "zarvo/image/packer/PackExecutor.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::base::container {
class ByteArray;
}
namespace zarvo::graphics::texture {
class ITexture;
}
namespace zarvo::image {
class ImageData;
}
namespace zarvo::physics::bvh {
class IBoundingVolumeHierachy;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api::gui {

namespace component {
class GuiComponentBase;
}

/// A widget panel: its root components packed into one atlas texture and drawn by one mesh with
/// one renderable per root. The concrete panels make the components and say where the mesh goes.
/// Owned by its maker; holds its engine, view and layer without owning them. Frame thread only.
class GuiBase : public base::event::EventDispatcherBase<IGui> {
public:
    using Size = base::toolkit::SizeT<unsigned int>;
    using Component = component::GuiComponentBase;

    // A null view is accepted, but initialize then does nothing and the panel is never built. The
    // engine is used to ask for a redraw and may be null.
    GuiBase(IAppEngine* engine, view::IRenderView* view, std::string name);
    ~GuiBase() override;

    /// "gui:0", "gui:1" and so on, for the whole process.
    [[nodiscard]] static std::string GenerateAutoId();

    void initialize() override;
    void release() override;
    void show() override;
    void hide() override;
    [[nodiscard]] bool isShow() const override { return _shown; }

    // This and the view setters below just store the value. It reaches the screen with the next
    // updateViewTransform, which show, invalidate and onResize also call.
    void setViewPositionOrigin(const LayoutInfo& origin) override {
        _viewTransform.origin = origin;
    }
    void setViewPosition(const Vector2f& position) override { _viewTransform.position = position; }
    [[nodiscard]] const Vector2f& getViewPosition() const override {
        return _viewTransform.position;
    }
    void setViewAnchor(const Vector2f& anchor) override { _viewTransform.anchor = anchor; }
    [[nodiscard]] const Vector2f& getViewAnchor() const override { return _viewTransform.anchor; }
    void setViewScale(const Vector2f& scale) override { _viewTransform.scale = scale; }
    [[nodiscard]] const Vector2f& getViewScale() const override { return _viewTransform.scale; }
    void setViewOrientation(const Quaternionf& orientation) override {
        _viewTransform.orientation = orientation;
    }
    [[nodiscard]] const Quaternionf& getViewOrientation() const override {
        return _viewTransform.orientation;
    }
    void setViewPositionRotation(const Quaternionf& rotation) override {
        _viewTransform.positionRotation = rotation;
    }
    [[nodiscard]] const Quaternionf& getViewPositionRotation() const override {
        return _viewTransform.positionRotation;
    }
    void setViewTransform(const ViewTransform& transform) override { _viewTransform = transform; }
    [[nodiscard]] const ViewTransform& getViewTransform() const override { return _viewTransform; }

    void updateViewTransform() override;

    void setZOrder(int zOrder) override;
    [[nodiscard]] int getZOrder() const override { return _zOrder; }
    void setAlpha(float alpha) override;
    [[nodiscard]] const std::string& getName() const override { return _name; }
    // Empty before initialize and after release, so callers have to check it.
    [[nodiscard]] const std::shared_ptr<scene::node::shape::IShape>& getPanelShape()
        const override {
        return _panelShape;
    }
    [[nodiscard]] scene::layer::ILayer* getLayer() const override { return _layer; }
    // Change it while the panel is hidden: hide and the destructor take the shape off whichever
    // layer is held at that moment.
    void setLayer(scene::layer::ILayer* layer) override { _layer = layer; }
    void setClickable(bool clickable) override;
    // The drawn extent in pixels as of the last build, zero when nothing was drawn. Moving or
    // scaling the panel does not measure it again.
    [[nodiscard]] const Size& getViewSize() const override { return _viewSize; }
    void invalidate() override;

    // Roots added before initialize or in _doInitialize are in the first build; later ones need an
    // invalidate. A null root is ignored.
    void addRootComponent(const std::shared_ptr<Component>& root);
    void removeRootComponent(const std::shared_ptr<Component>& root);
    [[nodiscard]] Component* getRootComponent(const std::string& id) const;
    [[nodiscard]] std::shared_ptr<Component> findComponent(const std::string& id) const;
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& getRootComponents() const {
        return _roots;
    }
    /// The atlas texture; empty before the first build.
    [[nodiscard]] const std::shared_ptr<graphics::texture::ITexture>& getTexture() const;
    [[nodiscard]] const std::shared_ptr<image::ImageData>& getAtlasImage() const {
        return _atlasImage;
    }
    // Called for changes of the viewport and of the virtual viewport while the panel is shown.
    void onResize();

    [[nodiscard]] view::IRenderView* getRenderView() const { return _renderView; }
    [[nodiscard]] IAppEngine* getEngine() const { return _engine; }
    [[nodiscard]] bool isInitialized() const { return _initialized; }
    [[nodiscard]] bool isTextureUpdatable() const { return _textureUpdatable; }
    [[nodiscard]] bool isClickable() const { return _clickable; }

protected:
    // Runs when the shape and mesh exist but nothing is built yet, which makes it the place to add
    // roots.
    virtual void _doInitialize() = 0;
    // Runs near the end of release, with the shape, roots and layer gone and the view and engine
    // still set.
    virtual void _doRelease() = 0;
    // Runs when the shape is already on the layer, before the roots are told that the panel is
    // shown.
    virtual void _doShow() = 0;
    // Runs while the shape is still on the layer, before the roots are told that the panel is
    // hidden.
    virtual void _doHide() = 0;
    [[nodiscard]] virtual std::shared_ptr<physics::bvh::IBoundingVolumeHierachy> _createBVH() = 0;
    [[nodiscard]] virtual std::shared_ptr<scene::node::shape::IShape> _createShape() = 0;
    // Entry i is the index of the first chunk of root i: roots with 2, 3 and 1 chunks give 0, 2
    // and 5.
    virtual void _updateBVH(const std::vector<int>& startIndices) = 0;
    // Gets the smallest drawn x and y in pixels, or the largest float for both when nothing was
    // drawn, so an override has to expect that value.
    virtual void _updateAnchor(const Vector2f& minCorner) = 0;
    // Called by show for a clickable panel and by setClickable when a shown panel becomes
    // clickable; _doUnclickable is its counterpart.
    virtual void _doClickable() {}
    virtual void _doUnclickable() {}
    virtual void _updateScreenSize();
    virtual void _doOnResize() {}

    void _makePanel();
    /// After its building threw: releases it for good, so that no frame draws or builds it again.
    void _leaveOut();
    void _setPanelShape(const std::shared_ptr<scene::node::shape::IShape>& shape);
    void _updateComponent();
    void _makeGraphicsBuffer(std::uint32_t quads);
    /// The screen point of the point of a root that `layout` names, in pixels.
    [[nodiscard]] Vector2f _getViewPositionFromOrigin(const Vector2f& position,
                                                      const LayoutInfo& layout,
                                                      const Vector2f& size) const;
    [[nodiscard]] float _dpScale() const;

private:
    using Packer = image::packer::OrderedPackExecutor<image::packer::FlexiblePacker>;

    // The number of quads the current buffers and chunks have room for, not the number drawn.
    std::uint32_t _quadCapacity = 0;
    Size _viewSize{0U, 0U};
    Packer _packExecutor{64, 64};
    std::shared_ptr<image::ImageData> _atlasImage;
    // Can be smaller than _atlasImage when the device does not take the full size.
    std::shared_ptr<graphics::texture::ITexture> _atlasTexture;
    // The order counts: root i goes with renderable i, and root 0 decides where the panel is
    // placed.
    std::vector<std::shared_ptr<Component>> _roots;
    view::IRenderView* _renderView;
    IAppEngine* _engine;
    // Names the shape in the layer, so it can be removed without handing over the shape.
    scene::TileKey _shapeKey;
    std::shared_ptr<scene::node::shape::IShape> _panelShape;
    scene::layer::ILayer* _layer = nullptr;
    std::string _name;
    base::event::Subscription _viewportListener;
    base::event::Subscription _virtualViewportListener;
    int _zOrder = 0;
    ViewTransform _viewTransform{};
    // The vertices as last written by the roots, sized for _quadCapacity quads; empty until a
    // build has a quad.
    std::shared_ptr<base::container::ByteArray> _vertexBytes;
    // True while the shape is on the layer; show and hide use it to ignore repeated calls.
    bool _shown = false;
    bool _initialized = false;
    bool _clickable = false;
    bool _textureUpdatable = true;
};

}  // namespace zarvo::app::api::gui
