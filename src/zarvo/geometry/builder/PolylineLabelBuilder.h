#pragma once

#include <memory>

#include "zarvo/geometry/label/polyline/IPolylineLabel.h"
#include "zarvo/geometry/label/polyline/PolylineLabelData.h"
#include "zarvo/geometry/style/LabelStyleData.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::builder {

/// Makes polyline labels and renders their texts, always in the default font. Any thread.
/// Text that is not UTF-8 throws, and so does a line of fewer than two points (std::out_of_range).
class PolylineLabelBuilder {
public:
    PolylineLabelBuilder() = delete;

    /// A label with its look.
    static std::shared_ptr<label::IPolylineLabel> BuildLabel(const view::IRenderView& view,
                                                             const label::PolylineLabelData& data,
                                                             const style::LabelStyleData& style);

    /// A label that has no look yet.
    static std::shared_ptr<label::IPolylineLabel> MakeLabel(const view::IRenderView& view,
                                                            const label::PolylineLabelData& data);

    /// The look of the style's icon followed by `text`, in the style's first format.
    static label::PolylineLabelStyleResult MakeLabelStyle(const view::IRenderView& view,
                                                          const label::PolylineTextData& text,
                                                          const style::LabelStyleData& style);

    /// Whether the character lies on its side among stacked glyphs, to follow the writing.
    [[nodiscard]] static bool IsReverse(char32_t character);
};

}  // namespace zarvo::geometry::builder
