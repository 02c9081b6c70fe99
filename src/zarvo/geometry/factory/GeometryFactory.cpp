/*
 * Creates the concrete geometry manager, so that callers need only its interface.
 */
#include "zarvo/geometry/factory/GeometryFactory.h"

#include "zarvo/geometry/GeometryManager.h"

namespace zarvo::geometry::factory {

std::shared_ptr<IGeometryManager> CreateGeometryManager(
    view::IRenderView& view, std::shared_ptr<font::IFontManager> fontManager) {
    // Moving the shared pointer spares a reference count update.
    return std::make_shared<GeometryManager>(view, std::move(fontManager));
}

}  // namespace zarvo::geometry::factory
