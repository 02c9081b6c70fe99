#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "zarvo/geometry/style/LayoutType.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/packer/FixedPacker.h"

namespace zarvo::geometry::label {

/// The pixels of one label part, known by the images that they are drawn from.
struct AtlasItem {
    using Point = image::ImageData::Point;

    /// At least one.
    std::span<const std::shared_ptr<image::ImageData>> images{};
    image::ImageData::Size size{};
    /// How several images are aligned.
    style::LayoutType layout = style::LayoutType::Center;
    /// Copies the pixels to a position in an image.
    std::function<void(image::ImageData&, const Point&)> draw{};
};

/// One texture of label images. What is added stays until clear(), so that a label is uploaded
/// once and not in every frame. Engine thread only.
class LabelAtlas {
public:
    using Point = AtlasItem::Point;

    static constexpr unsigned int kSide = 1024;
    static constexpr Vector2f kTexelSize{1.0f / kSide, 1.0f / kSide};

    explicit LabelAtlas(graphics::device::IGraphicsDevice& device);

    /// Whether an empty atlas takes an item of this size.
    [[nodiscard]] static bool CanHold(const image::ImageData::Size& size);

    /// Where the item lies, if it was added; it then counts as shown in this frame.
    [[nodiscard]] std::optional<Point> find(const AtlasItem& item);
    /// Uploads the item and returns its position, unless there is no room.
    [[nodiscard]] std::optional<Point> add(const AtlasItem& item);
    void clear();

    /// Starts counting what a new frame shows.
    void beginFrame();
    /// Whether the atlas is three quarters full of images, but this frame showed no more than
    /// half of it: packed anew, the images shown would leave room for those to come.
    [[nodiscard]] bool isMostlyStale() const;

    [[nodiscard]] const std::shared_ptr<graphics::texture::ITexture>& getTexture() const {
        return _texture;
    }

private:
    struct Entry {
        /// Held, so that no other image comes to lie at the same address.
        std::vector<std::shared_ptr<image::ImageData>> images;
        image::ImageData::Size size;
        style::LayoutType layout;
        Point position;
        /// Of the room packed for it, with its border.
        std::uint32_t area;
        std::uint64_t lastShown;
    };

    void _show(Entry& entry);

    std::shared_ptr<graphics::texture::ITexture> _texture;
    image::packer::FixedPacker _packer{kSide, kSide};
    /// By first image.
    std::unordered_multimap<const image::ImageData*, Entry> _entries;
    /// In pixels.
    std::uint64_t _packedArea = 0;
    std::uint64_t _shownArea = 0;
    std::uint64_t _frame = 0;
};

}  // namespace zarvo::geometry::label
