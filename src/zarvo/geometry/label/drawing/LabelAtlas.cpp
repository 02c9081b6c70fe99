/*
 * Packs label images into one texture and remembers where each lies. Callers try find() first,
 * since add() packs, draws and uploads without looking for an earlier copy. Both note what the
 * current frame shows, which isMostlyStale() weighs against all that was packed since clear().
 */
#include "zarvo/geometry/label/drawing/LabelAtlas.h"

#include <algorithm>
#include <utility>

#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/texture/ITexture.h"

namespace zarvo::geometry::label {
namespace {

using image::ImageData;

constexpr auto kFormat = image::PixelFormat::RGBA;

/// The texture is never wiped, so an item brings a transparent border for filtering to fall on.
int borderAlong(unsigned int length) {
    // A length of 1022 grows to exactly 1024 with its two borders; 1023 and 1024 go without, so
    // that they still fit.
    return length + 2 <= LabelAtlas::kSide ? 1 : 0;
}

}  // namespace

LabelAtlas::LabelAtlas(graphics::device::IGraphicsDevice& device)
    : _texture(device.createTexture2D(kSide, kSide, kFormat, {})) {}

bool LabelAtlas::CanHold(const ImageData::Size& size) {
    return size.width > 0 && size.height > 0 && size.width <= kSide && size.height <= kSide;
}

std::optional<LabelAtlas::Point> LabelAtlas::find(const AtlasItem& item) {
    // The first image only narrows the search: texts may share a first line, so all images, the
    // size and the layout are compared too.
    const auto [first, last] = _entries.equal_range(item.images.front().get());
    for (auto it = first; it != last; ++it) {
        Entry& entry = it->second;
        if (entry.size == item.size && entry.layout == item.layout &&
            std::ranges::equal(entry.images, item.images)) {
            _show(entry);
            return entry.position;
        }
    }
    return std::nullopt;
}

void LabelAtlas::_show(Entry& entry) {
    // Counts an item once a frame, however many labels show it: the exchange leaves the current
    // frame behind for the next call.
    if (std::exchange(entry.lastShown, _frame) != _frame) _shownArea += entry.area;
}

std::optional<LabelAtlas::Point> LabelAtlas::add(const AtlasItem& item) {
    const Point border(borderAlong(item.size.width), borderAlong(item.size.height));
    const ImageData::Size size = item.size + ImageData::Size(2 * border.x, 2 * border.y);
    const ImageData::Rect area = _packer.pack(size);
    if (area == ImageData::Rect::Zero()) return std::nullopt;

    const auto pixels = std::make_shared<ImageData>(size, kFormat);
    pixels->clear();
    item.draw(*pixels, border);
    _texture->uploadPartially(pixels, area.x, area.y);

    const Point position = Point(area.x, area.y) + border;
    const std::uint32_t packed = size.width * size.height;
    _packedArea += packed;
    _shownArea += packed;
    _entries.emplace(item.images.front().get(), Entry{{item.images.begin(), item.images.end()},
                                                      item.size,
                                                      item.layout,
                                                      position,
                                                      packed,
                                                      _frame});
    return position;
}

void LabelAtlas::clear() {
    _packer.reset();
    _entries.clear();
    _packedArea = _shownArea = 0;
}

void LabelAtlas::beginFrame() {
    ++_frame;
    _shownArea = 0;
}

bool LabelAtlas::isMostlyStale() const {
    constexpr std::uint64_t kArea = std::uint64_t{kSide} * kSide;
    // True above 786432 packed pixels with at most 524288 of them shown.
    return _packedArea > kArea / 4 * 3 && _shownArea <= kArea / 2;
}

}  // namespace zarvo::geometry::label
