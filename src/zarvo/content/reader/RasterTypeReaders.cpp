/*
 * Makes tile shapes and plain textures from encoded images. An inner reader decodes the bytes to
 * `ImageData`, and the callback given to `_readInner` uploads the result as a texture. Tiles of
 * one reader share the buffers of a single `TileQuad` and differ in texture and placement, while
 * fallback tiles share one texture as well. `_makeShape` also keeps `_nullData` in step with the
 * last tile, which decides whether that tile may be cached.
 */
#include "zarvo/content/reader/RasterTypeReaders.h"

#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/reader/ImageTypeReaderToImageData.h"
#include "zarvo/geometry/serialization/PrimitiveData.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/MakeTexture.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::content::reader {
namespace {

using base::command::ICommand;
using base::container::ByteArray;
using base::object::IObject;
using graphics::texture::MakeTexture;
using image::ImageData;
using scene::node::shape::IShape;

// `TileQuad` leaves its buffers unfilled, so they are filled here once for all tiles. The side of
// 1 has to match the unit plane written into them, because `place` and the picking geometry are
// worked out from `side`.
TileQuad makeUnitQuad(graphics::device::IGraphicsDevice& device) {
    TileQuad quad(device, graphics::buffer::VertexComponentPreset::GetPT(), /*side=*/1);
    geometry::serialization::PrimitiveData::FillXYUnitPlaneVerticeAndIndices_PT(
        *quad.vertices, *quad.indices, /*textureExtent=*/1, /*center=*/{}, /*outline=*/false);
    return quad;
}

/// A raster tile is a few hundred pixels a side; this is the most that one may be.
constexpr std::uint64_t kMaxTilePixels = 2048ull * 2048ull;

// Four pixels are enough, since a single colour looks the same stretched over a whole tile.
std::shared_ptr<ImageData> makeTransparentImage() {
    auto image = std::make_shared<ImageData>(2, 2, image::PixelFormat::RGBA4444);
    image->fillColor(image::Color::Transparent());
    return image;
}

}  // namespace

// `_fallbackTexture` is made from the member `_fallbackImage`, as the parameter has been moved
// from by then; this relies on `_fallbackImage` being declared before it. The inner reader is
// limited to 4,194,304 pixels an image.
ImageTypeReaderToTileShape::ImageTypeReaderToTileShape(
    view::IRenderView& view, std::shared_ptr<const ImageData> fallbackImage, bool packing,
    const ContentType& contentType)
    : WrappingTypeReader(contentType, std::make_shared<ImageTypeReaderToImageData>(
                                          packing, contentType,
                                          ImageTypeReaderToImageData::TextureLimits(
                                              *view.getGraphicsDevice(), kMaxTilePixels))),
      _view(view),
      _fallbackImage(std::move(fallbackImage)),
      _packing(packing),
      _quad(makeUnitQuad(*view.getGraphicsDevice())),
      _fallbackTexture(MakeTexture(*view.getGraphicsDevice(), _fallbackImage)) {}

void ImageTypeReaderToTileShape::read(const std::shared_ptr<ByteArray>& bytes,
                                      const std::shared_ptr<ICommand>& token,
                                      ReadCompletion completion) {
    // Copied before decoding starts: `setOption` may have replaced the option with that of another
    // request by the time the callback runs. An option must have been set before `read`.
    const scene::TileKey key = _getOption()->tileKey;
    // A body of 68 bytes becomes a placed fallback tile without any decoding; one of 69 goes to
    // the inner reader, and still ends as a fallback tile if that yields no image.
    if (bytes->getLength() < kMinimumLength) return completion(_makeTile(nullptr, key));

    _readInner<ImageData>(bytes, token, completion, [this, key, completion](const auto& image) {
        completion(_makeTile(image, key));
    });
}

std::shared_ptr<IObject> ImageTypeReaderToTileShape::getNullData() const {
    return _nullData;
}

// The clone fills its own quad and uploads its own fallback texture from the shared image. Its
// content type has " ex" added, and `_link` hands over the content manager but neither the
// priority nor the current option.
std::shared_ptr<IObject> ImageTypeReaderToTileShape::memberwiseClone() const {
    return _link(std::make_shared<ImageTypeReaderToTileShape>(_view, _fallbackImage, _packing,
                                                              _getCloneType()));
}

