#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_set>

#include "zarvo/geometry/label/Forward.h"
#include "zarvo/geometry/label/drawing/LabelAtlas.h"

namespace zarvo::geometry::label {

/// The atlases of a label manager's shape-data components, kept from frame to frame. Labels in
/// front and behind share them, since each atlas is a texture's worth of memory.
///
/// A frame that starts with empty atlases fills one after the other, and so needs one draw call
/// for each. Later frames find most images where they are, and add the new ones to the last atlas.
/// When that overflows, or the drawing order has come to jump between atlases too often, the next
/// frame starts empty again, which also drops the images that are no longer shown. So does a frame
/// after one that found the last atlas mostly full of images it did not show: going on would soon
/// take another atlas, a texture's worth of memory, for a few images.
class LabelAtlasSet {
public:
    struct Slot {
        const LabelAtlas* atlas = nullptr;
        LabelAtlas::Point position{};
    };

    explicit LabelAtlasSet(graphics::device::IGraphicsDevice& device) : _device(device) {}

    void beginFrame();

    /// Where the item, a part of `label`, lies in this frame; nothing if it is too large or all
    /// atlases are full.
    [[nodiscard]] std::optional<Slot> place(const AtlasItem& item, const ILabel& label);

    /// Whether this frame left out an item for which the next one, starting empty, may have room.
    [[nodiscard]] bool needsAnotherFrame() const { return _exhausted && !_startedEmpty; }
    void release();

private:
    [[nodiscard]] std::optional<Slot> _find(const AtlasItem& item);
    [[nodiscard]] std::optional<Slot> _add(const AtlasItem& item);
    [[nodiscard]] bool _openAtlas();
    /// Tells once of each label with an image too large for an atlas, which is left out in
    /// every frame.
    void _warnTooLarge(const AtlasItem& item, const ILabel& label);
    Slot _use(std::size_t index, const LabelAtlas::Point& position);

    graphics::device::IGraphicsDevice& _device;
    std::deque<LabelAtlas> _atlases;
    /// How many atlases hold images, and the one that was used last.
    std::size_t _filled = 0;
    std::size_t _current = 0;

    // What happened in this frame.
    std::size_t _switches = 0;
    bool _startedEmpty = true;
    bool _overflowed = false;
    bool _exhausted = false;
    /// The names of the labels told of as too large. A label that goes and comes back, as with
    /// its tile, or plays its exit, keeps its name.
    std::unordered_set<std::string> _tooLarge;
};

}  // namespace zarvo::geometry::label
