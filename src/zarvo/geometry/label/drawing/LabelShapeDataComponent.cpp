/*
 * Gathers the quads of one frame's icons, badges and texts, and offers them as one renderable per
 * run of quads that share an atlas. After reset(), makeIcon() and makeText() find each part a
 * place in an atlas, append its quads to a byte buffer and lengthen the last run or start another.
 * extractVisibleShape() then merges runs where overlaps allow it, uploads the buffer and sets up
 * the renderables. Runs hold only counts, so their order must match that of the quads in the
 * buffer. After release() the pointers are null, and no frame may be started.
 */
#include "zarvo/geometry/label/drawing/LabelShapeDataComponent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>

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
    // An item without images makes _add() leave the part out before it asks for a place.
    if (!image) return {};
    return {.images = {&image, 1}, .size = image->getSize()};
}

/// Cells of the screen, in which the quads drawn so far leave the last draw call that reaches
/// each. Two quads that overlap share a cell.
class CoveredCells {
public:
    // Fits the grid around the finite corners, so that one stray corner does not stretch the
    // cells.
    explicit CoveredCells(std::span<const LabelQuad> quads) {
        for (const LabelQuad& quad : quads) {
            for (const LabelVertexData& corner : quad) {
                if (std::isfinite(corner.position.x) && std::isfinite(corner.position.y)) {
                    _min = {std::min(_min.x, corner.position.x),
                            std::min(_min.y, corner.position.y)};
                    _max = {std::max(_max.x, corner.position.x),
                            std::max(_max.y, corner.position.y)};
                }
            }
        }
        // At least one pixel, so that nothing is divided by zero when all corners coincide or none
        // is finite. Corners spread over 3200 pixels give cells 100 wide.
        _cellSize = {std::max((_max.x - _min.x) / kSide, 1.0f),
                     std::max((_max.y - _min.y) / kSide, 1.0f)};
        _lastRun.fill(kNone);
    }

    /// The last draw call that reaches one of the quad's cells, if any.
    [[nodiscard]] std::optional<std::size_t> lastRunUnder(const LabelQuad& quad) const {
        std::size_t last = kNone;
        _forCellsOf(quad, [&](std::size_t cell) {
            // `kNone` is the largest value there is, so it is tested apart; by comparison alone,
            // an empty cell would pass for the latest draw call.
            if (_lastRun[cell] != kNone && (last == kNone || _lastRun[cell] > last)) {
                last = _lastRun[cell];
            }
        });
        if (last == kNone) return std::nullopt;
        return last;
    }

    void cover(const LabelQuad& quad, std::size_t run) {
        _forCellsOf(quad, [&](std::size_t cell) {
            if (_lastRun[cell] == kNone || _lastRun[cell] < run) _lastRun[cell] = run;
        });
    }

private:
    static constexpr int kSide = 32;
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    void _forCellsOf(const LabelQuad& quad, const auto& visit) const {
        Vector2f low = quad[0].position;
        Vector2f high = quad[0].position;
        for (const LabelVertexData& corner : quad) {
            low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
            high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
        }
        // A quad ends before its far edge: quads that only touch share no pixel. A corner that is
        // no number may lie anywhere.
        const auto cellOf = [](float offset, float size, bool end) {
            if (!std::isfinite(offset)) return end ? kSide - 1 : 0;
            // With cells 100 wide, a quad from 100 to 200 takes cell 1 alone, and its neighbour
            // from 200 to 300 starts in cell 2.
            const float cell = end ? std::ceil(offset / size) - 1.0f : std::floor(offset / size);
            return static_cast<int>(std::clamp(cell, 0.0f, kSide - 1.0f));
        };
        const int x0 = cellOf(low.x - _min.x, _cellSize.x, false);
        // A quad without width at 100 starts in cell 1 but would end in cell 0; raising the end
        // keeps it in one cell.
        const int x1 = std::max(x0, cellOf(high.x - _min.x, _cellSize.x, true));
        const int y0 = cellOf(low.y - _min.y, _cellSize.y, false);
        const int y1 = std::max(y0, cellOf(high.y - _min.y, _cellSize.y, true));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                visit(static_cast<std::size_t>(y * kSide + x));
            }
        }
    }

    Vector2f _min = Vector2f::Splat(std::numeric_limits<float>::max());
    Vector2f _max = Vector2f::Splat(std::numeric_limits<float>::lowest());
    Vector2f _cellSize;
    std::array<std::size_t, std::size_t{kSide} * kSide> _lastRun{};
};

