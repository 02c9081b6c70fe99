/*
 * Decides label by label what fits on the screen: registChunk() tests a chunk against those
 * already filed, so the order of calls is the order of precedence. build() must lay out the cells
 * first, for without cells every chunk is refused; reset() empties them for a new round. In each
 * cell the entries, reaches and spans share one index, and the buckets store that index, so all
 * four have to change together. Picks go through the same cells but read the entries directly,
 * without the buckets.
 */
#include "zarvo/physics/bvh/LabelBVHNode.h"

#include <algorithm>
#include <cmath>

#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/physics/bound/LabelBound.h"
#include "zarvo/physics/chunk/ILabelChunk.h"
#include "zarvo/physics/chunk/IPickLabel.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::physics::bvh {

namespace {

constexpr int kViewportMargin = 50;
/// The side of a cell's buckets, times the display scale: about the size of a short label.
constexpr float kBucketSize = 32.0f;

/// The bucket of `value` along an axis of `count` buckets; values outside go to the border ones.
int bucketOf(float value, float origin, float size, int count) {
    // With a size of 32, an origin of 0 and 3 buckets, 40 falls into bucket 1 and 100 into bucket
    // 2, the last one.
    const float position = (value - origin) / size;
    // Also for NaN, which no box test lets meet anything.
    if (!(position >= 0.0f)) return 0;
    // Compared as a float, since converting one that does not fit into an int is undefined.
    if (position >= static_cast<float>(count - 1)) return count - 1;
    return static_cast<int>(position);
}

// A partial bucket counts as a whole one: a length of 100 at a size of 32 gives 4. There is at
// least one, so the border buckets exist even for an empty area.
int bucketCount(float length, float size) {
    const float count = std::ceil(length / size);
    return count >= 1.0f ? static_cast<int>(count) : 1;
}

// Halves the area until neither half side would exceed its minimum. For 1280 x 800 and a minimum
// of 512 x 256, both sides could be halved; 640 is not over twice 400, so the height goes first.
// The two 1280 x 400 parts are then halved across their width, which leaves four cells of 640 x
// 400.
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

    const float displayScale = _view->getGraphicsDevice()->getInfo().displayScale;
    std::vector<Box2f> areas;
    divide(screen, Vector2f(_MinWidth, _MinHeight) * displayScale, areas);
    // Resizing keeps the entries of the cells that remain, and Cell::divide() files them into the
    // new buckets.
    _cells.resize(areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        _cells[i].divide(areas[i], Vector2f::Splat(kBucketSize * displayScale));
    }
}

bool LabelBVHNode::registChunk(const std::shared_ptr<chunk::ILabelChunk>& chunk,
                               const std::vector<std::string>& competitors,
                               const std::string& layer) {
    // A fresh blocker names a cell that cannot exist, so the first look at a guess is skipped.
    Blocker blocker;
    return registChunk(chunk, competitors, layer, blocker);
}

bool LabelBVHNode::registChunk(const std::shared_ptr<chunk::ILabelChunk>& chunk,
                               const std::vector<std::string>& competitors,
                               const std::string& layer, Blocker& blocker) {
    const Box2f& box = chunk->getLabelBound().getBox();
    const Box2f reach = Box2f(box).expand(chunk->getCompetitionBound().getBox());

    // An entry can only stand in the way if its layer is among the competitors.
    _rivals.clear();
    // From here on layers are compared by the address of their name. A competitor under which
    // nothing was ever filed has no name here and drops out.
    for (const std::string& competitor : competitors) {
        if (const auto name = _layerNames.find(competitor); name != _layerNames.end()) {
            _rivals.push_back(&*name);
        }
    }

    if (blocker.cell < _cells.size()) {
        const Cell& cell = _cells[blocker.cell];
        // The guess may be stale, so it has to pass the full test. The cell must also meet the
        // reach: otherwise two reaches that overlap only beyond the screen would count as a
        // conflict that the search below does not see.
        if (cell.area.intersect(reach) && cell.blocks(*chunk, reach, _rivals, blocker.entry)) {
            return false;
        }
    }

    // A label is on the screen where its bound is, but padding reaches into the cells beside it:
    // a rival there is looked for, and the label is filed there for those that come later.
    bool onScreen = false;
    for (std::uint32_t i = 0; i < _cells.size(); ++i) {
        const Cell& cell = _cells[i];
        if (!cell.area.intersect(reach)) continue;
        if (const auto entry =
                _rivals.empty() ? std::nullopt : cell.blocker(*chunk, reach, _rivals)) {
            blocker = {i, *entry};
            return false;
        }
        onScreen = onScreen || cell.area.intersect(box);
    }
    if (!onScreen) return false;

    const chunk::IPickLabel* label = chunk->getLabel();
    // Elements of an unordered_set keep their address through a rehash, and reset() leaves the
    // names alone, so entries can hold this pointer.
    const std::string* name = &*_layerNames.insert(layer).first;
    // Shares ownership of the label, which keeps the plain pointer in the reach valid for as long
    // as the entry exists.
    const auto owner = label ? label->weak_from_this().lock() : nullptr;
    // Filing waits until every cell has been asked, so a refusal leaves nothing behind in the
    // cells asked earlier.
    for (Cell& cell : _cells) {
        if (cell.area.intersect(reach)) cell.add({chunk, owner, name}, {reach, label, name});
    }
    return true;
}

