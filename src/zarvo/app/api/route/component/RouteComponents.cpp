/*
 * Turns a route's segments into line and pattern meshes that follow the camera. Initialising
 * builds simplified copies by level, and enabling creates the first mesh of each kind. After that,
 * `update` reads the camera, collects and tessellates the part to draw, lets two vertex makers cut
 * the result into pieces, and uploads each piece to a mesh of its own. Meshes, buffers and staging
 * bytes are kept from frame to frame and grow on demand.
 */
#include "zarvo/app/api/route/component/RouteComponents.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/route/style/RouteStyle.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/line/renderable/RouteVertexLimits.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/IViewport.h"

namespace zarvo::app::api::route::component {
namespace {

using graphics::buffer::VertexComponentPreset;
using scene::factory::ShapeFactory;

/// The route is simplified for the levels up to this one; closer levels draw its finest copy.
constexpr int kMaxRouteLevel = 18;
/// The tile system keeps this many levels past its terrain's deepest.
constexpr int kExtraTileLevels = 2;
// Counted in vertices or indices, not in bytes.
constexpr std::uint32_t kInitialCapacity = 4096;
constexpr auto kMaxCapacity =
    static_cast<std::uint32_t>(geometry::line::renderable::kMaxRouteElements);
// Must match the Uint16 type the index buffers are created with.
constexpr std::uint32_t kIndexSize = 2;

/// The smallest power of two not below `count`, at most the buffers' limit. The vertex makers may
/// name all 65,536 vertices, with more indices than that; their buffers get exactly that many.
std::uint32_t capacityFor(std::uint32_t count) {
    // A count of 0 is treated as 1, and 5,000 rounds up to 8,192 if the limit allows. For a count
    // above the limit the second argument is the count itself, so the result is never too small
    // for the request.
    return std::min(std::bit_ceil(std::max(count, 1u)), std::max(count, kMaxCapacity));
}

void setTexture(graphics::material::IMaterial& material,
                const std::shared_ptr<graphics::texture::ITexture>& texture) {
    constexpr auto kLayer = graphics::texture::TextureLayer::Diffuse;
    // Removed first, so that a null texture leaves the layer empty instead of keeping the previous
    // one.
    material.removeTexture(kLayer);
    if (texture) material.addTexture(kLayer, texture);
}

// Stays hidden until `update` has geometry for it.
std::shared_ptr<scene::node::shape::IShape> makeHiddenShape() {
    auto shape = ShapeFactory::CreateShape();
    shape->setVisible(false);
    return shape;
}

/// Lets a drawing's mesh hand its renderable over to be drawn, or not.
void setDrawn(auto& drawing, bool draw) {
    // Acts only on a change, so a drawing in steady use doesn't add its renderable to the mesh
    // again in each frame.
    if (std::exchange(drawing.drawn, draw) == draw) return;
    if (draw) {
        drawing.mesh->addRenderable(drawing.renderable);
    } else {
        drawing.mesh->setRenderables({});
    }
}

}  // namespace

RouteComponents::RouteComponents(IAppEngine* engine, view::IRenderView* view, const RouteData& data)
    : ApiObjectBase(engine, view, data.id), _style(data.style), _lineInfo(data.id) {
    // The order of the segments is kept, and each carries its own style index.
    for (const auto& segment : data.segments) {
        _lineInfo.addLine(segment.points, segment.styleIndex);
    }
    // Taken at once: the style may be removed while the route goes on drawing with it.
    if (_style) {
        _lineInfo.styles = _style->getPaletteStyles();
        _patternAtlas = _style->getPatternStyles();
    }

    // The background build reads the levels from here rather than from the view.
    const auto& terrain = _view->getSceneManager()->getTerrain();
    _terrain = terrain;
    if (terrain) {
        const auto tiles = terrain->getTileSystem();
        // A terrain with a deepest level of 14 gives levels 0 to 16, and one with 20 stops at 18.
        // Each level's resolution lands at the index equal to that level; without a terrain or
        // tile system the list stays empty.
        const int top = std::min(kMaxRouteLevel, terrain->getOption().maxLevel + kExtraTileLevels);
        for (int level = 0; tiles && level <= top; ++level) {
            _frame.levelResolutions.push_back(tiles->getTileInfoPerLevel(level).resolution);
        }
    }
    _frame.displayScale = _view->getGraphicsDevice()->getInfo().displayScale;
    // Holds the bare view pointer, so the view must outlive these components.
    _frame.project2d = [view](const Vector3d& world) { return view->project2d(world); };

    _line.shape = makeHiddenShape();
    _pattern.shape = makeHiddenShape();
}

RouteComponents::~RouteComponents() = default;

// Makes a sibling with the same id, engine and view, and leaves this one untouched so that it can
// go on drawing. The result isn't initialised yet; that is left to the caller. The 0 is a z-order,
// which the components don't read, since the route sets it on the shapes.
std::shared_ptr<RouteComponents> RouteComponents::createComponents(
    std::vector<RoutePointsData> segments, std::shared_ptr<style::RouteStyle> style) const {
    return std::make_shared<RouteComponents>(
        _engine, _view, RouteData{getId(), 0, std::move(segments), std::move(style)});
}

void RouteComponents::_doInitialize() {
    // Without styles no levels are built, and `update` then keeps both shapes hidden.
    if (!_lineInfo.styles) return;
    _lod.build(_lineInfo, kMaxRouteLevel, _frame, _terrain.get());
}

void RouteComponents::_doEnable() {
    // Enabled again after a disable, it keeps its meshes.
    if (!_line.meshes.empty()) return;
    // The first drawing of each kind is made here; `_draw` calls the same two methods when a frame
    // needs more.
    _addLineDrawing();
    _addPatternDrawing();
}

void RouteComponents::_addLineDrawing() {
    const Drawing& drawing = _addDrawing(_line, VertexComponentPreset::GetDFVertex());
    if (!_lineInfo.styles) return;
    const Vector2f texel = _lineInfo.styles->getPixelUv();
    // Set on each renderable, as every extra mesh brings a new one with its own parameters and
    // material.
    drawing.renderable->setParameter(graphics::effect::EffectParameterType::PaletteInfo,
                                     {texel.x, texel.y, 0, 1});
    setTexture(*drawing.renderable->getMaterial(),
               _lineInfo.styles->getTexture(*_view->getGraphicsDevice()));
}

void RouteComponents::_addPatternDrawing() {
    const Drawing& drawing = _addDrawing(_pattern, VertexComponentPreset::GetPT());
    if (!_patternAtlas) return;
    setTexture(*drawing.renderable->getMaterial(),
               _patternAtlas->getTexture(*_view->getGraphicsDevice()));
}

// Appends a mesh with one renderable, its vertex and index buffers, and staging bytes of the same
// lengths. The mesh joins the kind's shared shape, so all pieces move and hide together.
RouteComponents::Drawing& RouteComponents::_addDrawing(
    Drawings& drawings, const std::shared_ptr<const graphics::buffer::VertexComponent>& layout) {
    Drawing& drawing = drawings.meshes.emplace_back();
    drawing.mesh = ShapeFactory::CreateMesh();
    drawing.renderable = ShapeFactory::CreateRenderable();
    drawing.mesh->addRenderable(drawing.renderable);
    drawings.shape->addMesh(drawing.mesh);

    auto* device = _view->getGraphicsDevice();
    drawing.vertices =
        device->createVertexBuffer(layout, graphics::BufferUsageType::Stream, kInitialCapacity);
    drawing.indices = device->createIndexBuffer(
        graphics::DataType::Uint16, graphics::BufferUsageType::Stream, kInitialCapacity);
    drawing.vertexBytes =
        std::make_shared<base::container::ByteArray>(drawing.vertices->getByteLength());
    drawing.indexBytes =
        std::make_shared<base::container::ByteArray>(drawing.indices->getByteLength());
    drawing.mesh->setVertices(drawing.vertices);
    drawing.mesh->setIndices(drawing.indices);
    // The new buffers hold no geometry yet, so nothing may be drawn from them until `_upload` sets
    // the real length.
    drawing.renderable->setIndexLength(0);
    return drawing;
}

void RouteComponents::_doRelease() {
    // With no line meshes left, `update` returns at once.
    _line.meshes.clear();
    _pattern.meshes.clear();
    _lod.clear();
}

// Refreshes only what changes with the camera; resolutions, display scale and projection stay as
// the constructor set them.
void RouteComponents::_readFrame() {
    const auto& scene = *_view->getSceneManager();
    const auto& camera = *scene.getCamera();
    const auto tiles = scene.getTerrain()->getTileSystem();
    // The palettes hold a look for each level up to the styles' highest, and none beyond.
    _frame.level = std::clamp(tiles->getCurrentLevel(), 0, _engine->getAppInfo().maxStyleLevel);
    _frame.distancePerPixel = _view->getDistancePerPixel();
    _frame.frustum = camera.getFrustum();
    _frame.cameraPosition = camera.getAbsolutePosition();
    _frame.viewport = _view->getViewport().getRectangle();
}

// Rebuilds the visible part for the current camera. The shapes are hidden when there are no
// levels, nothing is collected or tessellation yields nothing, so that geometry from an earlier
// frame doesn't linger.
void RouteComponents::update() {
    if (!isEnable() || _line.meshes.empty()) return;
    bool visible = !_lod.isEmpty();
    if (visible) {
        _readFrame();
        const auto& level = _lod.getLodData(_frame.level);
        // The order matters: the tessellator reads what the collector has just gathered, and is
        // skipped when that is nothing.
        visible = _collector.collect(level, _lineInfo, _frame) &&
                  _tesselator.tesselate(_frame.cameraPosition, _collector.getCollectedData(),
                                        _collector.getCollectedDataCount());
    }
    if (!visible) {
        _line.shape->setVisible(false);
        _pattern.shape->setVisible(false);
        return;
    }

    const auto& lines = _tesselator.getTesselatedPoints();
    const auto count = static_cast<int>(_tesselator.getInfoCount());
    // Both makers work from the same tessellated points, which keeps the patterns on the line.
    _lineMaker.makeVertices(lines, count);
    _patternMaker.makeVertices(lines, count, 0, _frame, _tesselator.getOrigin());
    // The vertices are relative to the camera's ground point, where floats keep their precision.
    const Vector3d origin = _tesselator.getOrigin();
    // The vertex size must be that of the layout the add method passes to `_addDrawing`, because
    // the staging bytes are sized with it.
    _draw(_line, _lineMaker, &RouteComponents::_addLineDrawing,
          sizeof(geometry::buffer::DFVertexT<float>), origin);
    // Patterns lie on the line and are drawn only with it.
    if (_lineMaker.getPieces().empty()) {
        _pattern.shape->setVisible(false);
        return;
    }
    _draw(_pattern, _patternMaker, &RouteComponents::_addPatternDrawing,
          sizeof(geometry::buffer::P3T2VertexT<float>), origin);
}

// Gives piece i to drawing i, adding drawings when there are too few. Surplus ones are kept but
// detached: with three drawings and one piece, the second and third draw nothing, yet their
// buffers are there for a later frame. `addDrawing` is passed in because lines and patterns differ
// in layout, texture and parameters.
template <class Maker>
void RouteComponents::_draw(Drawings& drawings, const Maker& maker,
                            void (RouteComponents::*addDrawing)(), std::uint32_t vertexSize,
                            const Vector3d& origin) {
    const auto& pieces = maker.getPieces();
    drawings.shape->setVisible(!pieces.empty());
    if (pieces.empty()) return;
    // Each call appends one drawing to this same set, which is what ends the loop.
    while (drawings.meshes.size() < pieces.size()) {
        (this->*addDrawing)();
    }
    for (std::size_t i = 0; i < drawings.meshes.size(); ++i) {
        Drawing& drawing = drawings.meshes[i];
        setDrawn(drawing, i < pieces.size());
        if (i >= pieces.size()) continue;
        const auto& piece = pieces[i];
        // This order is fixed: make room and rewind, write the piece, then upload it.
        _prepare(drawing, piece.vertexCount, piece.indexCount, vertexSize);
        maker.fillVertices(piece, *drawing.vertexBytes, *drawing.indexBytes);
        _upload(drawing, piece.vertexCount, piece.indexCount);
    }
    // Puts the relative vertices back in the world: an origin x of 1,000,000 and a vertex x of
    // 12.5 meet at 1,000,012.5.
    drawings.shape->setPosition(origin);
    drawings.shape->updateTransform();
}

// Makes room for one piece. Buffers that are large enough are reused; a larger one starts empty,
// which is fine because the whole piece is written afterwards.
void RouteComponents::_prepare(Drawing& drawing, std::uint32_t vertexCount,
                               std::uint32_t indexCount, std::uint32_t vertexSize) {
    auto* device = _view->getGraphicsDevice();
    if (drawing.vertices->getCount() < vertexCount) {
        const std::uint32_t capacity = capacityFor(vertexCount);
        drawing.vertices = device->createVertexBuffer(drawing.vertices->getVertexComponent(),
                                                      graphics::BufferUsageType::Stream, capacity);
        // The mesh has its own reference and would otherwise go on using the smaller buffer.
        drawing.mesh->setVertices(drawing.vertices);
    }
    if (drawing.indices->getCount() < indexCount) {
        drawing.indices = device->createIndexBuffer(
            graphics::DataType::Uint16, graphics::BufferUsageType::Stream, capacityFor(indexCount));
        drawing.mesh->setIndices(drawing.indices);
    }
    // The staging bytes grow with the buffers and are only ever rewound.
    const std::uint32_t vertexBytes = drawing.vertices->getCount() * vertexSize;
    // Sized for the whole buffer rather than the piece, so a later piece that fits the buffer fits
    // here too. For indices, a buffer of 4,096 needs 8,192 bytes.
    if (drawing.vertexBytes->getCapacity() < vertexBytes) {
        drawing.vertexBytes = std::make_shared<base::container::ByteArray>(vertexBytes);
    }
    const std::uint32_t indexBytes = drawing.indices->getCount() * kIndexSize;
    if (drawing.indexBytes->getCapacity() < indexBytes) {
        drawing.indexBytes = std::make_shared<base::container::ByteArray>(indexBytes);
    }
    drawing.vertexBytes->reset();
    drawing.indexBytes->reset();
}

void RouteComponents::_upload(Drawing& drawing, std::uint32_t vertexCount,
                              std::uint32_t indexCount) {
    // Never uploads more elements than the buffer holds.
    const std::uint32_t vertices = std::min(drawing.vertices->getCount(), vertexCount);
    const std::uint32_t indices = std::min(drawing.indices->getCount(), indexCount);
    // Filling wrote through these arrays, so they go back to the start for the upload.
    drawing.vertexBytes->setPosition(0);
    drawing.indexBytes->setPosition(0);
    drawing.vertices->upload(drawing.vertexBytes, 0, vertices);
    drawing.indices->upload(drawing.indexBytes, 0, indices);
    // A reused buffer may still hold older indices past this piece's end: with 300 now and 900 in
    // the frame before, only the first 300 may be drawn.
    drawing.renderable->setIndexLength(indices);
}

}  // namespace zarvo::app::api::route::component
