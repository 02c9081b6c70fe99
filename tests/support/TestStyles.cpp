/*
 * Builds styles in code through the style factory. A palette is the basic piece: makeStyle() takes
 * its style from a palette with one look, and makeStylesSet() groups finished collections under a
 * name.
 */
#include "tests/support/TestStyles.h"

#include "zarvo/geometry/factory/StyleFactory.h"

namespace zarvo::test {

using geometry::factory::StyleFactory;
using namespace geometry::style;

std::shared_ptr<IStyles> makePalette(const std::string& name, const std::vector<StyleData>& looks,
                                     const std::vector<DashStyleData>& dashes) {
    constexpr int kMaxLevel = 24;
    auto palette = StyleFactory::CreatePalletePerLevelStyles(name, 0, kMaxLevel, dashes);
    for (std::uint32_t id = 0; id < looks.size(); ++id) {
        // Levels 0 to 24 are both included, hence 25 copies of the look. The style's id is its
        // index in `looks`.
        palette->addStyle(
            id, StyleFactory::CreatePalletePerLevelStyle(std::vector(kMaxLevel + 1, looks[id])));
    }
    palette->build();
    return palette;
}

std::shared_ptr<IStyle> makeStyle(const StyleData& look) {
    // The palette is dropped on return; the shared pointer keeps the style.
    return makePalette("single", {look})->getStyle(0);
}

std::shared_ptr<IStylesSet> makeStylesSet(
    const std::string& name, const std::vector<std::shared_ptr<IStyles>>& collections) {
    auto set = StyleFactory::CreateStylesSet();
    set->initialize();
    set->setName(name);
    for (const auto& collection : collections) {
        set->addStyles(collection);
    }
    return set;
}

}  // namespace zarvo::test
