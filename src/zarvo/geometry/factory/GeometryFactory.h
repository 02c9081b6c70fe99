#pragma once

#include <memory>

#include "zarvo/geometry/IGeometryManager.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::factory {

/// It comes uninitialised. The view must outlive it, and have its scene manager by initialize().
[[nodiscard]] std::shared_ptr<IGeometryManager> CreateGeometryManager(
    view::IRenderView& view, std::shared_ptr<font::IFontManager> fontManager);

}  // namespace zarvo::geometry::factory
