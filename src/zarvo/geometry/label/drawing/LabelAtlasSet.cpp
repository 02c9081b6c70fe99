#include "zarvo/geometry/label/drawing/LabelAtlasSet.h"

#include "zarvo/common/Log.h"
#include "zarvo/geometry/label/ILabel.h"

namespace zarvo::geometry::label {
namespace {

constexpr std::size_t kMaxAtlases = 23;
/// How many more draw calls than atlases are cheaper than packing everything anew.
constexpr std::size_t kSpareSwitches = 32;
/// How many images too large for an atlas are remembered as told; past it, they may be told again.
constexpr std::size_t kToldTooLarge = 1024;

}  // namespace

void LabelAtlasSet::beginFrame() {
    const bool stale = _filled > 0 && _atlases[_filled - 1].isMostlyStale();
    if (_exhausted || (_overflowed && !_startedEmpty) || _switches > _filled + kSpareSwitches ||
        stale) {
        for (LabelAtlas& atlas : _atlases) {
            atlas.clear();
        }
        _filled = 0;
    }
    for (LabelAtlas& atlas : _atlases) {
        atlas.beginFrame();
    }
    _current = _switches = 0;
    _startedEmpty = _filled == 0;
    _overflowed = _exhausted = false;
}

std::optional<LabelAtlasSet::Slot> LabelAtlasSet::place(const AtlasItem& item,
                                                        const ILabel& label) {
    if (!LabelAtlas::CanHold(item.size)) {
        _warnTooLarge(item, label);
        return std::nullopt;
    }
    if (const auto slot = _find(item)) return slot;
    return _add(item);
}

std::optional<LabelAtlasSet::Slot> LabelAtlasSet::_find(const AtlasItem& item) {
    // While the atlases are being filled, a second copy of an icon is better than a way back.
    const std::size_t searched = _startedEmpty ? _filled - _current : _filled;
    for (std::size_t i = 0; i < searched; ++i) {
        const std::size_t index = (_current + i) % _filled;
        if (const auto position = _atlases[index].find(item)) return _use(index, *position);
    }
    return std::nullopt;
}

std::optional<LabelAtlasSet::Slot> LabelAtlasSet::_add(const AtlasItem& item) {
    std::optional<LabelAtlas::Point> position;
    if (_filled > 0) position = _atlases[_filled - 1].add(item);
    if (!position && _openAtlas()) position = _atlases[_filled - 1].add(item);
    if (!position) return std::nullopt;
    return _use(_filled - 1, *position);
}

bool LabelAtlasSet::_openAtlas() {
    if (_filled == kMaxAtlases) {
        // Full atlases are packed anew each frame, and fill up again while the labels stay.
        common::logErrorOnce("limit label renderable count");
        _exhausted = true;
        return false;
    }
    if (_filled == _atlases.size()) _atlases.emplace_back(_device);
    _overflowed = ++_filled > 1;
    return true;
}

LabelAtlasSet::Slot LabelAtlasSet::_use(std::size_t index, const LabelAtlas::Point& position) {
    if (index != _current) ++_switches;
    _current = index;
    return {&_atlases[index], position};
}

void LabelAtlasSet::_warnTooLarge(const AtlasItem& item, const ILabel& label) {
    if (item.images.empty()) return;
    if (_tooLarge.size() >= kToldTooLarge) _tooLarge.clear();
    const auto [told, added] = _tooLarge.insert(label.describe());
    if (!added) return;
    common::log2Warn(common::kCoreTag,
                     "%s is left out: its label image of %u x %u pixels passes the label atlas "
                     "of %u pixels a side",
                     told->c_str(), item.size.width, item.size.height, LabelAtlas::kSide);
}

void LabelAtlasSet::release() {
    _tooLarge.clear();
    _atlases.clear();
    _filled = _current = 0;
}

}  // namespace zarvo::geometry::label
