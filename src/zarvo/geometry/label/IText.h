#pragma once

#include <memory>
#include <vector>

#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/geometry/label/ILabelPart.h"
#include "zarvo/geometry/style/LayoutType.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::label {

/// The text lines of a label, placed as one block around its icon.
class IText : public ILabelPart {
public:
    /// Places the chunk's label bound for this frame, in the current layout.
    virtual void makeBound(const IIcon& icon) = 0;

    /// One per line, top to bottom. A line drawn on demand is drawn if nobody holds it.
    [[nodiscard]] virtual std::vector<std::shared_ptr<image::ImageData>> getImages() const = 0;
    /// Known without the pixels.
    [[nodiscard]] virtual std::size_t getLineCount() const = 0;
    [[nodiscard]] virtual std::vector<image::ImageData::Size> getLineSizes() const = 0;
    virtual void clearImages() = 0;

    [[nodiscard]] virtual const base::toolkit::SizeT<unsigned int>& getSize() const = 0;
    virtual void setSize(const base::toolkit::SizeT<unsigned int>& size) = 0;

    [[nodiscard]] virtual style::LayoutType getLayout() const = 0;
    virtual void setLayout(style::LayoutType layout) = 0;

    /// The layouts that may be tried, in order of preference.
    [[nodiscard]] virtual const std::vector<style::LayoutType>& getLayouts() const = 0;
    virtual void setLayouts(const std::vector<style::LayoutType>& layouts) = 0;

    /// Whether the text found a place in the last frame; kept for the policy.
    [[nodiscard]] virtual bool getShow() const = 0;
    virtual void setShow(bool show) = 0;
};

}  // namespace zarvo::geometry::label
