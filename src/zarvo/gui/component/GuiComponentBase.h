#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/app/event/GuiApplicationEvent.h"
#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/base/toolkit/MarginT.h"
#include "zarvo/base/toolkit/PointT.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/gui/LayoutInfo.h"
#include "zarvo/image/Color.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::base::container {
class ByteArray;
}
namespace zarvo::image {
class ImageData;
}
namespace zarvo::image::packer {
class FlexiblePacker;
template <typename Packer>
class OrderedPackExecutor;
}  // namespace zarvo::image::packer
namespace zarvo::physics::chunk {
class IChunk;
}
namespace zarvo::physics::bound {
class IBoundingVolume;
}
namespace zarvo::app::api::gui {
class GuiBase;
}

namespace zarvo::app::api::gui::component {

using PackExecutor = image::packer::OrderedPackExecutor<image::packer::FlexiblePacker>;
using Chunks = std::vector<std::shared_ptr<physics::chunk::IChunk>>;

/// A part of a widget panel: a tree node with a bitmap and the rules that size and place it.
/// The panel drives three passes over each tree: packing the bitmaps, copying them into its atlas
/// while measuring, and writing quads and picking chunks. Owned by its parent or its panel; used
/// on the frame thread only.
class IGuiComponent : public virtual base::event::IEventDispatcher {
public:
    [[nodiscard]] virtual const std::string& getId() const = 0;
    [[nodiscard]] virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    [[nodiscard]] virtual bool isEnabled() const = 0;
    virtual void setEnable(bool enable) = 0;
    virtual void release() = 0;
};

class GuiComponentBase : public base::event::EventDispatcherBase<IGuiComponent> {
public:
    using Size = base::toolkit::SizeT<unsigned int>;
    using Point = base::toolkit::PointT<int>;
    using Rect = base::toolkit::RectangleT<int>;
    using Margin = base::toolkit::MarginT<float>;
    using ParameterType = graphics::effect::EffectParameterType;

    /// Takes the dp scale of the owner's device.
    GuiComponentBase(GuiBase* owner, std::string id);
    ~GuiComponentBase() override;

    /// "guiComponent:0", "guiComponent:1" and so on, for the whole process.
    [[nodiscard]] static std::string GenerateAutoId();

    [[nodiscard]] virtual const LayoutInfo& getOrigin() const { return _origin; }
    virtual void setOrigin(const LayoutInfo& origin) { _origin = origin; }
    virtual void enableLayoutExpanding(bool expanding) { _layoutExpanding = expanding; }
    [[nodiscard]] virtual bool isLayoutExpandingEnabled() const { return _layoutExpanding; }
    virtual void setCollisionable(bool collisionable) { _collisionable = collisionable; }
    [[nodiscard]] virtual bool getCollisionable() const { return _collisionable; }
    virtual void setUsingFixedSize(bool using_) { _usingFixedSize = using_; }
    [[nodiscard]] virtual bool getUsingFixedSize() const { return _usingFixedSize; }
    /// Also the minimum size.
    virtual void setFixedSize(const Size& size);
    [[nodiscard]] virtual Size getFixedSize() const;
    /// In dp; kept in pixels.
    virtual void setMaxSize(const Size& size);
    [[nodiscard]] virtual const Size& getMaxSize() const { return _maxSize; }
    virtual void setMinSize(const Size& size);
    [[nodiscard]] virtual const Size& getMinSize() const { return _minSize; }
    /// In dp: moves the component from where its parent puts it.
    virtual void setStartPoint(const Point& point);
    virtual void setName(const std::string& name) { _name = name; }
    [[nodiscard]] virtual const std::string& getName() const { return _name; }
    void release() override;
    [[nodiscard]] virtual int getIndex() const { return _index; }
    /// The quads of the component and everything below it.
    [[nodiscard]] virtual unsigned int getAllRectCount() const;
    virtual void setVertexAlpha(float alpha) { _vertexAlpha = alpha; }
    [[nodiscard]] virtual float getVertexAlpha() const { return _vertexAlpha; }
    /// Takes effect at the panel's next rebuild.
    void setVisible(bool visible) override { _visible = visible; }
    [[nodiscard]] bool isVisible() const override { return _visible; }
    void setEnable(bool enable) override;
    [[nodiscard]] bool isEnabled() const override { return _enabled; }
    virtual void setAlignment(const LayoutInfo& alignment) { _alignment = alignment; }
    /// The drawn size, in pixels.
    [[nodiscard]] virtual const Vector2f& getViewSize() const { return _viewSize; }
    virtual void setBackgroundColor(const image::Color& color);
    virtual void setRoot(GuiComponentBase* root) { _root = root; }
    [[nodiscard]] virtual GuiComponentBase* getRoot() const { return _root; }
    virtual void setIndex(int index) { _index = index; }

