#include "zarvo/app/api/route/component/RouteComponents.h"

#include <algorithm>
#include <bit>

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

std::shared_ptr<scene::node::shape::IShape> makeShape(std::shared_ptr<scene::mesh::IMesh>& mesh) {
    auto shape = ShapeFactory::CreateShape();
    mesh = ShapeFactory::CreateMesh();
    mesh->addRenderable(ShapeFactory::CreateRenderable());
    shape->addMesh(mesh);
    shape->setVisible(false);
    return shape;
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

    _line.shape = makeShape(_line.mesh);
    _pattern.shape = makeShape(_pattern.mesh);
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
    auto* device = _view->getGraphicsDevice();
    auto makeBuffers = [&](Drawing& drawing, const VertexComponentPreset::Layout& layout) {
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
    };
    makeBuffers(_line, VertexComponentPreset::GetDFVertex());
    makeBuffers(_pattern, VertexComponentPreset::GetPT());

    const auto& lineRenderable = _line.mesh->getRenderables().front();
    const auto& patternRenderable = _pattern.mesh->getRenderables().front();
    lineRenderable->setIndexLength(0);
    patternRenderable->setIndexLength(0);
    if (!_lineInfo.styles) return;
    const auto& palette = *_lineInfo.styles;
    const Vector2f texel = palette.getPixelUv();
    lineRenderable->setParameter(graphics::effect::EffectParameterType::PaletteInfo,
                                 {texel.x, texel.y, 0, 1});
    setTexture(*lineRenderable->getMaterial(), _lineInfo.styles->getTexture(*device));
    if (_patternAtlas) {
        setTexture(*patternRenderable->getMaterial(), _patternAtlas->getTexture(*device));
    }
}

void RouteComponents::_doRelease() {
    _line = {};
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
    if (!isEnable() || !_line.vertices) return;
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
    _line.shape->setVisible(visible);
    if (!visible) {
        _pattern.shape->setVisible(false);
        return;
    }

    // The vertices are relative to the camera's ground point, where floats keep their precision.
    const Vector3d origin = _tesselator.getOrigin();
    constexpr auto kDFVertexSize = sizeof(geometry::buffer::DFVertexT<float>);
    _prepare(_line, _lineMaker.getVertexCount(), _lineMaker.getIndexCount(), kDFVertexSize);
    _lineMaker.fillVertices(*_line.vertexBytes, *_line.indexBytes);
    _upload(_line, _lineMaker.getVertexCount(), _lineMaker.getIndexCount());
    _line.shape->setPosition(origin);
    _line.shape->updateTransform();

    const bool patterned = _patternMaker.getIndexCount() > 0;
    _pattern.shape->setVisible(patterned);
    if (!patterned) return;
    constexpr auto kPTVertexSize = sizeof(geometry::buffer::P3T2VertexT<float>);
    _prepare(_pattern, _patternMaker.getVertexCount(), _patternMaker.getIndexCount(),
             kPTVertexSize);
    _patternMaker.fillVertices(*_pattern.vertexBytes, *_pattern.indexBytes);
    _upload(_pattern, _patternMaker.getVertexCount(), _patternMaker.getIndexCount());
    _pattern.shape->setPosition(origin);
    _pattern.shape->updateTransform();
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
    drawing.mesh->getRenderables().front()->setIndexLength(indices);
}

}  // namespace zarvo::app::api::route::component
