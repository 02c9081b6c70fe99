#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/route/style/RouteStyleData.h"

namespace zarvo::geometry::style {
class IStyles;
class IStylesSet;
}  // namespace zarvo::geometry::style

namespace zarvo::app::api::route::style {

/// A host's route style set as a palette with a look for every level, whose style i is the set's
/// style i, and an atlas of its patterns. The route manager holds it by its id on the frame thread;
/// routes take its palette and atlas along.
class RouteStyle final : public ApiObjectBase<> {
public:
    /// Initialising it registers the palette and the atlas in `stylesSet`.
    RouteStyle(IAppEngine* engine, view::IRenderView* view, RouteMultiStyleDatas datas,
               std::shared_ptr<geometry::style::IStylesSet> stylesSet);

    /// Null unless initialised.
    [[nodiscard]] const std::shared_ptr<geometry::style::IStyles>& getPaletteStyles() const {
        return _palette;
    }
    [[nodiscard]] const std::shared_ptr<geometry::style::IStyles>& getPatternStyles() const {
        return _atlas;
    }
    [[nodiscard]] const std::shared_ptr<geometry::style::IStylesSet>& getStylesSet() const {
        return _stylesSet;
    }
    [[nodiscard]] const RouteMultiStyleDatas& getDatas() const { return _datas; }

private:
    void _doInitialize() override;
    void _doRelease() override;

    RouteMultiStyleDatas _datas;
    std::shared_ptr<geometry::style::IStylesSet> _stylesSet;
    std::shared_ptr<geometry::style::IStyles> _palette;
    std::shared_ptr<geometry::style::IStyles> _atlas;
};

}  // namespace zarvo::app::api::route::style