    virtual void packBitmapResource(PackExecutor* executor);
    /// Returns the index of the next component's rectangle.
    virtual unsigned int drawBitmapResource(const std::shared_ptr<image::ImageData>& atlas,
                                            const std::vector<Rect>& rects, unsigned int index);
    virtual void updateVertexData(int rootIndex,
                                  const std::shared_ptr<base::container::ByteArray>& bytes,
                                  const Chunks& chunks, unsigned int& chunkCounter,
                                  unsigned int& quadCounter);
    /// Left, top, right and bottom, in dp, as x, y, width and height.
    virtual void setCollisionAreaPadding(const Rect& padding);
    virtual void setFixedSize(float width, float height) { _fixedSize = {width, height}; }
    [[nodiscard]] virtual bool isRoot() const { return _parent == nullptr; }
    [[nodiscard]] virtual bool isLeaf() const { return _children.empty(); }
    [[nodiscard]] const std::string& getId() const override { return _id; }
    virtual void setPadding(const Margin& padding);
    virtual void setResizeMode(bool resize) { _resizeMode = resize; }

    void setDpScale(double scale);
    [[nodiscard]] double getDpScale() const { return _dpScale; }
    void setParent(GuiComponentBase* parent) { _parent = parent; }
    [[nodiscard]] GuiComponentBase* getParent() const { return _parent; }
    [[nodiscard]] GuiBase* getOwner() const { return _owner; }
    [[nodiscard]] const LayoutInfo& getAlignment() const { return _alignment; }
    void setAlignment(Vertical vertical, Horizontal horizontal) {
        _alignment = {vertical, horizontal};
    }
    /// The bounds of the quads below a root, in panel pixels.
    [[nodiscard]] const Vector2f& getMinPoint() const { return _minPoint; }
    [[nodiscard]] const Vector2f& getMaxPoint() const { return _maxPoint; }
    /// How far those quads reach past a root's own box before it and after it, in panel pixels.
    /// Zero but for a child larger than its layout may grow, such as a text past the widest.
    struct Overhang {
        Vector2f before;
        Vector2f after;
    };
    [[nodiscard]] Overhang getOverhang() const;
    void expandMinMax(const Vector2f& a, const Vector2f& b);
    /// Searches the descendants, not the component itself.
    [[nodiscard]] std::shared_ptr<GuiComponentBase> findComponent(const std::string& id) const;
    void setParameterValue(ParameterType type, const Vector4f& value) { _parameters[type] = value; }
    /// (0, 0, 0, 0) for a type that has no value.
    [[nodiscard]] const Vector4f& getParameterValue(ParameterType type) const;

    [[nodiscard]] const Vector2f& getContentSize() const { return _contentSize; }
    [[nodiscard]] const Vector2f& getOuterSize() const { return _outerSize; }
    [[nodiscard]] const Vector2f& getLayoutSize() const { return _layoutSize; }
    [[nodiscard]] const Vector2f& getPosition() const { return _position; }
    [[nodiscard]] const Vector2f& getOriginPoint() const { return _originPoint; }
    [[nodiscard]] const Rect& getAtlasRect() const { return _atlasRect; }
    [[nodiscard]] const Vector2f& getChildrenStartPoint() const { return _childrenStartPoint; }
    [[nodiscard]] const std::vector<std::shared_ptr<GuiComponentBase>>& getChildren() const {
        return _children;
    }
    [[nodiscard]] const app::event::GuiApplicationEvent& getEvent() const { return _event; }
    /// The panel was shown: every enabled component below takes up its listeners again.
    void panelShown();
    /// The panel was hidden: the components below that follow the frames stop following them.
    void panelHidden();

protected:
    virtual void _initializeEvents();
    virtual void _doShow() = 0;
    virtual void _doHide() = 0;
    virtual void _doPanelShown() {}
    virtual void _doPanelHidden() {}
    /// Appends exactly `_rectCount` quads.
    virtual void _doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) = 0;
    [[nodiscard]] virtual const std::shared_ptr<image::ImageData>& _getDisableImage() const {
        return _bitmap;
    }
    /// The image that goes into the atlas.
    [[nodiscard]] virtual const std::shared_ptr<image::ImageData>& _getDrawImage() const {
        return _enabled ? _bitmap : _getDisableImage();
    }
    virtual void _calculateOrigin();
    virtual void _doUpdatingBitmap();
    /// The size that a leaf of a layout takes before its limits: that of its bitmap, which it
    /// must have.
    [[nodiscard]] virtual Size _leafSize() const;

