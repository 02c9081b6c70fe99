/*
 * Builds a panel's mesh from its root components and places it on the screen. A build packs the
 * roots' bitmaps into one atlas, draws and uploads it, then lets the roots write their quads one
 * after another into a shared vertex buffer, with one renderable per root. initialize makes the
 * shape and runs the first build, and invalidate repeats the build after a change. Placement lives
 * in the renderables' parameters, so moving or resizing needs no rebuild. show and hide add the
 * shape to the layer and take it off, and a build that throws ends the panel for good.
 */
#include "zarvo/gui/GuiBase.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/AppObjectKey.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/ItemGuard.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/geometry/serialization/PrimitiveData.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/buffer/VertexSemantic.h"
#include "zarvo/graphics/device/DeviceSizeCheck.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/graphics/texture/TextureLayer.h"
#include "zarvo/gui/SpriteGuiBase.h"
#include "zarvo/gui/component/GuiComponentBase.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/physics/factory/PhysicsFactory.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/IViewport.h"

namespace zarvo::app::api::gui {

namespace {

using graphics::effect::EffectParameterType;
using scene::factory::ShapeFactory;

constexpr const char* kTag = "XfwCore";
constexpr std::uint32_t kVerticesPerQuad = 4;
constexpr std::uint32_t kIndicesPerQuad = 6;
/// 16-bit indices name 65,536 vertices, so one panel mesh draws this many quads at most.
constexpr std::uint32_t kMaxDrawnQuads = 65536 / kVerticesPerQuad;
constexpr unsigned int kAtlasPadding = 1;
// The start value for the search of the smallest and largest corner in _updateScreenSize.
constexpr float kLargest = std::numeric_limits<float>::max();
const image::Color kClearAtlas{0xFFFFFF00};

// Atomic, so that ids stay distinct even when two threads ask at once.
std::atomic<int> nextAutoId{0};

// Starts neutral: no translation, scale 1, no anchor and the identity rotation. The index length
// of 0 draws nothing until _updateComponent gives the renderable its root's range.
std::shared_ptr<graphics::renderable::IRenderable> createRenderable() {
    auto renderable = ShapeFactory::CreateRenderable();
    renderable->setPrimitiveType(graphics::PrimitiveType::Triangles);
    renderable->setParameter(EffectParameterType::PixelTranslationScale, {0, 0, 1, 1});
    renderable->setParameter(EffectParameterType::PixelAnchor, {0, 0, 1, 1});
    renderable->setParameter(EffectParameterType::PixelRotation, {0, 0, 0, 1});
    renderable->setIndexLength(0);
    renderable->setIndexOffset(0);
    return renderable;
}

/// One axis of a root's placement: where its named point lands, from the viewport's edge or
/// centre that the panel's origin names.
float placeOnAxis(int origin, int layout, float start, float extent, float offset, float size) {
    // Values outside the three known ones count as 0, the near edge.
    if (origin < 0 || origin > 2) origin = 0;
    if (layout < 0 || layout > 2) layout = 0;
    // The result is the place of the point that layout names, not of the box's corner. With origin
    // 0, start 0, offset 10 and size 40, the box spans 10 to 50, and layouts 0, 1 and 2 return 10,
    // 30 and 50.
    const float half = size / 2.0F;
    switch (origin) {
        // Here layout also picks which point of the box sits on the centre. With start 0, extent
        // 800, offset 10 and size 100 the centre is 410, and layouts 0, 1 and 2 return 360, 410
        // and 460.
        case 1: {
            const float center = start + extent / 2.0F + offset;
            return layout == 0 ? center - half : layout == 1 ? center : center + half;
        }
        // The offset counts inwards from the far edge. With start 0, extent 800, offset 10 and
        // size 100 the edge is 790, and layouts 0, 1 and 2 return 690, 740 and 790.
        case 2: {
            const float edge = start + extent - offset;
            return layout == 0 ? edge - size : layout == 1 ? edge - half : edge;
        }
        default: {
            const float edge = start + offset;
            return layout == 0 ? edge : layout == 1 ? edge + half : edge + size;
        }
    }
}

}  // namespace

// The shape key is taken once and kept for the panel's life, so that show, setZOrder and hide all
// mean the same entry in the layer.
GuiBase::GuiBase(IAppEngine* engine, view::IRenderView* view, std::string name)
    : _renderView(view), _engine(engine), _shapeKey(AppObjectKey::Next()), _name(std::move(name)) {}

GuiBase::~GuiBase() {
    // Components must not outlive their panel in the listener lists of its layer and engine.
    for (const auto& root : _roots)
        root->release();
    // hide() cannot be used here: it calls _doHide, which is pure in this class, and the derived
    // part is already destroyed.
    if (_shown && _layer) _layer->removeShape(_shapeKey);
}

std::string GuiBase::GenerateAutoId() {
    return "gui:" + std::to_string(nextAutoId++);
}

// Pixels per unit of the view positions and anchors; 1 when there is no view or device to ask.
float GuiBase::_dpScale() const {
    if (!_renderView || !_renderView->getGraphicsDevice()) return 1.0F;
    return _renderView->getGraphicsDevice()->getInfo().displayScale;
}

void GuiBase::initialize() {
    if (_initialized || !_renderView) return;
    const bool built = common::guardItem("widget", _name, [this] {
        _packExecutor.setPadding(kAtlasPadding);
        _makePanel();
        // A setZOrder before this point had no shape to act on and just stored the value.
        _panelShape->setZOrder(_zOrder);
        // Set before the hook, because show, hide, release and invalidate do nothing while it is
        // false.
        _initialized = true;
        // Runs before the build, so that the roots it adds are part of the first atlas and mesh.
        _doInitialize();
        _updateComponent();
        // Measures with the parameters the renderables hold at this moment, which on the first
        // build are the neutral ones from createRenderable.
        _updateScreenSize();
        updateViewTransform();
        updateSpriteTransform();
    });
    if (!built) _leaveOut();
}

void GuiBase::_leaveOut() {
    // Released, it has no view any more: it is never shown, and never built again.
    _initialized = true;
    // release returns at once unless _initialized is set, which is why the flag is raised above
    // even when _makePanel threw. The guard is there because releasing a half-built panel may
    // throw as well.
    common::guardItem("widget", _name, [this] { release(); });
    // Repeated here in case release threw before clearing them. Without a view, initialize and
    // _updateComponent return at once.
    _renderView = nullptr;
    _engine = nullptr;
}

void GuiBase::_makePanel() {
    // The new mesh has no chunks or buffers, so the atlas and the quad capacity are reset to make
    // the next _updateComponent create them all again.
    _atlasImage.reset();
    _quadCapacity = 0;
    _setPanelShape(_createShape());
    auto mesh = ShapeFactory::CreateMesh();
    _panelShape->addMesh(mesh);
    auto model = physics::factory::PhysicsFactory::CreatePhysicsModel(
        physics::PhysicsModelType::Pixel, physics::BoundType::AxisAlignedBox);
    // The derived panel supplies the tree used for picking; _updateBVH refreshes it after each
    // build that has quads to write.
    model->setRoot(_createBVH());
    mesh->setPhysicsModel(model);
    _panelShape->setScale({1.0, 1.0, 1.0});
}

void GuiBase::_setPanelShape(const std::shared_ptr<scene::node::shape::IShape>& shape) {
    // The same shape must not pass: it would be cleared below and then kept.
    if (!shape || shape == _panelShape) return;
    if (_panelShape) {
        // A replacement takes over the old shape's place, turn and scale before the old one is
        // cleared.
        shape->setPosition(_panelShape->getAbsolutePosition());
        shape->setOrientation(_panelShape->getAbsoluteOrientation());
        shape->setScale(_panelShape->getAbsoluteScale());
        _panelShape->clear();
    }
    _panelShape = shape;
}

// The order of the steps matters: the roots' bitmaps must be packed before they can be drawn into
// the atlas, and the buffers must fit all quads before the roots write their vertices.
void GuiBase::_updateComponent() {
    if (!_panelShape || _panelShape->getMeshes().empty() || !_renderView) return;
    scene::mesh::IMesh& mesh = *_panelShape->getMeshes().front();
    const std::size_t rootCount = _roots.size();

    // Renderable i belongs to root i; _updateScreenSize relies on the same pairing.
    while (mesh.getRenderables().size() < rootCount)
        mesh.addRenderable(createRenderable());
    // Renderables beyond the roots stay in the mesh for reuse; they must draw nothing.
    for (std::size_t i = rootCount; i < mesh.getRenderables().size(); ++i) {
        mesh.getRenderables()[i]->setIndexLength(0);
    }
    mesh.setRenderableMaxCount(static_cast<int>(rootCount));

    _packExecutor.reset();
    // Roots hand in their bitmaps in list order. The drawing loop below must walk them in the same
    // order, since it finds each root's rectangles by a running index.
    for (const auto& root : _roots)
        root->packBitmapResource(&_packExecutor);
    _packExecutor.execute();
    const auto packed = _packExecutor.getSize();
    graphics::device::IGraphicsDevice& device = *_renderView->getGraphicsDevice();
    // Image and texture are kept while the packed size stays the same, so a rebuild that changes
    // just the content creates neither.
    if (!_atlasImage || _atlasImage->getSize() != packed) {
        _atlasImage = std::make_shared<image::ImageData>(packed, image::PixelFormat::RGBA);
        // An atlas the device cannot take is uploaded scaled down; the quads' texture coordinates
        // are fractions of it, so they stay right.
        const auto side = graphics::device::DeviceSizeCheck::Fit(
            device, packed.width, packed.height, "the image of widget " + _name);
        _atlasTexture =
            device.createTexture2D(static_cast<int>(side.width), static_cast<int>(side.height),
                                   image::PixelFormat::RGBA, {});
    }
    // A reused atlas would keep old pixels in the padding that the quads' edges sample.
    _atlasImage->fillColor(kClearAtlas);

    std::vector<component::GuiComponentBase::Rect> rects;
    rects.reserve(_packExecutor.getPackedRects().size());
    for (const auto& rect : _packExecutor.getPackedRects()) {
        rects.emplace_back(rect.x, rect.y, rect.width, rect.height);
    }
    // Each root gets the index of its first rectangle and returns the one where the next root
    // starts: if the first root uses 3 rectangles, the second begins at 3.
    unsigned int index = 0;
    for (const auto& root : _roots)
        index = root->drawBitmapResource(_atlasImage, rects, index);
    // The image is brought to the texture's size first, as the device may have been given a
    // smaller texture.
    _atlasTexture->upload(graphics::device::DeviceSizeCheck::ScaledToTexture(
        _atlasImage, _atlasTexture->getWidth(), _atlasTexture->getHeight()));

    std::uint32_t total = 0;
    for (const auto& root : _roots)
        total += root->getAllRectCount();
    // Capacity grows and does not shrink. Going from 4 quads to 10 adds 6 chunks and makes buffers
    // for 10; going back to 3 keeps them.
    if (total > _quadCapacity) {
        for (std::uint32_t i = _quadCapacity; i < total; ++i) {
            mesh.addChunk(ShapeFactory::CreateChunk(physics::BoundType::AxisAlignedBox));
        }
        _makeGraphicsBuffer(total);
        _quadCapacity = total;
    }
    // Empty as long as no build has had a quad, so there is nothing to write or to pick.
    if (!_vertexBytes) return;
    if (total > kMaxDrawnQuads) {
        common::log2Warn(kTag,
                         "widget %s has %u quads, and a widget draws at most %u: those past them "
                         "are left out",
                         common::LogText(_name).c_str(), total, kMaxDrawnQuads);
    }

    // The roots write one after another at the running position, so each build has to start from
    // the front.
    _vertexBytes->setPosition(0);
    const auto& chunks = mesh.getChunks();
    unsigned int quads = 0;
    unsigned int chunkCount = 0;
    std::vector<int> starts;
    for (std::size_t i = 0; i < rootCount; ++i) {
        graphics::renderable::IRenderable& renderable = *mesh.getRenderables()[i];
        // Quads past the index range would draw the vertices of earlier ones again.
        const unsigned int firstDrawn = std::min(quads, kMaxDrawnQuads);
        renderable.setIndexOffset(firstDrawn * kIndicesPerQuad);
        // The atlas texture may have been replaced since the last build, so the old one is taken
        // off before the current one is set.
        renderable.getMaterial()->removeTexture(graphics::texture::TextureLayer::Diffuse);
        renderable.getMaterial()->addTexture(graphics::texture::TextureLayer::Diffuse,
                                             _atlasTexture);
        // Remembers where this root's chunks begin, before the call below moves the count on.
        starts.push_back(static_cast<int>(chunkCount));
        _roots[i]->updateVertexData(static_cast<int>(i), _vertexBytes, chunks, chunkCount, quads);
        // Clamping both ends cuts the range at the limit of 16,384 quads. A root that starts at
        // quad 16,380 and has 10 quads draws 4 of them, which is 24 indices; the root after it
        // gets a length of 0.
        renderable.setIndexLength((std::min(quads, kMaxDrawnQuads) - firstDrawn) * kIndicesPerQuad);
    }
    if (const auto& vertices = mesh.getVertices(graphics::buffer::VertexSemantic::Position);
        vertices && quads != 0) {
        // Uploads what was written in this build; the rest of a larger buffer lies outside the
        // index ranges set above.
        vertices->upload(_vertexBytes, 0, quads * kVerticesPerQuad);
    }
    // What is left out of the draw is left out of picking too: chunks come in quad order.
    unsigned int pickable = 0;
    while (pickable < chunkCount &&
           chunks[pickable]->getIndexOffset() < kMaxDrawnQuads * kIndicesPerQuad) {
        ++pickable;
    }
    // Chunks past this count stay in the mesh for a later build with more quads.
    mesh.setChunkMaxCount(static_cast<int>(pickable));
    _updateBVH(starts);
}

// For 10 quads this makes 40 vertices and 60 indices. The vertex bytes are kept, since each build
// rewrites them; the index bytes are dropped after the upload, because the indices depend on
// nothing but the number of quads.
void GuiBase::_makeGraphicsBuffer(std::uint32_t quads) {
    graphics::device::IGraphicsDevice& device = *_renderView->getGraphicsDevice();
    auto vertices =
        device.createVertexBuffer(graphics::buffer::VertexComponentPreset::GetP4N4(),
                                  graphics::BufferUsageType::Stream, quads * kVerticesPerQuad);
    _vertexBytes = std::make_shared<base::container::ByteArray>(vertices->getByteLength());
    auto indices = device.createIndexBuffer(
        graphics::DataType::Uint16, graphics::BufferUsageType::Stream, quads * kIndicesPerQuad);
    auto indexBytes = std::make_shared<base::container::ByteArray>(indices->getByteLength());
    geometry::serialization::PrimitiveData::FillSpriteQuadIndices(*indexBytes, quads);
    indices->upload(indexBytes, 0, quads * kIndicesPerQuad);
    scene::mesh::IMesh& mesh = *_panelShape->getMeshes().front();
    mesh.setIndices(indices);
    mesh.setVertices(vertices);
}

const std::shared_ptr<graphics::texture::ITexture>& GuiBase::getTexture() const {
    // A reference is returned, so the empty result needs an object that outlives the call.
    static const std::shared_ptr<graphics::texture::ITexture> kNone;
    if (!_panelShape || _panelShape->getMeshes().empty()) return kNone;
    const auto& renderables = _panelShape->getMeshes().front()->getRenderables();
    if (renderables.empty() || !renderables.front()->getMaterial()) return kNone;
    // The first renderable is enough, since a build gives the same atlas texture to the renderable
    // of each root.
    return renderables.front()->getMaterial()->getTexture(graphics::texture::TextureLayer::Diffuse);
}

// Placement is worked out from the first root alone and written to all renderables, so the roots
// move together as one panel.
void GuiBase::updateViewTransform() {
    if (_roots.empty() || !_panelShape || _panelShape->getMeshes().empty()) return;
    const float d = _dpScale();
    const Component& first = *_roots.front();
    // The root's box is placed, and a child larger than the box hangs out of it. Placed by its
    // drawn size instead, the box would move by the overhang, off the screen for a text wider
    // than the widest layout.
    const auto [before, after] = first.getOverhang();
    // For a root drawn 120 wide with an overhang of 20 after it, the box that gets placed is 100
    // wide.
    const Vector2f p = _getViewPositionFromOrigin(_viewTransform.position, first.getOrigin(),
                                                  first.getViewSize() - before - after);
    // The anchor is scaled to pixels here, as the position is in _getViewPositionFromOrigin: 10 at
    // a display scale of 2 becomes 20. The view scale is passed on as it is.
    const Vector2f a = _viewTransform.anchor * d;
    const Quaternionf& q = _viewTransform.orientation;
    for (const auto& renderable : _panelShape->getMeshes().front()->getRenderables()) {
        renderable->setParameter(EffectParameterType::PixelTranslationScale,
                                 {p.x, p.y, _viewTransform.scale.x, _viewTransform.scale.y});
        renderable->setParameter(EffectParameterType::PixelAnchor, {a.x, a.y, 1.0F, 1.0F});
        renderable->setParameter(EffectParameterType::PixelRotation, {q.x, q.y, q.z, q.w});
    }
}

Vector2f GuiBase::_getViewPositionFromOrigin(const Vector2f& position, const LayoutInfo& layout,
                                             const Vector2f& size) const {
    if (!_renderView) return {};
    const auto& area = _renderView->getVirtualViewport().getRectangle();
    // The offset is turned into pixels to match the viewport. Position 10 at a display scale of 2
    // is 20, so from the right edge of an area 800 wide that starts at 0 the edge point is 780.
    const Vector2f q = position * _dpScale();
    return {placeOnAxis(static_cast<int>(_viewTransform.origin.horizontal),
                        static_cast<int>(layout.horizontal), static_cast<float>(area.x),
                        static_cast<float>(area.width), q.x, size.x),
            placeOnAxis(static_cast<int>(_viewTransform.origin.vertical),
                        static_cast<int>(layout.vertical), static_cast<float>(area.y),
                        static_cast<float>(area.height), q.y, size.y)};
}

void GuiBase::_updateScreenSize() {
    // Cleared first, so that each early way out leaves a size of zero rather than an old one.
    _viewSize = {0U, 0U};
    // Low starts above high, so the first corner replaces both, and a panel without corners can be
    // told by low still being the larger.
    Vector2f low{kLargest, kLargest};
    Vector2f high{-kLargest, -kLargest};
    if (!_panelShape || _panelShape->getMeshes().empty()) return;
    const scene::mesh::IMesh& mesh = *_panelShape->getMeshes().front();
    // The counts differ when roots were added or removed since the last build; pairing them by
    // index would then be wrong.
    if (static_cast<std::size_t>(mesh.getRenderableCount()) != _roots.size()) {
        common::log2Error(kTag,
                          "cannot calculate gui screen size. [Gui component count != renderable "
                          "count]");
    } else {
        for (std::size_t i = 0; i < _roots.size(); ++i) {
            const auto& renderable = mesh.getRenderables()[i];
            const Vector2f min = _roots[i]->getMinPoint();
            const Vector2f max = _roots[i]->getMaxPoint();
            if (min.x > max.x || min.y > max.y) continue;  // Nothing drawn.
            // All four corners are needed, because after a rotation any of them can be the
            // outermost.
            for (const Vector2f& corner :
                 {min, max, Vector2f{min.x, max.y}, Vector2f{max.x, min.y}}) {
                const Vector2f at = getBilboardGuiPosition(
                    corner, renderable->getParameter(EffectParameterType::PixelRotation),
                    renderable->getParameter(EffectParameterType::PixelTranslationScale),
                    renderable->getParameter(EffectParameterType::PixelAnchor));
                low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            }
        }
    }
    // A panel that draws nothing has no size.
    if (low.x <= high.x && low.y <= high.y) {
        _viewSize = {math::saturatingCast<unsigned int>(std::fabs(high.x - low.x)),
                     math::saturatingCast<unsigned int>(std::fabs(high.y - low.y))};
    }
    // Called even when nothing was drawn; the corner then still holds the largest float on both
    // axes.
    _updateAnchor(low);
}

// Changes the alpha of the renderables that exist now and keeps their colour. The value is not
// stored, and before the panel is built the call does nothing.
void GuiBase::setAlpha(float alpha) {
    if (!_panelShape || _panelShape->getMeshes().empty()) return;
    for (const auto& renderable : _panelShape->getMeshes().front()->getRenderables()) {
        const auto& material = renderable->getMaterial();
        Vector4f color = material->getParameter(graphics::material::MaterialType::DiffuseColor);
        color.w = alpha;
        material->setParameter(graphics::material::MaterialType::DiffuseColor, color);
    }
}

// To be called after changing components or roots. It packs, draws and measures everything again,
// so for a mere move updateViewTransform is enough.
void GuiBase::invalidate() {
    if (!_initialized) return;
    const bool built = common::guardItem("widget", _name, [this] {
        _updateComponent();
        _updateScreenSize();
        updateViewTransform();
        updateSpriteTransform();
    });
    if (!built) _leaveOut();
}

void GuiBase::show() {
    if (_shown || !_layer || !_initialized) return;
    _shown = true;
    _layer->addShape(_shapeKey, _panelShape);
    // Viewport changes are followed while the panel is shown. What a hidden panel missed is made
    // up for by the updateViewTransform below.
    _viewportListener =
        _renderView->subscribe(view::ViewEvent::ViewportChanged, [this] { onResize(); });
    _virtualViewportListener =
        _renderView->subscribe(view::ViewEvent::VirtualViewportChanged, [this] { onResize(); });
    _doShow();
    // A touch while the panel was hidden made its buttons drop their pick listeners.
    for (const auto& root : _roots)
        root->panelShown();
    if (_clickable) _doClickable();
    updateViewTransform();
    if (_engine) _engine->needDrawing();
}

void GuiBase::hide() {
    if (!_shown || !_layer || !_initialized) return;
    // Cleared before the hooks run, so that a hide called from one of them returns at once.
    _shown = false;
    _doHide();
    for (const auto& root : _roots)
        root->panelHidden();
    _layer->removeShape(_shapeKey);
    _viewportListener.reset();
    _virtualViewportListener.reset();
    // _clickable itself stays set, so the next show makes the panel clickable again.
    if (_clickable) _doUnclickable();
    if (_engine) _engine->needDrawing();
}

void GuiBase::setClickable(bool clickable) {
    // The hooks run when a shown panel really changes. For a hidden one the value is just stored,
    // and show acts on it.
    if (_shown && clickable != _clickable) {
        if (clickable) {
            _doClickable();
        } else {
            _doUnclickable();
        }
    }
    _clickable = clickable;
}

void GuiBase::setZOrder(int zOrder) {
    _zOrder = zOrder;
    if (_panelShape) _panelShape->setZOrder(zOrder);
    if (_shown && _layer) {
        // Taken out and put back under the same key, so that the layer receives the shape with its
        // new order.
        _layer->removeShape(_shapeKey);
        _layer->addShape(_shapeKey, _panelShape);
    }
}

void GuiBase::release() {
    if (!_initialized || !_renderView) return;
    // Must come first: hide needs the layer, the roots and the _initialized flag, all of which are
    // dropped below.
    hide();
    for (const auto& root : _roots)
        root->release();
    _roots.clear();
    if (_panelShape) {
        _panelShape->clear();
        _panelShape.reset();
    }
    clear();
    _layer = nullptr;
    _initialized = false;
    // The derived class can still reach the view and engine here, but the shape, the roots and the
    // layer are already gone.
    _doRelease();
    // Without a view initialize returns at once, so a released panel cannot be brought back.
    _renderView = nullptr;
    _engine = nullptr;
}

// The quads do not depend on the viewport, so just the placement is renewed. The hook runs last
// and sees the new placement.
void GuiBase::onResize() {
    updateViewTransform();
    updateSpriteTransform();
    if (_engine) _engine->needDrawing();
    _doOnResize();
}

void GuiBase::addRootComponent(const std::shared_ptr<Component>& root) {
    if (!root) return;
    // The index is the root's place in the list at this moment: the third root gets 2. It is drawn
    // from the next build on.
    root->setIndex(static_cast<int>(_roots.size()));
    _roots.push_back(root);
}

void GuiBase::removeRootComponent(const std::shared_ptr<Component>& root) {
    const auto found = std::ranges::find(_roots, root);
    if (found == _roots.end()) return;
    // Released before it is erased, as a caller may go on holding the component. The mesh is not
    // rebuilt here; that is left to invalidate.
    root->release();
    _roots.erase(found);
}

// Looks at the roots themselves and not at their children. The pointer is not owning and holds as
// long as the panel or someone else keeps the root.
GuiBase::Component* GuiBase::getRootComponent(const std::string& id) const {
    const auto found =
        std::ranges::find_if(_roots, [&](const auto& root) { return root->getId() == id; });
    return found == _roots.end() ? nullptr : found->get();
}

// Searches the roots in list order, each with what lies below it, and returns the first match.
std::shared_ptr<GuiBase::Component> GuiBase::findComponent(const std::string& id) const {
    for (const auto& root : _roots) {
        if (auto found = root->findComponent(id)) return found;
    }
    return nullptr;
}

}  // namespace zarvo::app::api::gui
