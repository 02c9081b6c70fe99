/*
 * Works out where the image of a point label lies and writes its quad, either upright on the
 * screen or projected from the ground. makeBound() has to run before fillVertices(), which starts
 * from the box kept in the chunk. The image is held ready or deferred, and its size and the origin
 * give the centre that the bounds and the ground corners are measured from. Badges are kept by id
 * for removal and by z-order for drawing.
 */
#include "zarvo/geometry/label/point/PointIcon.h"

#include <algorithm>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/geometry/label/decoration/IDecoration.h"
#include "zarvo/geometry/label/point/ImageQuad.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::label {
namespace {

Quaterniond widen(const Quaternionf& q) {
    return {q.x, q.y, q.z, q.w};
}

/// How a decal is turned on the map. Rotations are given for the screen, whose y runs the other
/// way; hence the inverses.
Quaterniond groundOrientation(const PointTransform& transform, const Quaternionf& cameraRoll) {
    const TransformData& data = transform.getData();
    if (data.info.type == TransformType::None) return widen(cameraRoll);
    if (data.info.method != OrientationMethod::Upright) return widen(data.rotation.inverseCopy());

    // The inverse of upright * roll⁻¹ equals roll * upright⁻¹, so an identity upright rotation
    // leaves just the camera's roll, as in the case without a transform.
    const Quaternionf upright = transform.getScreenRotation(OrientationMethod::Upright);
    return widen((upright * cameraRoll.inverseCopy()).inverseCopy());
}

}  // namespace

// Images and badges are shared, but the badge list and map are copies, so adding or removing a
// badge on one icon leaves the other's set alone.
void PointIcon::copyFrom(const PointIcon& other) {
    _copyFrom(other);
    _image = other._image;
    _deferred = other._deferred;
    _size = other._size;
    _origin = other._origin;
    _center = other._center;
    _decal = other._decal;
    _drawList = other._drawList;
    _decorations = other._decorations;
}

void PointIcon::copyDecorationsFrom(const PointIcon& other) {
    LabelRevision::Bump();
    _drawList = other._drawList;
    _decorations = other._decorations;
}

void PointIcon::reset() {
    LabelPartBase::reset();
    clearDecoration();
    _image.reset();
    _deferred.reset();
}

void PointIcon::makeBound() {
    const Vector2f& anchor = _anchor.screenPosition;
    const float scale = _anchor.viewScale;
    // The anchor lies _center pixels into the image. A 40 by 20 image with centre (20, 20), at
    // scale 2 and anchor (100, 100), covers (60, 60) to (140, 100).
    _chunk->setLabelBound({anchor - _center * scale, anchor + (_size - _center) * scale});
    for (const auto& badge : _drawList) {
        badge->makeBound(anchor, scale);
    }
}

void PointIcon::makeCompetitionBound(float factor) {
    const Vector2f& anchor = _anchor.screenPosition;
    const float scale = _anchor.scale;
    const Vector2f padding = Vector2f::Splat(_chunk->getPadding() * scale);
    // The padding is added before the factor and grows with it: size 20, centre 10, padding 2,
    // scale 1 and factor 1.5 reach 18 pixels to either side of the anchor.
    _chunk->setCompetitionBound({anchor - (_center * scale + padding) * factor,
                                 anchor + ((_size - _center) * scale + padding) * factor});
}

void PointIcon::draw(image::ImageData& atlas, const base::toolkit::PointT<int>& position) const {
    // The icon must have an image here, since the result of getImage() is dereferenced.
    atlas.fillBitmap(*getImage(), position);
}

std::uint32_t PointIcon::fillVertices(base::container::ByteArray& bytes,
                                      const base::toolkit::PointT<int>& position,
                                      const Vector2f& texelSize) const {
    // The box already carries the view scale, while _size stays in image pixels because it selects
    // the part of the atlas.
    LabelQuad quad = MakeImageQuad(_chunk->getLabelBound().getBox(), position, _size, texelSize,
                                   LabelVertexData::MakeColor(_dimmed, _alpha));
    // A decal replaces just the corner positions; texture coordinates and colour stay as made
    // above.
    if (_decal) {
        _layOnGround(quad);
    } else {
        _transform.apply(quad, _anchor.screenPosition);
    }
    bytes.write(quad);
    // Counts the image's own quad; the badges that getCount() includes are not written here.
    return 1;
}

