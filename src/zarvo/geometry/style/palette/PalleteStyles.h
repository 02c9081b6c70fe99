#pragma once

#include "zarvo/geometry/style/StyleBase.h"
#include "zarvo/geometry/style/StylesBase.h"

namespace zarvo::geometry::style {

/// One look for all levels, in one palette column: body colour, outline colour, metrics.
class PalleteStyle final : public StyleBase<> {
public:
    explicit PalleteStyle(const StyleData& data);

    void build(image::ImageData& image, const base::toolkit::RectangleT<int>& rect) override;
};

/// A palette in which the style with id i has column i. The ids must run from 0 without a gap, or
/// build() throws std::out_of_range.
class PalleteStyles final : public StylesBase {
public:
    explicit PalleteStyles(std::string name);

private:
    std::shared_ptr<image::ImageData> _doBuild() override;
};

}  // namespace zarvo::geometry::style
