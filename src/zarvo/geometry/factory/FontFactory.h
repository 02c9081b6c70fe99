#pragma once

#include <memory>
#include <string>

#include "zarvo/geometry/font/FontCacheOption.h"
#include "zarvo/geometry/font/IFontManager.h"
#include "zarvo/geometry/font/IFontSource.h"

namespace zarvo::geometry::factory {

class FontFactory {
public:
    FontFactory() = delete;

    /// `baseAddress` has no slash at its end and may carry a port. The caller then calls
    /// `initialize`, once the source can reach the bundle.
    [[nodiscard]] static std::shared_ptr<font::IFontManager> CreateFontManager(
        std::unique_ptr<font::IFontSource> source, std::string baseAddress,
        const font::FontCacheOption& option);
};

}  // namespace zarvo::geometry::factory
