/*
 * Fills the text slot of a polyline label with a part that reports no lines, images or quads, so
 * whoever asks it for something to draw gets nothing. The size, the layouts and the show flag are
 * still stored and returned as they were set, and their setters go through the label revision.
 */
#pragma once

#include "zarvo/geometry/label/IText.h"
#include "zarvo/geometry/label/LabelPartBase.h"
#include "zarvo/geometry/label/LabelRevision.h"

namespace zarvo::geometry::label {

/// The text part of a polyline label. It has no images and takes no room: the icon part holds the
/// glyphs.
class PolylineText final : public LabelPartBase<IText, physics::chunk::PolylineLabelChunk> {
public:
    using Size = base::toolkit::SizeT<unsigned int>;

    explicit PolylineText(const LabelAnchor& anchor) : LabelPartBase(anchor) {}

    // Beyond what the base class resets, only the size returns to its default; the layout, the
    // list of layouts and the show flag keep their values.
    void reset() override {
        LabelPartBase::reset();
        _size = {};
    }

    void makeBound(const IIcon&) override {}
    void makeCompetitionBound(float) override {}
    void draw(image::ImageData&, const base::toolkit::PointT<int>&) const override {}
    // Leaves the byte array untouched; the 0 agrees with getCount.
    std::uint32_t fillVertices(base::container::ByteArray&, const base::toolkit::PointT<int>&,
                               const Vector2f&) const override {
        return 0;
    }
    std::uint32_t getCount() const override { return 0; }

    std::vector<std::shared_ptr<image::ImageData>> getImages() const override { return {}; }
    std::size_t getLineCount() const override { return 0; }
    std::vector<image::ImageData::Size> getLineSizes() const override { return {}; }
    void clearImages() override {}

    const Size& getSize() const override { return _size; }
    // Bumps the revision even when the new size equals the old one.
    void setSize(const Size& size) override {
        _size = size;
        LabelRevision::Bump();
    }
    style::LayoutType getLayout() const override { return _layout; }
    void setLayout(style::LayoutType layout) override { LabelRevision::Set(_layout, layout); }
    const std::vector<style::LayoutType>& getLayouts() const override { return _layouts; }
    void setLayouts(const std::vector<style::LayoutType>& layouts) override {
        _layouts = layouts;
        LabelRevision::Bump();
    }
    bool getShow() const override { return _show; }
    void setShow(bool show) override { LabelRevision::Set(_show, show); }

private:
    Size _size;
    style::LayoutType _layout = style::LayoutType::Bottom;
    std::vector<style::LayoutType> _layouts;
    bool _show = false;
};

}  // namespace zarvo::geometry::label
