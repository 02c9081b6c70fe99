#include "zarvo/geometry/factory/FontFactory.h"

#include <utility>

#include "zarvo/geometry/font/FontManager.h"

namespace zarvo::geometry::factory {

std::shared_ptr<font::IFontManager> FontFactory::CreateFontManager(
    app::IAppEngine& engine, std::string baseAddress, const font::FontCacheOption& option) {
    return std::make_shared<font::FontManager>(engine, std::move(baseAddress), option);
}

}  // namespace zarvo::geometry::factory
