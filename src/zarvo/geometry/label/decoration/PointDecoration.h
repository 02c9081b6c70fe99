#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/geometry/label/decoration/DecorationData.h"
#include "zarvo/geometry/label/decoration/IDecoration.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"

namespace zarvo::geometry::label::decoration {

/// A badge on a point label. Its offset places the top left corner of the image that it was made
/// with, but the centre of one given to setImage().
class PointDecoration final : public base::object::ObjectBase<IDecoration> {
public:
    explicit PointDecoration(DecorationData data) : _data(std::move(data)) {}

    bool makeBound(const Vector2f& screenPosition, float scale) override;
    void draw(image::ImageData& atlas, const base::toolkit::PointT<int>& position) const override;
    std::uint32_t fillVertices(base::container::ByteArray& bytes,
                               const base::toolkit::PointT<int>& position,
                               const Vector2f& texelSize, const IIcon& icon) const override;
    std::uint32_t getCount() const override { return 1; }

    const std::shared_ptr<image::ImageData>& getImage() const override { return _data.image; }
    void setImage(const std::shared_ptr<image::ImageData>& image) override;
    const Vector2f& getOffset() const override { return _data.offset; }
    void setOffset(const Vector2f& offset) override { LabelRevision::Set(_data.offset, offset); }
    const std::string& getId() const override { return _data.id; }
    std::int32_t getZOrder() const override { return _data.zOrder; }

private:
    [[nodiscard]] Vector2f _size() const;

    DecorationData _data;
    Vector2f _halfSize;
    Box2f _bound;
};

}  // namespace zarvo::geometry::label::decoration
