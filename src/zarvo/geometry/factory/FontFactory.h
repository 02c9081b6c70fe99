#pragma once

#include <memory>
#include <string>

#include "zarvo/geometry/font/FontCacheOption.h"
#include "zarvo/geometry/font/IFontManager.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::geometry::factory {

class FontFactory {
public:
    FontFactory() = delete;

    /// `baseAddress` has no slash at its end and may carry a port. The caller then calls
    /// `initialize`, once the asset manager knows its paths.
    [[nodiscard]] static std::shared_ptr<font::IFontManager> CreateFontManager(
        app::IAppEngine& engine, std::string baseAddress, const font::FontCacheOption& option);
};

}  // namespace zarvo::geometry::factory