// No tile can be made after this, because `_makeShape` dereferences `_quad`. Shapes handed out
// earlier hold their own references to the buffers and textures.
void ImageTypeReaderToTileShape::release() {
    WrappingTypeReader::release();
    _quad.reset();
    _fallbackTexture.reset();
    _nullData.reset();
}

std::shared_ptr<IShape> ImageTypeReaderToTileShape::_makeShape(
    const std::shared_ptr<ImageData>& image) {
    auto shape =
        _quad->makeShape(image ? MakeTexture(*_view.getGraphicsDevice(), image) : _fallbackTexture);
    // For example, a fallback tile A becomes the null data, so a comparison with `getNullData`
    // finds A not cacheable. A real tile B made next resets the null data to null, and B differs
    // from it. The comparison must therefore be made before this reader makes another tile.
    _nullData = image ? nullptr : shape;
    return shape;
}

// Placing is kept apart from `_makeShape` so that the overlay reader can hand out a square that is
// still at the origin.
std::shared_ptr<IShape> ImageTypeReaderToTileShape::_makeTile(
    const std::shared_ptr<ImageData>& image, const scene::TileKey& key) {
    auto shape = _makeShape(image);
    _quad->place(*shape, _view, key);
    return shape;
}

// Packing is off, and the transparent image takes the place of the caller's, so a long body that
// fails to decode shows nothing instead of a picture.
ImageTypeReaderToOverlayTileShape::ImageTypeReaderToOverlayTileShape(
    view::IRenderView& view, const std::shared_ptr<const ImageData>& /*fallbackImage*/,
    const std::shared_ptr<const ImageData>& overlayImage, const ContentType& contentType)
    : ImageTypeReaderToTileShape(view, makeTransparentImage(), /*packing=*/false, contentType),
      _overlayTexture(MakeTexture(*view.getGraphicsDevice(), overlayImage)) {}

void ImageTypeReaderToOverlayTileShape::read(const std::shared_ptr<ByteArray>& bytes,
                                             const std::shared_ptr<ICommand>& token,
                                             ReadCompletion completion) {
    if (bytes->getLength() >= kMinimumLength) {
        return ImageTypeReaderToTileShape::read(bytes, token, std::move(completion));
    }
    // Passing null also makes this square the null data, so it is treated as a fallback tile when
    // caching is decided. It keeps side 1 and its place at the origin, because `_makeTile` is
    // bypassed.
    const auto shape = _makeShape(nullptr);
    // Taking the first of each relies on `TileQuad::makeShape` building exactly one mesh with one
    // renderable.
    const auto& material = shape->getMeshes().front()->getRenderables().front()->getMaterial();
    material->addTexture(graphics::texture::TextureLayer::Diffuse2, _overlayTexture);
    completion(shape);
}

void ImageTypeReaderToOverlayTileShape::release() {
    ImageTypeReaderToTileShape::release();
    _overlayTexture.reset();
}

// The inner reader works under its own content type, not this one's, and gets no pixel limit of
// its own here, unlike the tile reader.
ImageTypeReaderToTexture2d::ImageTypeReaderToTexture2d(view::IRenderView& view, bool packing)
    : WrappingTypeReader(kContentType,
                         std::make_shared<ImageTypeReaderToImageData>(
                             packing, ImageTypeReaderToImageData::kContentType,
                             ImageTypeReaderToImageData::TextureLimits(*view.getGraphicsDevice()))),
      _view(view),
      _nullData(view.getGraphicsDevice()->getDefaultTexture()) {}

void ImageTypeReaderToTexture2d::read(const std::shared_ptr<ByteArray>& bytes,
                                      const std::shared_ptr<ICommand>& token,
                                      ReadCompletion completion) {
    _readInner<ImageData>(bytes, token, completion, [this, completion](const auto& image) {
        // An image that could not be read gives the very pointer that `getNullData` returns, which
        // is how it is told from a real texture.
        completion(image ? MakeTexture(*_view.getGraphicsDevice(), image) : _nullData);
    });
}

std::shared_ptr<IObject> ImageTypeReaderToTexture2d::getNullData() const {
    return _nullData;
}

void ImageTypeReaderToTexture2d::release() {
    WrappingTypeReader::release();
    _nullData.reset();
}

}  // namespace zarvo::content::reader
