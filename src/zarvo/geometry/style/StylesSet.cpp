/*
 * Adds to the shared set what line and polygon collections need: building their image before they
 * are published and dropping their textures on release.
 */
#include "zarvo/geometry/style/StylesSet.h"

#include "zarvo/geometry/style/palette/PalleteStyles.h"

namespace zarvo::geometry::style {

void StylesSet::release(graphics::device::IGraphicsDevice* device) {
    // By the time textures go, the set is already invalid and its table empty.
    for (const auto& [name, styles] : _invalidate()) {
        if (device) styles->removeTexture(*device);
    }
}

void StylesSet::addStyles(const std::shared_ptr<IStyles>& styles) {
    // Checking the name first avoids building a collection that add() would discard.
    if (!styles || _collections.contains(styles->getName())) return;
    // Workers may find the collection as soon as it is added.
    styles->build();
    _collections.add(styles);
}

std::shared_ptr<IStyles> StylesSet::_makeDefaultStyles() const {
    const StyleData road{.color = image::Color(0xFFFCCBFF),
                         .size = 10.0f,
                         .strokeSize = 1.0f,
                         .strokeColor = image::Color(0xBBBBB3FF)};
    auto styles = std::make_shared<PalleteStyles>(kDefaultName);
    // As the only style, it answers for every id.
    styles->addStyle(0, std::make_shared<PalleteStyle>(road));
    styles->build();
    return styles;
}

}  // namespace zarvo::geometry::style
