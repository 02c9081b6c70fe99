/*
 * Creates the concrete font manager, so that callers need only its interface.
 */
#include "zarvo/geometry/factory/FontFactory.h"

#include <utility>

#include "zarvo/geometry/font/FontManager.h"

namespace zarvo::geometry::factory {

std::shared_ptr<font::IFontManager> FontFactory::CreateFontManager(
    std::unique_ptr<font::IFontSource> source, std::string baseAddress,
    const font::FontCacheOption& option) {
    // A `unique_ptr` cannot be copied, so the source has to be moved on.
    return std::make_shared<font::FontManager>(std::move(source), std::move(baseAddress), option);
}

}  // namespace zarvo::geometry::factory
