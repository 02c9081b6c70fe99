/*
 * Supplies the shared manager base with line and polygon sets.
 */
#include "zarvo/geometry/style/StyleManager.h"

#include "zarvo/geometry/style/StylesSet.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::style {

void StyleManager::release() {
    clear();
    // The default set may also have been in the table; its second release finds no collections.
    _releaseDefaultSet();
}

std::shared_ptr<IStylesSet> StyleManager::_makeSet() const {
    return std::make_shared<StylesSet>();
}

void StyleManager::_releaseSet(IStylesSet& set) const {
    set.release(_view.getGraphicsDevice());
}

}  // namespace zarvo::geometry::style
