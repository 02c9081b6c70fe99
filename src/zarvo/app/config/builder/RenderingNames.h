#pragma once

#include <string_view>

#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/effect/ScreenQuad.h"
#include "zarvo/graphics/texture/TextureLayer.h"

namespace zarvo::app::config::builder {

/// The words of technique and effect documents, which both back ends' makers inherit. Each function
/// matches the whole text, case-sensitively, and has a default for any other.
class RenderingNames {
public:
    RenderingNames() = delete;

    /// Less or equal by default.
    static graphics::CompareMode GetCompareMode(std::string_view name);
    /// Replace by default.
    static graphics::StencilOperation GetStencilOperation(std::string_view name);
    /// Destination alpha by default.
    static graphics::BlendFactor GetBlendFactor(std::string_view name);
    /// Add by default, which has no name.
    static graphics::BlendMode GetBlendMode(std::string_view name);
    /// Back faces by default.
    static graphics::CullFaceType GetCullMode(std::string_view name);
    /// The whole view by default.
    static graphics::effect::ScreenLayout GetScreenLayout(std::string_view name);
    /// Invalid by default.
    static graphics::texture::TextureLayer GetTextureLayer(std::string_view name);
    /// Nearest unless "Linear".
    static graphics::SamplerFilterType GetSamplerFilterType(std::string_view name);
    /// Clamped unless "Repeat".
    static graphics::SamplerWrapType GetSamplerWrapType(std::string_view name);
};

}  // namespace zarvo::app::config::builder
