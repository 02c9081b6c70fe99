#pragma once

#include <memory>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/shape/style/ShapeStyleData.h"

namespace zarvo::geometry::style {
class IStyle;
class IStyles;
class IStylesSet;
}  // namespace zarvo::geometry::style

namespace zarvo::app::api::shape::style {

/// A host's style set as a palette with a look for every level. A manager holds it by its id and
/// uses it on the frame thread; background builds take its palette along instead.
template <class Datas>
class ShapeStyle final : public ApiObjectBase<> {
public:
    /// Initialising it registers its palette in `stylesSet`, where it stays after the release.
    ShapeStyle(IAppEngine* engine, view::IRenderView* view, Datas datas,
               std::shared_ptr<geometry::style::IStylesSet> stylesSet);

    /// The palette, which holds each style under its place in the set. Null unless initialised.
    [[nodiscard]] const std::shared_ptr<geometry::style::IStyles>& getStyles() const {
        return _styles;
    }
    [[nodiscard]] const std::shared_ptr<geometry::style::IStylesSet>& getStylesSet() const {
        return _stylesSet;
    }

    /// The first style for an index past the last. Null for an empty or released set.
    [[nodiscard]] std::shared_ptr<geometry::style::IStyle> getStyle(std::uint32_t index) const;

    [[nodiscard]] const Datas& getDatas() const { return _datas; }

private:
    void _doInitialize() override;
    void _doRelease() override;

    Datas _datas;
    std::shared_ptr<geometry::style::IStylesSet> _stylesSet;
    std::shared_ptr<geometry::style::IStyles> _styles;
};

using PolygonStyle = ShapeStyle<PolygonMultiStyleDatas>;
using PolylineStyle = ShapeStyle<PolylineMultiStyleDatas>;

extern template class ShapeStyle<PolygonMultiStyleDatas>;
extern template class ShapeStyle<PolylineMultiStyleDatas>;

}  // namespace zarvo::app::api::shape::style
