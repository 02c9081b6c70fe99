#pragma once

#include <optional>

#include "zarvo/content/reader/TileQuad.h"
#include "zarvo/content/reader/WrappingTypeReader.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::content::reader {

/// Turns an image into a textured square that covers its tile. A tile without a usable image shows
/// the fallback image, and is the null data until the next tile is made, so that no cache keeps it.
class ImageTypeReaderToTileShape : public WrappingTypeReader {
public:
    /// No image file is shorter.
    static constexpr std::uint32_t kMinimumLength = 69;

    /// A shorter body is a tile without data.
    [[nodiscard]] std::uint32_t getMinimumContentLength() const override { return kMinimumLength; }

    /// With `packing`, colour tiles are reduced to 16 bits a pixel.
    ImageTypeReaderToTileShape(view::IRenderView& view,
                               std::shared_ptr<const image::ImageData> fallbackImage, bool packing,
                               const ContentType& contentType);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    [[nodiscard]] std::shared_ptr<base::object::IObject> getNullData() const override;
    [[nodiscard]] std::shared_ptr<base::object::IObject> memberwiseClone() const override;
    void release() override;

protected:
    /// A square of side 1 about the origin. `image` is null for a fallback tile.
    [[nodiscard]] std::shared_ptr<scene::node::shape::IShape> _makeShape(
        const std::shared_ptr<image::ImageData>& image);

private:
    [[nodiscard]] std::shared_ptr<scene::node::shape::IShape> _makeTile(
        const std::shared_ptr<image::ImageData>& image, const scene::TileKey& key);

    view::IRenderView& _view;
    const std::shared_ptr<const image::ImageData> _fallbackImage;
    const bool _packing;
    std::optional<TileQuad> _quad;
    std::shared_ptr<graphics::texture::ITexture> _fallbackTexture;
    std::shared_ptr<scene::node::shape::IShape> _nullData;
};

/// The same with transparent fallback tiles. A body too short to be an image gives a square that
/// carries the overlay image as its second texture, and is left for the caller to place.
class ImageTypeReaderToOverlayTileShape final : public ImageTypeReaderToTileShape {
public:
    /// Fallback tiles are transparent: `fallbackImage` is not used.
    ImageTypeReaderToOverlayTileShape(view::IRenderView& view,
                                      const std::shared_ptr<const image::ImageData>& fallbackImage,
                                      const std::shared_ptr<const image::ImageData>& overlayImage,
                                      const ContentType& contentType);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    void release() override;

private:
    std::shared_ptr<graphics::texture::ITexture> _overlayTexture;
};

/// Turns an image into a texture. Its null data is the device's default texture.
class ImageTypeReaderToTexture2d final : public WrappingTypeReader {
public:
    static constexpr const char* kContentType = "imageTexture2d";

    ImageTypeReaderToTexture2d(view::IRenderView& view, bool packing);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    [[nodiscard]] std::shared_ptr<base::object::IObject> getNullData() const override;
    void release() override;

private:
    view::IRenderView& _view;
    std::shared_ptr<graphics::texture::ITexture> _nullData;
};

}  // namespace zarvo::content::reader
