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
constexpr std::uint32_t kInitialCapacity = 4096;
constexpr auto kMaxCapacity =
    static_cast<std::uint32_t>(geometry::line::renderable::kMaxRouteElements);
constexpr std::uint32_t kIndexSize = 2;

/// The smallest power of two not below `count`, at most the buffers' limit. The vertex makers may
/// name all 65,536 vertices, with more indices than that; their buffers get exactly that many.
std::uint32_t capacityFor(std::uint32_t count) {
    return std::min(std::bit_ceil(std::max(count, 1u)), std::max(count, kMaxCapacity));
}

void setTexture(graphics::material::IMaterial& material,
                const std::shared_ptr<graphics::texture::ITexture>& texture) {
    constexpr auto kLayer = graphics::texture::TextureLayer::Diffuse;
    material.removeTexture(kLayer);
    if (texture) material.addTexture(kLayer, texture);
}

std::shared_ptr<scene::node::shape::IShape> makeHiddenShape() {
    auto shape = ShapeFactory::CreateShape();
    shape->setVisible(false);
    return shape;
}

/// Lets a drawing's mesh hand its renderable over to be drawn, or not.
void setDrawn(auto& drawing, bool draw) {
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
    for (const auto& segment : data.segments) {
        _lineInfo.addLine(segment.points, static_cast<std::uint8_t>(segment.styleIndex));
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
        const int top = std::min(kMaxRouteLevel, terrain->getOption().maxLevel + kExtraTileLevels);
        for (int level = 0; tiles && level <= top; ++level) {
            _frame.levelResolutions.push_back(tiles->getTileInfoPerLevel(level).resolution);
        }
    }
    _frame.displayScale = _view->getGraphicsDevice()->getInfo().displayScale;
    _frame.project2d = [view](const Vector3d& world) { return view->project2d(world); };

    _lineShape = makeHiddenShape();
    _patternShape = makeHiddenShape();
}

RouteComponents::~RouteComponents() = default;

std::shared_ptr<RouteComponents> RouteComponents::createComponents(
    std::vector<RoutePointsData> segments, std::shared_ptr<style::RouteStyle> style) const {
    return std::make_shared<RouteComponents>(
        _engine, _view, RouteData{getId(), 0, std::move(segments), std::move(style)});
}

void RouteComponents::_doInitialize() {
    if (!_lineInfo.styles) return;
    _lod.build(_lineInfo, kMaxRouteLevel, _frame, _terrain.get());
}

void RouteComponents::_doEnable() {
    // Enabled again after a disable, it keeps its meshes.
    if (!_lines.empty()) return;
    _pattern.mesh = ShapeFactory::CreateMesh();
    _pattern.renderable = ShapeFactory::CreateRenderable();
    _pattern.mesh->addRenderable(_pattern.renderable);
    _patternShape->addMesh(_pattern.mesh);
    _makeBuffers(_pattern, VertexComponentPreset::GetPT());
    if (_patternAtlas) {
        setTexture(*_pattern.renderable->getMaterial(),
                   _patternAtlas->getTexture(*_view->getGraphicsDevice()));
    }
    _addLineDrawing();
}

void RouteComponents::_addLineDrawing() {
    Drawing& drawing = _lines.emplace_back();
    drawing.mesh = ShapeFactory::CreateMesh();
    drawing.renderable = ShapeFactory::CreateRenderable();
    drawing.mesh->addRenderable(drawing.renderable);
    _lineShape->addMesh(drawing.mesh);
    _makeBuffers(drawing, VertexComponentPreset::GetDFVertex());
    if (!_lineInfo.styles) return;

    const auto& palette = *_lineInfo.styles;
    const Vector2f texel = palette.getPixelUv();
    drawing.renderable->setParameter(graphics::effect::EffectParameterType::PaletteInfo,
                                     {texel.x, texel.y, 0, 1});
    setTexture(*drawing.renderable->getMaterial(),
               _lineInfo.styles->getTexture(*_view->getGraphicsDevice()));
}

void RouteComponents::_makeBuffers(
    Drawing& drawing, const std::shared_ptr<const graphics::buffer::VertexComponent>& layout) {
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
    drawing.renderable->setIndexLength(0);
}

void RouteComponents::_doRelease() {
    _lines.clear();
    _pattern = {};
    _lod.clear();
}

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

