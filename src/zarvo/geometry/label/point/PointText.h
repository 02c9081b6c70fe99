#pragma once

#include "zarvo/geometry/label/DeferredImage.h"
#include "zarvo/geometry/label/IText.h"
#include "zarvo/geometry/label/LabelPartBase.h"
#include "zarvo/geometry/label/LabelRevision.h"

namespace zarvo::geometry::label {

/// The text lines of a point label, drawn as one block beside, above, below or over its icon.
class PointText final : public LabelPartBase<IText, physics::chunk::PointLabelTextChunk> {
public:
    explicit PointText(const LabelAnchor& anchor) : LabelPartBase(anchor) {}

    /// Takes over the look of `other`, sharing its images.
    void copyFrom(const PointText& other);
    void reset() override;

    /// Appends a line. The one after it starts `lineSpacing` of this line's height further down.
    void addImage(const std::shared_ptr<image::ImageData>& image, float lineSpacing);
    /// Appends a line whose pixels are drawn when the text is first placed in an atlas.
    void addImage(const std::shared_ptr<DeferredImage>& image, float lineSpacing);
    std::vector<std::shared_ptr<image::ImageData>> getImages() const override;
    std::size_t getLineCount() const override { return _lines.size(); }
    std::vector<image::ImageData::Size> getLineSizes() const override;
    /// The pixels of each line that are held now, or nothing.
    [[nodiscard]] std::vector<std::shared_ptr<image::ImageData>> getDrawnImages() const;
    void clearImages() override;

    void makeBound(const IIcon& icon) override;
    /// A text claims just what it covers, whatever the factor and the padding.
    void makeCompetitionBound(float factor) override;

    /// Beside the icon the lines are flush with it; otherwise they are centred.
    void draw(image::ImageData& atlas, const base::toolkit::PointT<int>& position) const override;
    std::uint32_t fillVertices(base::container::ByteArray& bytes,
                               const base::toolkit::PointT<int>& position,
                               const Vector2f& texelSize) const override;
    std::uint32_t getCount() const override { return static_cast<std::uint32_t>(_lines.size()); }

    const base::toolkit::SizeT<unsigned int>& getSize() const override { return _size; }
    void setSize(const base::toolkit::SizeT<unsigned int>& size) override {
        _size = size;
        LabelRevision::Bump();
    }
    style::LayoutType getLayout() const override { return _layout; }
    void setLayout(style::LayoutType layout) override { LabelRevision::Set(_layout, layout); }
    const std::vector<style::LayoutType>& getLayouts() const override { return _layouts; }
    /// An empty list is ignored.
    void setLayouts(const std::vector<style::LayoutType>& layouts) override;
    bool getShow() const override { return _show; }
    void setShow(bool show) override { LabelRevision::Set(_show, show); }

private:
    /// The block's top left corner in unscaled pixels from the anchor.
    [[nodiscard]] Vector2f _cornerBeside(const IIcon& icon) const;
    [[nodiscard]] int _indentOf(const image::ImageData::Size& line) const;

    style::LayoutType _layout = style::LayoutType::Bottom;
    bool _show = false;
    base::toolkit::SizeT<unsigned int> _size;
    std::vector<style::LayoutType> _layouts{style::LayoutType::Bottom};
    std::vector<std::shared_ptr<DeferredImage>> _lines;
    /// One for each line.
    std::vector<float> _spacings;
};

}  // namespace zarvo::geometry::label