void PointIcon::_layOnGround(LabelQuad& quad) const {
    const view::IRenderView& view = *_anchor.view;
    const double unitsPerPixel = static_cast<double>(view.getDistancePerPixel()) * _anchor.scale;
    const Quaternionf& roll = view.getSceneManager()->getCamera()->getRollQuaternion();
    const Quaterniond orientation = groundOrientation(_transform, roll);

    // Without a transform the decal stays square to the screen, and so does its offset.
    Vector2d offset = ToVector2(_anchor.pixelOffset);
    if (_transform.getData().info.type == TransformType::None) {
        // For a roll about the z axis, turning back with y down and then negating y equals turning
        // forwards with y up, so the offset turns the same way as the corners.
        offset = orientation.inverseCopy() * offset;
    }
    const Vector3d center = _anchor.position3d + Vector3d(offset.x, -offset.y, 0.0) * unitsPerPixel;

    // Edges relative to the anchor, with y up: size 40 by 20 and centre (20, 20) give left -20,
    // right 20, top 20 and bottom 0.
    const double left = -_center.x;
    const double right = _size.x - _center.x;
    const double top = _center.y;
    const double bottom = _center.y - _size.y;
    // The order has to match the vertices of MakeImageQuad(), whose texture coordinates are
    // already in the quad; another order would turn or mirror the image.
    const Vector2d corners[] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vector2d point =
            view.project2d(center + orientation * Vector3d(corners[i] * unitsPerPixel, 0.0));
        quad[i].position = {static_cast<float>(point.x), static_cast<float>(point.y)};
    }
}

void PointIcon::setImage(const std::shared_ptr<image::ImageData>& image) {
    LabelRevision::Bump();
    _image = image;
    // A deferred image takes precedence in the getters, so one left here would hide the new image.
    _deferred.reset();
    if (!_image) return;
    _size = ToVector2f(_image->getSize());
    _center = _origin * _size;
}

void PointIcon::setImage(const std::shared_ptr<DeferredImage>& image) {
    LabelRevision::Bump();
    _deferred = image;
    _image.reset();
    if (!_deferred) return;
    _size = ToVector2f(_deferred->getSize());
    _center = _origin * _size;
}

image::ImageData::Size PointIcon::getImageSize() const {
    if (_deferred) return _deferred->getSize();
    return _image ? _image->getSize() : image::ImageData::Size{};
}

void PointIcon::setOrigin(const Vector2f& origin) {
    LabelRevision::Bump();
    _origin = origin;
    // Without an image there is no size to apply; setImage() then derives the centre from the
    // stored origin, so the two setters may come in either order.
    if (hasImage()) _center = _origin * _size;
}

void PointIcon::addDecoration(const std::shared_ptr<decoration::IDecoration>& decoration) {
    LabelRevision::Bump();
    _decorations.emplace(decoration->getId(), decoration);
    // Finds the place after badges of equal z-order, so later ones are drawn above: adding 2 to 1,
    // 2, 2, 3 inserts before the 3.
    const auto above = std::ranges::upper_bound(_drawList, decoration->getZOrder(), {},
                                                &decoration::IDecoration::getZOrder);
    _drawList.insert(above, decoration);
}

void PointIcon::removeDecoration(const std::string& id) {
    LabelRevision::Bump();
    // An unknown id yields an empty node, whose mapped value must not be read.
    if (const auto entry = _decorations.extract(id)) std::erase(_drawList, entry.mapped());
}

void PointIcon::clearDecoration() {
    LabelRevision::Bump();
    _decorations.clear();
    _drawList.clear();
}

}  // namespace zarvo::geometry::label