    /// Replaces the component's pixels in the panel's texture without a rebuild.
    void _updateTexture(const std::shared_ptr<image::ImageData>& image);
    void _updateBbox(const physics::bound::IBoundingVolume& bound);
    void _updateChunk(const Vector2f& p0, const Vector2f& p1);
    /// The texture corners of a quad from `min` to `max` that shows the component's whole atlas
    /// rectangle with its edges on the image's edges: at its own size each screen pixel samples the
    /// centre of one image pixel, and no row or column blends with the atlas around it.
    [[nodiscard]] std::pair<Vector2f, Vector2f> _edgeExactTexture(const Vector2f& min,
                                                                  const Vector2f& max) const;
    /// The scale with which the panel draws this component's root: its renderable's
    /// "u_pixel_translation_scale" z and w, (1, 1) before there is one and for a zero scale.
    [[nodiscard]] Vector2f _panelScale() const;
    void _setChildrenStartPoint(const Vector2f& point) { _childrenStartPoint = point; }
    [[nodiscard]] const Vector2f& _getChildrenStartPoint() const { return _childrenStartPoint; }

    // The grid layout.
    void _expandChildrenSpace(const Vector2f& space);
    void _updateLayout();
    void _calculateLayoutSize();

    /// The top-left corner of the content, in panel pixels.
    [[nodiscard]] Vector2f _topLeft() const;
    /// Ends the vertex pass of a component drawn between the two corners.
    void _finishQuads(const Vector2f& min, const Vector2f& max, bool updateChunk = true);
    /// The vertex colour of every quad.
    [[nodiscard]] Vector4f _vertexColor() const { return {0.0F, 0.0F, 0.0F, _vertexAlpha}; }
    /// Adds a child to the tree of this component; the grid is the caller's.
    void _adopt(const std::shared_ptr<GuiComponentBase>& child);

    Vector2f _layoutSize{};
    std::string _id;
    std::string _name;
    std::uint32_t _rectCount = 0;
    Vector2f _outerSize{};
    Vector2f _stretchAreaSize{};
    Vector2f _contentSize{};
    Vector2f _viewSize{};
    Vector2f _originPoint{};
    Vector2f _startPoint{};
    Vector2f _childrenStartPoint{};
    Vector2f _position{};
    Vector2f _fixedSize{};
    Margin _padding = Margin::Zero();
    Vector2f _fixedPart{};
    Vector2f _atlasSize{};
    std::uint32_t _gridRows = 0;
    std::uint32_t _gridColumns = 0;
    std::vector<Vector2f> _rowHeights;
    std::vector<Vector2f> _columnWidths;
    std::shared_ptr<image::ImageData> _bitmap;
    Rect _atlasRect = Rect::Zero();
    GuiComponentBase* _parent = nullptr;
    LayoutInfo _origin{};
    LayoutInfo _alignment{};
    std::vector<std::shared_ptr<GuiComponentBase>> _children;
    int _index = 0;
    GuiBase* _owner;
    bool _bitmapDirty = true;
    bool _usingFixedSize = false;
    bool _collisionable = false;
    bool _enabled = true;
    bool _visible = true;
    bool _layoutExpanding = false;
    float _vertexAlpha = 1.0F;
    physics::chunk::IChunk* _chunk = nullptr;
    std::map<ParameterType, Vector4f> _parameters;
    app::event::GuiApplicationEvent _event;
    Vector2f _minPoint{};
    Vector2f _maxPoint{};
    GuiComponentBase* _root = nullptr;
    bool _resizeMode = false;
    float _dpScale = 1.0F;
    Size _maxSize{99990U, 99990U};
    Size _minSize{1U, 1U};
    /// Left, top, right and bottom.
    Vector4f _collisionPadding{20.0F, 20.0F, 20.0F, 20.0F};
};

/// Whether an image can be a component's bitmap: it has pixels, and it is no larger than one
/// panel's atlas can take beside the others.
[[nodiscard]] bool IsDrawableImage(const std::shared_ptr<image::ImageData>& image);

/// How far inside an image's edge, in texels, a quad that magnifies `texels` to `pixels` must
/// start so that its outermost pixel samples the edge texel's centre and nothing beyond it:
/// nothing at the image's own size, up to half a texel when magnified. `bothEnds` when the quad
/// spans the image from edge to edge, else it ends inside the image, at a patch's border.
[[nodiscard]] double EdgeInset(double pixels, double texels, bool bothEnds);

/// A new RGBA bitmap of one colour.
[[nodiscard]] std::shared_ptr<image::ImageData> MakeFilledBitmap(unsigned int width,
                                                                 unsigned int height,
                                                                 const image::Color& color);

}  // namespace zarvo::app::api::gui::component
