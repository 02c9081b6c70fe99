/*
 * Places a badge, copies its pixels into an atlas and writes its quad. makeBound() has to come
 * before fillVertices(), which builds the quad from the stored bound and takes transform, alpha
 * and dimming from the icon.
 */
#include "zarvo/geometry/label/decoration/PointDecoration.h"

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/ITransform.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/geometry/label/point/ImageQuad.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::label::decoration {

bool PointDecoration::makeBound(const Vector2f& screenPosition, float scale) {
    // Offset and size both grow with the scale. After setImage() with 8 x 4 pixels, offset (10,
    // 10) and scale 2 give a bound from (12, 16) to (28, 24) off the screen position.
    const Vector2f corner = _data.offset - _halfSize;
    _bound = {screenPosition + corner * scale, screenPosition + (corner + _size()) * scale};
    return true;
}

void PointDecoration::draw(image::ImageData& atlas,
                           const base::toolkit::PointT<int>& position) const {
    atlas.fillBitmap(*_data.image, position);
}

std::uint32_t PointDecoration::fillVertices(base::container::ByteArray& bytes,
                                            const base::toolkit::PointT<int>& position,
                                            const Vector2f& texelSize, const IIcon& icon) const {
    LabelQuad quad = MakeImageQuad(_bound, position, _size(), texelSize,
                                   LabelVertexData::MakeColor(icon.getDimmed(), icon.getAlpha()));
    icon.getTransform().apply(quad, icon.getScreenPosition());
    bytes.write(quad);
    return 1;
}

void PointDecoration::setImage(const std::shared_ptr<image::ImageData>& image) {
    LabelRevision::Bump();
    _data.image = image;
    // Comes after the assignment, since _size() reads the new image; without one it is zero.
    _halfSize = _size() * 0.5f;
}

Vector2f PointDecoration::_size() const {
    return _data.image ? ToVector2f(_data.image->getSize()) : Vector2f();
}

}  // namespace zarvo::geometry::label::decoration