void setTexture(graphics::material::IMaterial& material,
                const std::shared_ptr<graphics::texture::ITexture>& texture) {
    constexpr auto kLayer = graphics::texture::TextureLayer::Diffuse;
    // Renderables are reused from frame to frame, and may hold the right texture already.
    if (material.getTexture(kLayer) == texture) return;
    material.removeTexture(kLayer);
    material.addTexture(kLayer, texture);
}

}  // namespace

// The byte buffer is as long as the vertex buffer, which has room for `maxCount` quads, so
// whatever _add() accepts can also be uploaded.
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

// Returns whether the part was placed, which is also true of one that wrote no quads. A part goes
// in whole or not at all.
template <class Part>
bool LabelShapeDataComponent::_add(const Part& part, const ILabel& label, AtlasItem item,
                                   const auto&... extra) {
    const std::uint32_t room = _vertices->getCapacity() - _vertices->getLength();
    // Checked before place(), so that a part that cannot be written takes up no atlas space. A
    // quad is 80 bytes: 200 bytes of room take two quads, and a part of three is left out.
    if (item.images.empty() || part.getCount() > room / sizeof(LabelQuad)) return false;

    // Holding the part by reference is enough: the atlas calls this within place(), if at all, and
    // does not keep it.
    item.draw = [&part](auto& target, const auto& position) { part.draw(target, position); };
    const auto slot = _atlases->place(item, label);
    if (!slot) return false;

    const std::uint32_t quads =
        part.fillVertices(*_vertices, slot->position, LabelAtlas::kTexelSize, extra...);
    // No run is started for it, as that would become an empty draw call.
    if (quads == 0) return true;
    // Quads in atlases A, A, B, A make three runs, of 2, 1 and 1 quads.
    if (_runs.empty() || _runs.back().atlas != slot->atlas) _runs.push_back({slot->atlas});
    _runs.back().quadCount += quads;
    return true;
}

void LabelShapeDataComponent::makeIcon(const IIcon& icon, const ILabel& label) {
    // An image drawn on demand stays drawn while its atlas holds it.
    const auto image = icon.getImage();
    // The local pointer keeps the image alive for the item, which only refers to it. An icon that
    // is left out takes its badges with it, while a badge left out does not stop the next.
    if (!_add(icon, label, itemOf(image))) return;
    for (const auto& badge : icon.getDecorations()) {
        _add(*badge, label, itemOf(badge->getImage()), icon);
    }
}

void LabelShapeDataComponent::makeText(const IText& text, const ILabel& label) {
    // Lines drawn on demand stay drawn while their atlas holds them.
    const auto images = text.getImages();
    AtlasItem item{.images = images, .size = text.getSize()};
    // A single line looks the same in every layout.
    if (item.images.size() > 1) item.layout = text.getLayout();
    _add(text, label, std::move(item));
}

