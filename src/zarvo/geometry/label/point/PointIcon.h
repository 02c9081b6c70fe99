#pragma once

#include <map>

#include "zarvo/geometry/label/DeferredImage.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/LabelPartBase.h"
#include "zarvo/geometry/label/LabelRevision.h"

namespace zarvo::geometry::label {

/// The image of a point label with its badges, facing the screen or lying on the ground.
class PointIcon final : public LabelPartBase<IIcon, physics::chunk::PointLabelIconChunk> {
public:
    explicit PointIcon(const LabelAnchor& anchor) : LabelPartBase(anchor) {}

    /// Takes over the look of `other`, sharing its image and badges.
    void copyFrom(const PointIcon& other);
    /// Takes the other's badges only.
    void copyDecorationsFrom(const PointIcon& other);
    void reset() override;

    void makeBound() override;
    /// The image at the label's plain scale, padded, and grown by `factor` about the anchor.
    void makeCompetitionBound(float factor) override;

    void draw(image::ImageData& atlas, const base::toolkit::PointT<int>& position) const override;
    std::uint32_t fillVertices(base::container::ByteArray& bytes,
                               const base::toolkit::PointT<int>& position,
                               const Vector2f& texelSize) const override;
    /// Includes the badges.
    std::uint32_t getCount() const override {
        return 1 + static_cast<std::uint32_t>(_drawList.size());
    }

    const Vector2f& getScreenPosition() const override { return _anchor.screenPosition; }
    std::shared_ptr<image::ImageData> getImage() const override {
        return _deferred ? _deferred->get() : _image;
    }
    bool hasImage() const override { return _deferred || _image; }
    image::ImageData::Size getImageSize() const override;
    void setImage(const std::shared_ptr<image::ImageData>& image) override;
    /// An image whose pixels are drawn when the icon is first placed in an atlas, and let go with
    /// it.
    void setImage(const std::shared_ptr<DeferredImage>& image);
    /// The pixels that are held now, if any.
    [[nodiscard]] std::shared_ptr<image::ImageData> getDrawnImage() const {
        return _deferred ? _deferred->getDrawn() : _image;
    }
    const Vector2f& getCenter() const override { return _center; }
    const Vector2f& getOrigin() const override { return _origin; }
    void setOrigin(const Vector2f& origin) override;
    bool getDecal() const override { return _decal; }
    void setDecal(bool decal) override { LabelRevision::Set(_decal, decal); }
    bool getDimmed() const override { return _dimmed; }

    /// A badge whose id is taken is drawn too, but the id goes on naming the first.
    void addDecoration(const std::shared_ptr<decoration::IDecoration>& decoration) override;
    void removeDecoration(const std::string& id) override;
    void clearDecoration() override;
    const std::vector<std::shared_ptr<decoration::IDecoration>>& getDecorations() const override {
        return _drawList;
    }

private:
    void _layOnGround(LabelQuad& quad) const;

    std::shared_ptr<image::ImageData> _image;
    std::shared_ptr<DeferredImage> _deferred;
    Vector2f _size;
    Vector2f _origin{0.5f, 0.5f};
    Vector2f _center;
    bool _decal = false;
    /// Ascending by z-order.
    std::vector<std::shared_ptr<decoration::IDecoration>> _drawList;
    std::map<std::string, std::shared_ptr<decoration::IDecoration>> _decorations;
};

}  // namespace zarvo::geometry::label
