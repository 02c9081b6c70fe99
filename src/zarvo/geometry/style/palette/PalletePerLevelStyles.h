#pragma once

#include <vector>

#include "zarvo/geometry/style/StyleBase.h"
#include "zarvo/geometry/style/StylesBase.h"

namespace zarvo::geometry::style {

/// One look per zoom level, in adjacent palette columns starting with level 0. The three rows hold
/// the body colour, the outline colour and the metrics (full width, outline width, dash id, 0).
/// It is invisible until built.
class PalletePerLevelStyle final : public StyleBase<> {
public:
    /// The widest line that the metrics texel holds: body and both outlines, in pixels.
    static constexpr int kMaxFullWidth = 255;
    /// The largest dash id that the metrics texel holds.
    static constexpr int kMaxDashId = 255;

    explicit PalletePerLevelStyle(std::vector<StyleData> datas);

    /// Narrows a look whose body and outlines pass `kMaxFullWidth` to that width, keeping the
    /// share of the outlines; true if it did.
    static bool CapWidth(StyleData& data);

    void build(image::ImageData& image, const base::toolkit::RectangleT<int>& rect) override;

    using StyleBase::getData;
    const StyleData& getData(int level) const override { return _datas.at(level); }
};

/// A palette of per-level styles with their dash patterns.
///
/// Row k describes dash id k, row 0 being the solid line. Its first texel is (period, scaled,
/// scale, 255); each further one covers a unit of the period with (start of its segment, length of
/// its segment, 1 if drawn, 255). Below the dashes the styles lie in bands of three rows.
/// Styles that find no room within 2048 x 2048 texels stay invisible.
class PalletePerLevelStyles final : public StylesBase {
public:
    PalletePerLevelStyles(std::string name, int minLevel, int maxLevel,
                          std::vector<DashStyleData> dashes);

private:
    std::shared_ptr<image::ImageData> _doBuild() override;

    std::vector<DashStyleData> _dashes;
    int _bandWidth;
};

}  // namespace zarvo::geometry::style
