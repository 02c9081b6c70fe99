/*
 * Joins a line pattern and its optional symbol into one image, then copies that into an atlas.
 * makeImage() has to run before build(), which copies its result and works out separate texture
 * coordinates for pattern and symbol.
 */
#include "zarvo/geometry/style/pattern/Pattern.h"

#include <algorithm>

#include "zarvo/geometry/raster/TransparentImage.h"

namespace zarvo::geometry::style::pattern {

using image::ImageData;

PatternBase::PatternBase(PatternData data)
    : StyleBase(StyleData{}), _patternData(std::move(data)) {}

void PatternBase::makeImage() {
    const ImageData* pattern = _patternData.patternImage.get();
    const ImageData* symbol = _patternData.symbolImage.get();
    // A symbol alone makes no image; the size stays as it was.
    if (!pattern) return;

    ImageData::Size size = pattern->getSize();
    if (symbol) {
        // An 8 x 4 pattern and a 5 x 6 symbol give 14 x 6, with column 8 left blank between them.
        size = {size.width + 1 + symbol->getWidth(), std::max(size.height, symbol->getHeight())};
    }
    _size = {static_cast<float>(size.width), static_cast<float>(size.height)};
    _image = raster::MakeTransparentImage(size);
    _image->fillBitmap(*pattern);
    if (symbol) _image->fillBitmap(*symbol, ImageData::Point(pattern->getBounds().width + 1, 0));
}

void PatternBase::build(ImageData& atlas, const ImageData::Rect& rect) {
    // The image starts at (1, 1) of the rectangle, and each coordinate range starts on the blank
    // texel before it, so that a repetition fades in instead of bleeding from its neighbour.
    const auto uvAt = [&](int x, int y) { return TexelCenter(atlas, rect.x + x, rect.y + y); };
    const Vector2f farCorner = uvAt(rect.width - 1, 0);

    if (_patternData.patternImage && _patternData.symbolImage) {
        const ImageData::Rect pattern = _patternData.patternImage->getBounds();
        const ImageData::Rect symbol = _patternData.symbolImage->getBounds();
        // That pattern fills columns 1 to 8 of the rectangle, so its range ends at 8 and the
        // symbol's starts at 9, the blank column.
        _setUvs(uvAt(0, pattern.height), uvAt(pattern.width, 0));
        _symbolLeftTopUv = uvAt(pattern.width + 1, symbol.height);
        _symbolRightBottomUv = farCorner;
    } else {
        _setUvs(uvAt(0, rect.height - 1), farCorner);
    }
    // Null if makeImage() made nothing, as with FlowPattern; the coordinates are set regardless.
    if (_image) atlas.fillBitmap(*_image, ImageData::Point(rect.x + 1, rect.y + 1));
}

}  // namespace zarvo::geometry::style::pattern
