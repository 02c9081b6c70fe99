/*
 * Builds a palette from a host's style set. Initialising turns each style of the set into one with
 * a look for every level, numbers them from zero in the order of the set, and enters the filled
 * palette in the styles set given to the constructor. Polygon and polyline sets share this code
 * and differ only in their dashes.
 */
#include "zarvo/app/api/shape/style/ShapeStyle.h"

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/AppObjectKey.h"
#include "zarvo/geometry/builder/StyleBuilder.h"
#include "zarvo/geometry/factory/StyleFactory.h"

namespace zarvo::app::api::shape::style {
namespace {

using Dashes = std::vector<geometry::style::DashStyleData>;

// A polygon look has no dash index, so its palette needs no patterns.
Dashes dashesOf(const PolygonMultiStyleDatas&) {
    return {};
}

Dashes dashesOf(const PolylineMultiStyleDatas& datas) {
    Dashes dashes;
    // The order must stay as it is, because a polyline look names its pattern by its place in this
    // list.
    for (const DashStyleData& dash : datas.dashes) {
        dashes.push_back(dash.toGeometryData());
    }
    return dashes;
}

/// A style set keeps the first palette of a name for good, while one id may name polygon styles,
/// polyline styles and a removed set all at once.
std::string uniquePaletteName(const std::string& id) {
    return id + '#' + std::to_string(AppObjectKey::Next().column);
}

}  // namespace

template <class Datas>
ShapeStyle<Datas>::ShapeStyle(IAppEngine* engine, view::IRenderView* view, Datas datas,
                              std::shared_ptr<geometry::style::IStylesSet> stylesSet)
    : ApiObjectBase(engine, view, datas.id),
      _datas(std::move(datas)),
      _stylesSet(std::move(stylesSet)) {}

template <class Datas>
std::shared_ptr<geometry::style::IStyle> ShapeStyle<Datas>::getStyle(std::uint32_t index) const {
    return _styles ? _styles->getStyle(index) : nullptr;
}

template <class Datas>
void ShapeStyle<Datas>::_doInitialize() {
    const int maxLevel = _engine->getAppInfo().maxStyleLevel;
    auto palette = geometry::factory::StyleFactory::CreatePalletePerLevelStyles(
        uniquePaletteName(getId()), 0, maxLevel, dashesOf(_datas));
    std::uint32_t index = 0;
    for (const auto& entries : _datas.toGeometryData()) {
        // Made before `addStyle` raises the index, so that the style stored under 0 is also called
        // "look 0".
        const std::string item = "shape style " + getId() + " look " + std::to_string(index);
        palette->addStyle(
            index++, geometry::builder::StyleBuilder::BuildPerLevelStyle(entries, maxLevel, item));
    }
    _stylesSet->addStyles(palette);
    _styles = std::move(palette);
}

template <class Datas>
void ShapeStyle<Datas>::_doRelease() {
    _styles.reset();
    _stylesSet.reset();
}

// The members are defined in this file alone, and the header declares these two instances extern.
// Another kind of set needs a line in both places and its own `dashesOf`.
template class ShapeStyle<PolygonMultiStyleDatas>;
template class ShapeStyle<PolylineMultiStyleDatas>;

}  // namespace zarvo::app::api::shape::style