void RouteComponents::update() {
    if (!isEnable() || _lines.empty()) return;
    bool visible = !_lod.isEmpty();
    if (visible) {
        _readFrame();
        const auto& level = _lod.getLodData(_frame.level);
        visible = _collector.collect(level, _lineInfo, _frame) &&
                  _tesselator.tesselate(_frame.cameraPosition, _collector.getCollectedData(),
                                        _collector.getCollectedDataCount());
    }
    if (visible) {
        const auto& lines = _tesselator.getTesselatedPoints();
        const auto count = static_cast<int>(_tesselator.getInfoCount());
        _lineMaker.makeVertices(lines, count);
        _patternMaker.makeVertices(lines, count, 0, _frame, _tesselator.getOrigin());
        visible = _lineMaker.getIndexCount() > 0;
    }
    _lineShape->setVisible(visible);
    if (!visible) {
        _patternShape->setVisible(false);
        return;
    }

    // The vertices are relative to the camera's ground point, where floats keep their precision.
    const Vector3d origin = _tesselator.getOrigin();
    _drawLines(origin);
    _drawPatterns(origin);
}

void RouteComponents::_drawLines(const Vector3d& origin) {
    constexpr auto kDFVertexSize = sizeof(geometry::buffer::DFVertexT<float>);
    const auto& pieces = _lineMaker.getPieces();
    while (_lines.size() < pieces.size()) {
        _addLineDrawing();
    }
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        Drawing& drawing = _lines[i];
        setDrawn(drawing, i < pieces.size());
        if (i >= pieces.size()) continue;
        const auto& piece = pieces[i];
        _prepare(drawing, piece.vertexCount, piece.indexCount, kDFVertexSize);
        _lineMaker.fillVertices(piece, *drawing.vertexBytes, *drawing.indexBytes);
        _upload(drawing, piece.vertexCount, piece.indexCount);
    }
    _lineShape->setPosition(origin);
    _lineShape->updateTransform();
}

void RouteComponents::_drawPatterns(const Vector3d& origin) {
    const bool patterned = _patternMaker.getIndexCount() > 0;
    _patternShape->setVisible(patterned);
    if (!patterned) return;
    constexpr auto kPTVertexSize = sizeof(geometry::buffer::P3T2VertexT<float>);
    _prepare(_pattern, _patternMaker.getVertexCount(), _patternMaker.getIndexCount(),
             kPTVertexSize);
    _patternMaker.fillVertices(*_pattern.vertexBytes, *_pattern.indexBytes);
    _upload(_pattern, _patternMaker.getVertexCount(), _patternMaker.getIndexCount());
    _patternShape->setPosition(origin);
    _patternShape->updateTransform();
}

void RouteComponents::_prepare(Drawing& drawing, std::uint32_t vertexCount,
                               std::uint32_t indexCount, std::uint32_t vertexSize) {
    auto* device = _view->getGraphicsDevice();
    if (drawing.vertices->getCount() < vertexCount) {
        const std::uint32_t capacity = capacityFor(vertexCount);
        drawing.vertices = device->createVertexBuffer(drawing.vertices->getVertexComponent(),
                                                      graphics::BufferUsageType::Stream, capacity);
        drawing.mesh->setVertices(drawing.vertices);
    }
    if (drawing.indices->getCount() < indexCount) {
        drawing.indices = device->createIndexBuffer(
            graphics::DataType::Uint16, graphics::BufferUsageType::Stream, capacityFor(indexCount));
        drawing.mesh->setIndices(drawing.indices);
    }
    // The staging bytes grow with the buffers and are only ever rewound.
    const std::uint32_t vertexBytes = drawing.vertices->getCount() * vertexSize;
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
    const std::uint32_t vertices = std::min(drawing.vertices->getCount(), vertexCount);
    const std::uint32_t indices = std::min(drawing.indices->getCount(), indexCount);
    drawing.vertexBytes->setPosition(0);
    drawing.indexBytes->setPosition(0);
    drawing.vertices->upload(drawing.vertexBytes, 0, vertices);
    drawing.indices->upload(drawing.indexBytes, 0, indices);
    drawing.renderable->setIndexLength(indices);
}

}  // namespace zarvo::app::api::route::component
