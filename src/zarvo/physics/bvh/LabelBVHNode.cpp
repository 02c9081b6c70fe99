#include "zarvo/physics/bvh/LabelBVHNode.h"

#include <algorithm>

#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/physics/bound/LabelBound.h"
#include "zarvo/physics/chunk/ILabelChunk.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::physics::bvh {

namespace {

constexpr int kViewportMargin = 50;

void divide(const Box2f& area, const Vector2f& minSize, std::vector<Box2f>& cells) {
    const Vector2f half = (area.max - area.min) * 0.5f;
    const bool wide = half.x > minSize.x;
    const bool tall = half.y > minSize.y;
    if (!wide && !tall) {
        cells.push_back(area);
        return;
    }

    Box2f first = area;
    Box2f second = area;
    if (wide && (!tall || half.x > LabelBVHNode::_MinAspectRatio * half.y)) {
        first.max.x = second.min.x = area.min.x + half.x;
    } else {
        first.max.y = second.min.y = area.min.y + half.y;
    }
    divide(first, minSize, cells);
    divide(second, minSize, cells);
}

/// Touching an edge is not enough.
bool reachesInto(const Rayd& ray, const Box2f& area) {
    return ray.pickMin < ToVector2(area.max) && ToVector2(area.min) < ray.pickMax;
}

}  // namespace

LabelBVHNode::LabelBVHNode(const view::IRenderView* view,
                           const std::vector<std::string>& pickableLayers)
    : BoundingVolumeHierachyBase(std::make_shared<bound::AxisAlignedBoundingBox>()),
      _view(view),
      _pickableLayers(pickableLayers) {}

void LabelBVHNode::build() {
    const auto viewport = _view->getViewport().getLocalMarginedViewport(kViewportMargin);
    const Vector2f corner(viewport.x, viewport.y);
    const Box2f screen(corner, corner + Vector2f(viewport.width, viewport.height));
    getBound()->fromExtremes({ToVector2(screen.min), -1.0}, {ToVector2(screen.max), 1.0});

    std::vector<Box2f> areas;
    divide(screen,
           Vector2f(_MinWidth, _MinHeight) * _view->getGraphicsDevice()->getInfo().displayScale,
           areas);
    _cells.resize(areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        _cells[i].area = areas[i];
    }
}

bool LabelBVHNode::registChunk(const std::shared_ptr<chunk::ILabelChunk>& chunk,
                               const std::vector<std::string>& competitors,
                               const std::string& layer) {
    const Box2f& box = chunk->getLabelBound().getBox();
    const Box2f reach = Box2f(box).expand(chunk->getCompetitionBound().getBox());

    bool onScreen = false;
    for (const Cell& cell : _cells) {
        if (!cell.area.intersect(box)) continue;
        if (cell.blocks(*chunk, reach, competitors)) return false;
        onScreen = true;
    }
    if (!onScreen) return false;

    const geometry::label::ILabel* label = chunk->getLabel();
    const std::string* name = &*_layerNames.insert(layer).first;
    for (Cell& cell : _cells) {
        if (!cell.area.intersect(box)) continue;
        cell.entries.push_back({chunk, label ? label->weak_from_this().lock() : nullptr, name});
        cell.reaches.push_back(reach);
    }
    return true;
}

void LabelBVHNode::removeLastRegisteredChunk(const std::shared_ptr<chunk::ILabelChunk>& chunk,
                                             const std::string& layer) {
    const auto name = _layerNames.find(layer);
    if (name == _layerNames.end()) return;

    for (Cell& cell : _cells) {
        const auto last =
            std::ranges::find(cell.entries.rbegin(), cell.entries.rend(), &*name, &Entry::layer);
        if (last == cell.entries.rend() || last->chunk != chunk) continue;

        const auto index = cell.entries.rend() - last - 1;
        cell.entries.erase(cell.entries.begin() + index);
        cell.reaches.erase(cell.reaches.begin() + index);
    }
}

void LabelBVHNode::reset() {
    for (Cell& cell : _cells) {
        cell.entries.clear();
        cell.reaches.clear();
    }
}

bool LabelBVHNode::intersectRay(pick::Collision& collision, const Rayd& ray) const {
    for (const Cell& cell : _cells) {
        const Entry* entry =
            reachesInto(ray, cell.area) ? cell.pick(ray, _pickableLayers) : nullptr;
        if (!entry) continue;

        const geometry::label::ILabel& label = *entry->chunk->getLabel();
        collision.chunk = entry->chunk;
        collision.pixelOffset = label.getPixelOffset();
        collision.position = label.getPosition3d();
        collision.distance = ray.origin.distance(collision.position);
        collision.id = label.getData().id;
        collision.type = label.getData().idType;
        collision.groupId = label.getPolicy() ? label.getPolicy()->getName() : *entry->layer;
        return true;
    }
    return false;
}

bool LabelBVHNode::Cell::blocks(const chunk::ILabelChunk& chunk, const Box2f& reach,
                                const std::vector<std::string>& competitors) const {
    if (competitors.empty()) return false;

    for (std::size_t i = 0; i < reaches.size(); ++i) {
        if (!reaches[i].intersect(reach)) continue;

        const Entry& placed = entries[i];
        if (placed.chunk->getLabel() != chunk.getLabel() && chunk.compete(*placed.chunk) &&
            std::ranges::find(competitors, *placed.layer) != competitors.end()) {
            return true;
        }
    }
    return false;
}

const LabelBVHNode::Entry* LabelBVHNode::Cell::pick(const Rayd& ray,
                                                    const std::vector<std::string>& layers) const {
    for (const std::string& layer : layers) {
        for (const Entry& entry : entries) {
            if (*entry.layer != layer) continue;
            const geometry::label::ILabel* label = entry.chunk->getLabel();
            if (label && label->getClickable() && entry.chunk->pick(ray)) return &entry;
        }
    }
    return nullptr;
}

}  // namespace zarvo::physics::bvh
