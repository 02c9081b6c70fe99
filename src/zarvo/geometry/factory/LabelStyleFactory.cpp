/*
 * Builds the label style objects: a manager, sets, named groups of styles, and single styles that
 * are either plain or per level. Each call returns a new object through its interface, and the
 * factory keeps nothing.
 */
#include "zarvo/geometry/factory/LabelStyleFactory.h"

#include "zarvo/geometry/style/label/LabelStyle.h"
#include "zarvo/geometry/style/label/LabelStyleManager.h"

namespace zarvo::geometry::factory {

using namespace style;

std::shared_ptr<ILabelStyleManager> LabelStyleFactory::CreateStyleManager() {
    return std::make_shared<LabelStyleManager>();
}

std::shared_ptr<ILabelStylesSet> LabelStyleFactory::CreateStylesSet() {
    return std::make_shared<LabelStylesSet>();
}

std::shared_ptr<ILabelStyles> LabelStyleFactory::CreateStyles(std::string name) {
    return std::make_shared<LabelStyles>(std::move(name));
}

std::shared_ptr<ILabelStyle> LabelStyleFactory::CreateStyle(const LabelStyleData& data) {
    return std::make_shared<LabelStyle>(data);
}

std::shared_ptr<ILabelStyle> LabelStyleFactory::CreatePerLevelStyle(PerLevelLabelStyleDatas datas) {
    // Both kinds of style come back as ILabelStyle, so code that receives one need not know
    // whether it varies by level.
    return std::make_shared<LabelPerLevelStyle>(std::move(datas));
}

}  // namespace zarvo::geometry::factory
