#pragma once

#include <span>
#include <vector>

#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/LabelPartBase.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/geometry/label/polyline/LabelLine.h"
#include "zarvo/geometry/label/polyline/PolylineLabelStyleResult.h"

namespace zarvo::geometry::label {

/// The glyphs of a polyline label. In every frame it centres them on the line: side by side, or
/// stacked where the line is straight and runs up or down the screen, and always so that they read
/// from left to right or from top to bottom. It lives inside its label.
class PolylineIcon final : public LabelPartBase<IIcon, physics::chunk::PolylineLabelChunk> {
public:
    using Chunks = std::vector<PolylineLabelChunkData>;
    using Decorations = std::vector<std::shared_ptr<decoration::IDecoration>>;
    using Point = base::toolkit::PointT<int>;

    explicit PolylineIcon(const LabelAnchor& anchor) : LabelPartBase(anchor) {}

    /// Returns the point half way along. Throws std::out_of_range for fewer than two points.
    Vector3d makeLine(std::span<const Vector4d> points);

    /// Takes the horizontal strip, drawn, and holds it for good.
    void setImage(const std::shared_ptr<image::ImageData>& image) override;
    /// Take the strips, to be drawn when an atlas takes them.
    void setImage(const std::shared_ptr<DeferredImage>& image);
    void setVImage(const std::shared_ptr<DeferredImage>& image) {
        _vStrip.image = image;
        LabelRevision::Bump();
    }
    void setLabelChunk(const Chunks& horizontal, const Chunks& vertical);
    void setOverlapSums(float horizontal, float vertical);
    /// Takes the other's line and look; `makeBound` then places them.
    void copyFrom(const PolylineIcon& other);
    void reset() override;

    /// A text that is longer than its line gets an empty bound and no quads.
    void makeBound() override;
    void makeCompetitionBound(float factor) override;

    void draw(image::ImageData& atlas, const Point& position) const override;
    std::uint32_t fillVertices(base::container::ByteArray& bytes, const Point& position,
                               const Vector2f& texelSize) const override;
    std::uint32_t getCount() const override {
        return static_cast<std::uint32_t>(_hStrip.chunks.size());
    }

    /// The strip of the current layout, drawn if no atlas holds it.
    std::shared_ptr<image::ImageData> getImage() const override {
        return hasImage() ? _strip().image->get() : nullptr;
    }
    bool hasImage() const override { return _strip().image != nullptr; }
    /// The pixels of the strip of the current layout that are held now, if any.
    [[nodiscard]] std::shared_ptr<image::ImageData> getDrawnImage() const {
        return hasImage() ? _strip().image->getDrawn() : nullptr;
    }
    image::ImageData::Size getImageSize() const override {
        return hasImage() ? _strip().image->getSize() : image::ImageData::Size{};
    }
    const Vector2f& getScreenPosition() const override { return _anchor.screenPosition; }
    const Vector2f& getCenter() const override { return _center; }
    bool getDimmed() const override { return _dimmed; }

    // A text along a line is always centred, and bears no badges.
    const Vector2f& getOrigin() const override { return kOrigin; }
    void setOrigin(const Vector2f&) override {}
    bool getDecal() const override { return false; }
    void setDecal(bool) override {}
    void addDecoration(const std::shared_ptr<decoration::IDecoration>&) override {}
    void removeDecoration(const std::string&) override {}
    void clearDecoration() override {}
    const Decorations& getDecorations() const override;

private:
    static constexpr Vector2f kOrigin{0.5f, 0.5f};

    struct Strip {
        std::shared_ptr<DeferredImage> image{};
        Chunks chunks{};
        float overlapSum = 0.0f;
    };

    /// A glyph in this frame.
    struct PointOnLine {
        /// Its centre, and the direction of the line beneath it.
        Vector2d position{};
        Vector2d direction{};
        Vector2d screen{};
        const PolylineLabelChunkData* cell = nullptr;
    };

    const Strip& _strip() const { return _vertical ? _vStrip : _hStrip; }
    double _getTextLength() const;
    bool _fits() const;
    void _unplace();
    void _placeGlyphs(LabelLine::Cursor cursor, double start);
    void _makePoint(LabelLine::Cursor& cursor, const PolylineLabelChunkData& cell, double distance);
    bool _liesStraight() const;
    LabelQuad _makeGroundQuad(const PointOnLine& glyph) const;
    LabelQuad _makeBillboardQuad(const PointOnLine& glyph) const;
    Vector2d _project(const Vector2d& ground) const;

    LabelLine _line;
    Strip _hStrip;
    Strip _vStrip;
    Vector2f _center{};

    /// In the order of drawing; empty unless the text is placed.
    std::vector<PointOnLine> _points;
    /// Map units to a pixel of a strip.
    double _pixelSize = 0.0;
    bool _vertical = false;
    /// The text starts at the far end of the line, and each glyph is turned by half a turn.
    bool _turned = false;
    /// The glyphs face the screen instead of lying on the ground.
    bool _billboard = false;
};

}  // namespace zarvo::geometry::label