void LabelBVHNode::removeLastRegisteredChunk(const std::shared_ptr<chunk::ILabelChunk>& chunk,
                                             const std::string& layer) {
    const auto name = _layerNames.find(layer);
    if (name == _layerNames.end()) return;

    // Each cell is asked on its own, since the chunk may be filed in several and be the newest of
    // its layer in only some of them.
    for (Cell& cell : _cells) {
        const auto last =
            std::ranges::find(cell.entries.rbegin(), cell.entries.rend(), &*name, &Entry::layer);
        if (last == cell.entries.rend() || last->chunk != chunk) continue;

        // Turns the reverse position into an index: with 5 entries, the newest has distance 0 from
        // rbegin() and gives 5 - 0 - 1 = 4.
        cell.removeAt(static_cast<std::size_t>(cell.entries.rend() - last - 1));
    }
}

void LabelBVHNode::reset() {
    for (Cell& cell : _cells) {
        cell.clear();
    }
}

bool LabelBVHNode::intersectRay(pick::Collision& collision, const Rayd& ray) const {
    // The first cell with a hit ends the search, so the order of the cells decides when the pick
    // rectangle reaches into several.
    for (const Cell& cell : _cells) {
        const Entry* entry =
            reachesInto(ray, cell.area) ? cell.pick(ray, _pickableLayers) : nullptr;
        if (!entry) continue;

        // Cell::pick() passes over entries without a label, so this pointer is not null.
        const chunk::IPickLabel& label = *entry->chunk->getLabel();
        collision.chunk = entry->chunk;
        collision.pixelOffset = label.getPixelOffset();
        collision.position = label.getPosition3d();
        collision.distance = ray.origin.distance(collision.position);
        collision.id = label.getLabelId();
        collision.type = label.getLabelType();
        const std::string* policy = label.getPolicyName();
        collision.groupId = policy ? *policy : *entry->layer;
        return true;
    }
    return false;
}

void LabelBVHNode::Cell::divide(const Box2f& cellArea, const Vector2f& size) {
    area = cellArea;
    bucketSize = size;
    columns = bucketCount(area.max.x - area.min.x, size.x);
    rows = bucketCount(area.max.y - area.min.y, size.y);
    buckets.assign(static_cast<std::size_t>(columns) * rows, {});
    // _file() appends one span per call, so the old ones must go first for the indices to match
    // the entries again.
    spans.clear();
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        _file(i);
    }
}

void LabelBVHNode::Cell::add(Entry entry, const Reach& reach) {
    entries.push_back(std::move(entry));
    reaches.push_back(reach);
    // Comes last, because _file() reads the reach at this index.
    _file(static_cast<std::uint32_t>(entries.size() - 1));
}

void LabelBVHNode::Cell::removeAt(std::size_t index) {
    // What is taken back is nearly always the newest entry, the last in each of its buckets.
    if (index + 1 == entries.size()) {
        // _file() hands out ascending indices, so the newest is at the back of each bucket in its
        // span and can be popped without a search. The span is a reference into `spans` and has to
        // be popped after the loop.
        const Span& span = spans.back();
        for (int row = span.firstRow; row <= span.lastRow; ++row) {
            for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
                buckets[static_cast<std::size_t>(row) * columns + column].pop_back();
            }
        }
        entries.pop_back();
        reaches.pop_back();
        spans.pop_back();
        return;
    }

    // Entries behind the gap move down by one: after removing index 1 of 4, the old 2 and 3 become
    // 1 and 2. The numbers in the buckets would then point at the wrong entries, so everything is
    // filed again.
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    reaches.erase(reaches.begin() + static_cast<std::ptrdiff_t>(index));
    spans.clear();
    for (auto& bucket : buckets) {
        bucket.clear();
    }
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        _file(i);
    }
}