// Reorders the quads so that those of one atlas share draw calls, but keeps a quad from sliding
// under one it was drawn over. From runs A, B, A, the last joins the first if it shares no cell
// with B, and otherwise stays a third draw call.
void LabelShapeDataComponent::_groupByAtlas() {
    std::vector<const LabelAtlas*> atlases;
    for (const Run& run : _runs) {
        if (std::ranges::find(atlases, run.atlas) == atlases.end()) atlases.push_back(run.atlas);
    }
    // As many atlases as runs means that none comes back, so there is nothing to merge.
    if (atlases.size() == _runs.size()) return;

    // A copy, because the buffer is rewritten below in the new order.
    std::vector<LabelQuad> quads(_vertices->getLength() / sizeof(LabelQuad));
    std::memcpy(quads.data(), _vertices->getBegin(), quads.size() * sizeof(LabelQuad));
    CoveredCells cells(quads);

    struct Group {
        const LabelAtlas* atlas;
        std::vector<std::uint32_t> quads;
    };
    std::vector<Group> groups;
    // For each atlas, its groups in drawing order.
    std::vector<std::vector<std::size_t>> groupsOf(atlases.size());

    std::uint32_t quad = 0;
    for (const Run& run : _runs) {
        const std::size_t atlas =
            static_cast<std::size_t>(std::ranges::find(atlases, run.atlas) - atlases.begin());
        for (const std::uint32_t end = quad + run.quadCount; quad < end; ++quad) {
            // After what it may cover: in the same draw call as the last one under it, if that
            // one has its atlas, or else in a later one.
            std::size_t earliest = 0;
            if (const auto under = cells.lastRunUnder(quads[quad])) {
                // Over a quad in group 1 of another atlas, the earliest is group 2; if group 1 has
                // this quad's own atlas, it can join that group, where it is still drawn later.
                earliest = *under + (groups[*under].atlas == run.atlas ? 0 : 1);
            }
            const auto& own = groupsOf[atlas];
            // Groups are numbered as they are made, so `own` is in ascending order, as the binary
            // search needs.
            const auto fitting = std::ranges::lower_bound(own, earliest);
            std::size_t group = 0;
            if (fitting != own.end()) {
                group = *fitting;
            } else {
                group = groups.size();
                groups.push_back({run.atlas, {}});
                groupsOf[atlas].push_back(group);
            }
            groups[group].quads.push_back(quad);
            // Recorded at once, since the next quad, even of the same run, may lie over this one.
            cells.cover(quads[quad], group);
        }
    }

    _vertices->reset();
    _runs.clear();
    for (const Group& group : groups) {
        for (const std::uint32_t index : group.quads) {
            _vertices->write(quads[index]);
        }
        _runs.push_back({group.atlas, static_cast<std::uint32_t>(group.quads.size())});
    }
}

void LabelShapeDataComponent::extractVisibleShape(scene::traverser::IShapeCollector& collector) {
    // Comes before the return for an empty frame: if every part was left out for want of room, the
    // next frame is still needed.
    if (_atlases->needsAnotherFrame()) _view.needDrawingAtNextFrame();
    if (_runs.empty()) return;
    // Has to precede the upload, as it changes both the buffer and the runs.
    _groupByAtlas();

    _shape->setPosition({_view.getSceneManager()->getCamera()->getAbsolutePosition().xy(), 0.0});
    _shape->updateTransform();
    _vertexBuffer->upload(_vertices, 0, _vertices->getLength() / sizeof(LabelVertexData));

    std::uint32_t firstQuad = 0;
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        const auto& renderable = _renderable(i);
        setTexture(*renderable->getMaterial(), _runs[i].atlas->getTexture());
        // Both are counted in indices: runs of 3 and 2 quads start at 0 and 18, with lengths 18
        // and 12.
        renderable->setIndexOffset(firstQuad * kIndicesPerQuad);
        renderable->setIndexLength(_runs[i].quadCount * kIndicesPerQuad);
        collector.addRenderable(renderable);
        firstQuad += _runs[i].quadCount;
    }
    collector.addShapes(_shape);
}

const std::shared_ptr<graphics::renderable::IRenderable>& LabelShapeDataComponent::_renderable(
    std::size_t index) {
    // Adds one at most, which is enough because the caller asks for 0, 1, 2 and so on. Renderables
    // left from a frame with more runs stay in the mesh for later use.
    if (index == _mesh->getRenderables().size()) {
        _mesh->addRenderable(ShapeFactory::CreateRenderable());
    }
    return _mesh->getRenderables()[index];
}

void LabelShapeDataComponent::release() {
    _runs.clear();
    // Gives up only this component's share; the atlases live on while another holds them.
    _atlases.reset();
    _shape.reset();
    _mesh.reset();
    _vertexBuffer.reset();
    _vertices.reset();
}

}  // namespace zarvo::geometry::label
