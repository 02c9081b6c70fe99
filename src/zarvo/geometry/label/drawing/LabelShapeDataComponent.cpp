#include "zarvo/geometry/label/drawing/LabelShapeDataComponent.h"

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/IText.h"
#include "zarvo/geometry/label/LabelVertexData.h"
#include "zarvo/geometry/label/decoration/IDecoration.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/factory/PhysicsFactory.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::label {
namespace {

using scene::factory::ShapeFactory;

constexpr std::uint32_t kVerticesPerQuad = 4;
constexpr std::uint32_t kIndicesPerQuad = 6;

/// `image` must outlive the item.
AtlasItem itemOf(const std::shared_ptr<image::ImageData>& image) {
    if (!image) return {};
    return {.images = {&image, 1}, .size = image->getSize()};
}

void setTexture(graphics::material::IMaterial& material,
                const std::shared_ptr<graphics::texture::ITexture>& texture) {
    constexpr auto kLayer = graphics::texture::TextureLayer::Diffuse;
    if (material.getTexture(kLayer) == texture) return;
    material.removeTexture(kLayer);
    material.addTexture(kLayer, texture);
}

}  // namespace

LabelShapeDataComponent::LabelShapeDataComponent(
    view::IRenderView& view, std::shared_ptr<LabelAtlasSet> atlases,
    const std::shared_ptr<physics::bvh::IBoundingVolumeHierachy>& labelHierarchy,
    const std::shared_ptr<graphics::buffer::IIndexBuffer>& indexBuffer, std::uint32_t maxCount)
    : _view(view),
      _atlases(std::move(atlases)),
      _shape(ShapeFactory::CreateShape()),
      _mesh(ShapeFactory::CreateMesh()),
      _vertexBuffer(view.getGraphicsDevice()->createVertexBuffer(
          graphics::buffer::VertexComponentPreset::GetP4Cb4(), graphics::BufferUsageType::Stream,
          maxCount * kVerticesPerQuad)),
      _vertices(std::make_shared<base::container::ByteArray>(_vertexBuffer->getByteLength())) {
    const auto picking =
        physics::factory::PhysicsFactory::CreatePixelModel(physics::BoundType::AxisAlignedBox);
    picking->setRoot(labelHierarchy);

    _shape->addMesh(_mesh);
    _mesh->setIndices(indexBuffer);
    _mesh->setVertices(_vertexBuffer);
    _mesh->setPhysicsModel(picking);
}

void LabelShapeDataComponent::reset() {
    _vertices->reset();
    _runs.clear();
}

template <class Part>
bool LabelShapeDataComponent::_add(const Part& part, AtlasItem item, const auto&... extra) {
    const std::uint32_t room = _vertices->getCapacity() - _vertices->getLength();
    if (item.images.empty() || part.getCount() > room / sizeof(LabelQuad)) return false;

    item.draw = [&part](auto& target, const auto& position) { part.draw(target, position); };
    const auto slot = _atlases->place(item);
    if (!slot) return false;

    const std::uint32_t quads =
        part.fillVertices(*_vertices, slot->position, LabelAtlas::kTexelSize, extra...);
    if (quads == 0) return true;
    if (_runs.empty() || _runs.back().atlas != slot->atlas) _runs.push_back({slot->atlas});
    _runs.back().quadCount += quads;
    return true;
}

void LabelShapeDataComponent::makeIcon(const IIcon& icon) {
    if (!_add(icon, itemOf(icon.getImage()))) return;
    for (const auto& badge : icon.getDecorations()) {
        _add(*badge, itemOf(badge->getImage()), icon);
    }
}

void LabelShapeDataComponent::makeText(const IText& text) {
    AtlasItem item{.images = text.getImages(), .size = text.getSize()};
    // A single line looks the same in every layout.
    if (item.images.size() > 1) item.layout = text.getLayout();
    _add(text, std::move(item));
}

void LabelShapeDataComponent::extractVisibleShape(scene::traverser::IShapeCollector& collector) {
    if (_atlases->needsAnotherFrame()) _view.needDrawingAtNextFrame();
    if (_runs.empty()) return;

    _shape->setPosition({_view.getSceneManager()->getCamera()->getAbsolutePosition().xy(), 0.0});
    _shape->updateTransform();
    _vertexBuffer->upload(_vertices, 0, _vertices->getLength() / sizeof(LabelVertexData));

    std::uint32_t firstQuad = 0;
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        const auto& renderable = _renderable(i);
        setTexture(*renderable->getMaterial(), _runs[i].atlas->getTexture());
        renderable->setIndexOffset(firstQuad * kIndicesPerQuad);
        renderable->setIndexLength(_runs[i].quadCount * kIndicesPerQuad);
        collector.addRenderable(renderable);
        firstQuad += _runs[i].quadCount;
    }
    collector.addShapes(_shape);
}

const std::shared_ptr<graphics::renderable::IRenderable>& LabelShapeDataComponent::_renderable(
    std::size_t index) {
    if (index == _mesh->getRenderables().size()) {
        _mesh->addRenderable(ShapeFactory::CreateRenderable());
    }
    return _mesh->getRenderables()[index];
}

void LabelShapeDataComponent::release() {
    _runs.clear();
    _atlases.reset();
    _shape.reset();
    _mesh.reset();
    _vertexBuffer.reset();
    _vertices.reset();
}

}  // namespace zarvo::geometry::label
