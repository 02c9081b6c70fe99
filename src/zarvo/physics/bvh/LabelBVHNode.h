#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/physics/bvh/BoundingVolumeHierachyBase.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::physics::bvh {

/// The labels placed in this frame, filed by screen cell and label layer. It decides whether one
/// more fits, and finds the one under a touch. Owned by the label manager; engine thread only.
class LabelBVHNode final : public BoundingVolumeHierachyBase {
public:
    /// Picks search the layers in `pickableLayers`, in order. It and the view must outlive the
    /// node.
    LabelBVHNode(const view::IRenderView* view, const std::vector<std::string>& pickableLayers);

    /// Halves the viewport and its margin into cells. While the viewport stays the same, what is
    /// registered stays too.
    void build() override;
    bool isLeaf() const override { return _cells.size() == 1; }

    /// Reports the first clickable label under the ray's pick rectangle, not the nearest.
    bool intersectRay(pick::Collision& collision, const Rayd& ray) const override;

    /// Files the chunk under `layer` in every cell that its label bound overlaps. Returns false,
    /// and files nothing, if there is no such cell or if one of them holds a chunk of another label
    /// in a `competitors` layer that it competes with. The label is kept alive until reset().
    bool registChunk(const std::shared_ptr<chunk::ILabelChunk>& chunk,
                     const std::vector<std::string>& competitors, const std::string& layer);

    /// Where a chunk last found its way blocked: a guess at what blocks it again, such as the same
    /// labels in the same order meet in the next frame.
    struct Blocker {
        std::uint32_t cell = std::numeric_limits<std::uint32_t>::max();
        std::uint32_t entry = 0;
    };
    /// The same, looking first at `blocker`, which it updates. A guess that no longer holds costs
    /// a look, and changes no answer.
    bool registChunk(const std::shared_ptr<chunk::ILabelChunk>& chunk,
                     const std::vector<std::string>& competitors, const std::string& layer,
                     Blocker& blocker);

    /// Takes the chunk back wherever it is the last one filed under `layer`.
    void removeLastRegisteredChunk(const std::shared_ptr<chunk::ILabelChunk>& chunk,
                                   const std::string& layer);

    /// Drops every chunk; the cells stay.
    void reset();

    /// A cell is not halved into less than this many pixels, times the display scale.
    static constexpr float _MinWidth = 512.0f;
    static constexpr float _MinHeight = 256.0f;
    /// A cell that is both too wide and too tall is halved across its width only if it is this
    /// many times as wide as tall.
    static constexpr float _MinAspectRatio = 2.0f;

private:
    struct Entry {
        std::shared_ptr<chunk::ILabelChunk> chunk;
        /// A touch may come after the label's tile has gone.
        std::shared_ptr<const base::object::IObject> labelOwner;
        const std::string* layer = nullptr;
    };

    /// A cell decides which chunks meet. Its buckets, a finer grid of its own, only serve to look
    /// at the few entries that can reach a chunk, so they change no answer.
    /// A block of buckets, by their first and last column and row.
    struct Span {
        int firstColumn, lastColumn, firstRow, lastRow;
    };

    /// What a search looks at first, kept apart from the entries so that it reads no chunk: a box
    /// around both bounds of the entry, its label and its layer.
    struct Reach {
        Box2f box;
        const chunk::IPickLabel* label = nullptr;
        const std::string* layer = nullptr;
    };

    struct Cell {
        Box2f area;
        /// In order of registration.
        std::vector<Entry> entries;
        /// One for each entry.
        std::vector<Reach> reaches;
        /// Per bucket, row by row, the entries whose reach overlaps it. Reaches beyond the cell
        /// fall into its border buckets.
        std::vector<std::vector<std::uint32_t>> buckets;
        /// The buckets of each entry.
        std::vector<Span> spans;
        Vector2f bucketSize;
        int columns = 1;
        int rows = 1;

        void divide(const Box2f& cellArea, const Vector2f& size);
        void add(Entry entry, const Reach& reach);
        void removeAt(std::size_t index);
        void clear();

        /// `rivals` are the names of the competing layers that hold entries.
        /// The entry that keeps the chunk out, if any.
        [[nodiscard]] std::optional<std::uint32_t> blocker(
            const chunk::ILabelChunk& chunk, const Box2f& reach,
            const std::vector<const std::string*>& rivals) const;
        [[nodiscard]] bool blocks(const chunk::ILabelChunk& chunk, const Box2f& reach,
                                  const std::vector<const std::string*>& rivals,
                                  std::uint32_t entry) const;
        [[nodiscard]] const Entry* pick(const Rayd& ray,
                                        const std::vector<std::string>& layers) const;

    private:
        [[nodiscard]] Span _spanOf(const Box2f& reach) const;
        void _file(std::uint32_t index);
    };

    const view::IRenderView* _view;
    const std::vector<std::string>& _pickableLayers;
    std::vector<Cell> _cells;
    /// The names that entries point to.
    std::unordered_set<std::string> _layerNames;
    /// Those of the competitors of the chunk being filed, kept for their storage.
    std::vector<const std::string*> _rivals;
};

}  // namespace zarvo::physics::bvh
