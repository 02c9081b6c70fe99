#pragma once

#include <memory>
#include <vector>

#include "zarvo/geometry/label/point/IPointLabel.h"
#include "zarvo/geometry/label/point/PointLabelData.h"
#include "zarvo/geometry/style/LabelStyleData.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::builder {

/// Makes point labels and renders their texts, each line at most 512 pixels wide. Any thread.
/// Text that is not UTF-8 throws. A line whose style index lies beyond the formats takes the
/// last; lines without any format throw std::out_of_range.
class PointLabelBuilder {
public:
    using TextLines = std::vector<label::TextLine>;

    /// Whether a style's text image is drawn with it, or only when it is first shown.
    enum class TextPixels { Drawn, OnDemand };

    PointLabelBuilder() = delete;

    /// A label with its look, about to play its entrance.
    static std::shared_ptr<label::IPointLabel> BuildLabel(const view::IRenderView& view,
                                                          const label::PointLabelData& data,
                                                          const style::LabelStyleData& style);

    /// A label that has no look yet.
    static std::shared_ptr<label::IPointLabel> MakeLabel(const view::IRenderView& view,
                                                         const label::PointLabelData& data);

    /// The look of `text` in `style`. Where the style has no icon, the text stands in for it: its
    /// `textImage`, drawn in `image` too unless its pixels are to come on demand.
    static label::PointLabelStyleResult MakeLabelStyle(const view::IRenderView& view,
                                                       const label::PointTextData& text,
                                                       const style::LabelStyleData& style,
                                                       TextPixels pixels = TextPixels::Drawn);

    /// One image for each line.
    static std::vector<label::PointTextStyleLineResult> MakeTextImages(
        const view::IRenderView& view, const TextLines& lines, const style::LabelStyleData& style,
        float fontScale);

    /// All lines in one image, centred.
    static std::shared_ptr<image::ImageData> MakeTextImage(const view::IRenderView& view,
                                                           const TextLines& lines,
                                                           const style::LabelStyleData& style,
                                                           float fontScale);

    /// The lines centred over `background`, which may be null, in an image that holds both.
    static std::shared_ptr<image::ImageData> MakeBadgeTextImages(
        const view::IRenderView& view, const std::shared_ptr<image::ImageData>& background,
        const TextLines& lines, const std::vector<font::TextFormat>& formats, float fontScale);
};

}  // namespace zarvo::geometry::builder