void LabelBVHNode::Cell::clear() {
    entries.clear();
    reaches.clear();
    spans.clear();
    // Empties each bucket but keeps the grid, so chunks can be added again without another
    // divide().
    for (auto& bucket : buckets) {
        bucket.clear();
    }
}

// Clamping to the border keeps the order of values, so two reaches that overlap share a bucket
// even where they overlap outside the cell. The search in blocker() relies on this.
LabelBVHNode::Span LabelBVHNode::Cell::_spanOf(const Box2f& reach) const {
    return {bucketOf(reach.min.x, area.min.x, bucketSize.x, columns),
            bucketOf(reach.max.x, area.min.x, bucketSize.x, columns),
            bucketOf(reach.min.y, area.min.y, bucketSize.y, rows),
            bucketOf(reach.max.y, area.min.y, bucketSize.y, rows)};
}

void LabelBVHNode::Cell::_file(std::uint32_t index) {
    const Span& span = spans.emplace_back(_spanOf(reaches[index].box));
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
            buckets[static_cast<std::size_t>(row) * columns + column].push_back(index);
        }
    }
}

bool LabelBVHNode::Cell::blocks(const chunk::ILabelChunk& chunk, const Box2f& reach,
                                const std::vector<const std::string*>& rivals,
                                std::uint32_t entry) const {
    // A remembered index may lie past the end once the cell has been cleared and filled anew.
    if (entry >= entries.size()) return false;
    const Reach& near = reaches[entry];
    // The box, label and layer are compared first, so the chunks' own shapes are asked only when
    // all of these allow a conflict. Chunks of one label do not block each other, and two chunks
    // without a label count as having the same one.
    return near.box.intersect(reach) && near.label != chunk.getLabel() &&
           std::ranges::find(rivals, near.layer) != rivals.end() &&
           chunk.compete(*entries[entry].chunk);
}

std::optional<std::uint32_t> LabelBVHNode::Cell::blocker(
    const chunk::ILabelChunk& chunk, const Box2f& reach,
    const std::vector<const std::string*>& rivals) const {
    // Boxes that overlap share a bucket; an entry in several of them may be looked at twice.
    const auto blockerIn = [&](std::size_t bucket) -> std::optional<std::uint32_t> {
        for (const std::uint32_t i : buckets[bucket]) {
            if (blocks(chunk, reach, rivals, i)) return i;
        }
        return std::nullopt;
    };

    // Where the view is full, what stands in the way is most often found in the middle.
    const Span span = _spanOf(reach);
    // A box of no size at the centre falls into a single bucket. It lies inside the span, so the
    // loop below can skip it as already searched.
    const Span middle = _spanOf(Box2f(reach.getCenter(), reach.getCenter()));
    const std::size_t first =
        static_cast<std::size_t>(middle.firstRow) * columns + middle.firstColumn;
    if (const auto entry = blockerIn(first)) return entry;
    // Which entry is returned depends on the order of the buckets; whether there is one does not.
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
            const std::size_t bucket = static_cast<std::size_t>(row) * columns + column;
            if (bucket == first) continue;
            if (const auto entry = blockerIn(bucket)) return entry;
        }
    }
    return std::nullopt;
}

const LabelBVHNode::Entry* LabelBVHNode::Cell::pick(const Rayd& ray,
                                                    const std::vector<std::string>& layers) const {
    // Layers are the outer loop, so an earlier layer wins over an earlier registration. Within a
    // layer, the entry filed first wins.
    for (const std::string& layer : layers) {
        for (const Entry& entry : entries) {
            const chunk::IPickLabel* label = entry.chunk->getLabel();
            if (!label || !label->getClickable()) continue;
            // Labels of policies that share a z-order are filed under the first of them, yet
            // each policy decides for its own labels whether they can be picked.
            const std::string* policy = label->getPolicyName();
            if ((policy ? *policy : *entry.layer) != layer) continue;
            // Points into `entries`, so it is valid only until the cell changes.
            if (entry.chunk->pick(ray)) return &entry;
        }
    }
    return nullptr;
}

}  // namespace zarvo::physics::bvh
