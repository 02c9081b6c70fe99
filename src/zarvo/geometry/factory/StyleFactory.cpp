/*
 * Builds the style model for lines and polygons: the manager, sets, the style groups with their
 * single styles, and patterns. Palette, per-level palette and atlas image styles each have a group
 * class and a style class, and both are handed out through the same two interfaces, IStyles and
 * IStyle. The factory keeps no state and no reference to what it makes.
 */
#include "zarvo/geometry/factory/StyleFactory.h"

#include "zarvo/geometry/style/StyleManager.h"
#include "zarvo/geometry/style/StylesSet.h"
#include "zarvo/geometry/style/atlas/AtlasImageStyles.h"
#include "zarvo/geometry/style/palette/PalletePerLevelStyles.h"
#include "zarvo/geometry/style/palette/PalleteStyles.h"
#include "zarvo/geometry/style/pattern/Pattern.h"

namespace zarvo::geometry::factory {

using namespace style;

std::shared_ptr<IStyleManager> StyleFactory::CreateStyleManager(const view::IRenderView& view) {
    return std::make_shared<StyleManager>(view);
}

std::shared_ptr<IStylesSet> StyleFactory::CreateStylesSet() {
    return std::make_shared<StylesSet>();
}

std::shared_ptr<IStyles> StyleFactory::CreatePalleteStyles(std::string name) {
    return std::make_shared<PalleteStyles>(std::move(name));
}

std::shared_ptr<IStyle> StyleFactory::CreatePalleteStyle(const StyleData& data) {
    return std::make_shared<PalleteStyle>(data);
}

std::shared_ptr<IStyles> StyleFactory::CreatePalletePerLevelStyles(
    std::string name, int minLevel, int maxLevel, std::vector<DashStyleData> dashes) {
    // The name and the dashes were taken by value and are moved on; the two levels are passed in
    // the order minimum, maximum, which the compiler cannot check since both are int.
    return std::make_shared<PalletePerLevelStyles>(std::move(name), minLevel, maxLevel,
                                                   std::move(dashes));
}

std::shared_ptr<IStyle> StyleFactory::CreatePalletePerLevelStyle(std::vector<StyleData> datas) {
    return std::make_shared<PalletePerLevelStyle>(std::move(datas));
}

std::shared_ptr<IStyles> StyleFactory::CreateAtlasImageStyles(std::string name,
                                                              image::PixelFormat pixelFormat) {
    return std::make_shared<AtlasImageStyles>(std::move(name), pixelFormat);
}

std::shared_ptr<IStyle> StyleFactory::CreateImageStyle(std::shared_ptr<image::ImageData> image) {
    // Only the pointer is moved: other holders of the image go on sharing the same pixels with the
    // style.
    return std::make_shared<ImageStyle>(std::move(image));
}

std::shared_ptr<pattern::IPattern> StyleFactory::CreatePattern(pattern::PatternData data) {
    return std::make_shared<pattern::Pattern>(std::move(data));
}

std::shared_ptr<pattern::IPattern> StyleFactory::CreateFlowPattern(pattern::PatternData data) {
    // Takes the same data as a plain pattern; the choice of factory function alone decides which
    // class is made.
    return std::make_shared<pattern::FlowPattern>(std::move(data));
}

}  // namespace zarvo::geometry::factory
