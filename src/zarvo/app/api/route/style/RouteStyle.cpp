/*
 * Turns a host's style data into two style collections: an atlas of the patterns and a palette of
 * the looks. The patterns are made first, because the looks refer to them by index. Both
 * collections are then built and added to the shared set, and the members take them last, so the
 * getters give null until initialisation has got that far, and again after release.
 */
#include "zarvo/app/api/route/style/RouteStyle.h"

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/AppObjectKey.h"
#include "zarvo/geometry/builder/StyleBuilder.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/geometry/style/IStylesSet.h"
#include "zarvo/geometry/style/pattern/IPattern.h"

namespace zarvo::app::api::route::style {
namespace {

/// Atlas ids of patterns start here.
constexpr std::uint32_t kFirstPatternId = 10000;

}  // namespace

// The base copies its id out of `datas` before `_datas` moves from it, since bases are initialised
// before members.
RouteStyle::RouteStyle(IAppEngine* engine, view::IRenderView* view, RouteMultiStyleDatas datas,
                       std::shared_ptr<geometry::style::IStylesSet> stylesSet)
    : ApiObjectBase(engine, view, datas.id),
      _datas(std::move(datas)),
      _stylesSet(std::move(stylesSet)) {}

void RouteStyle::_doInitialize() {
    using geometry::factory::StyleFactory;
    const int maxLevel = _engine->getAppInfo().maxStyleLevel;
    // A style set keeps the first palette of a name for good, and a removed id may come back.
    const std::string name = getId() + '#' + std::to_string(AppObjectKey::Next().column);

    auto atlas = StyleFactory::CreateAtlasImageStyles(name + "_p", image::PixelFormat::RGBA);
    std::vector<std::shared_ptr<geometry::style::pattern::IPattern>> patterns;
    // Pattern i gets atlas id 10000 + i and place i in `patterns`, so a look whose pattern index
    // is 2 draws the one stored under 10002.
    for (std::uint32_t i = 0; i < _datas.patterns.size(); ++i) {
        auto pattern = _datas.patterns[i].toGeometryData();
        pattern->makeImage();
        atlas->addStyle(kFirstPatternId + i, pattern);
        patterns.push_back(std::move(pattern));
    }

    auto palette = StyleFactory::CreatePalletePerLevelStyles(name, 0, maxLevel, {});
    std::uint32_t index = 0;
    for (const auto& entries : _datas.toGeometryData(patterns)) {
        const std::string item = "route style " + getId() + " look " + std::to_string(index);
        palette->addStyle(
            index++, geometry::builder::StyleBuilder::BuildPerLevelStyle(entries, maxLevel, item));
    }
    palette->build();
    atlas->build();
    _stylesSet->addStyles(palette);
    _stylesSet->addStyles(atlas);
    _palette = std::move(palette);
    _atlas = std::move(atlas);
}

// Drops this object's own references; a palette or atlas that a route took along lives on through
// the route's pointer.
void RouteStyle::_doRelease() {
    _palette.reset();
    _atlas.reset();
    _stylesSet.reset();
}

}  // namespace zarvo::app::api::route::style
