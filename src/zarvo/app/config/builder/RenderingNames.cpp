/*
 * Translates the words of the rendering documents into the engine's enum values. The functions
 * keep no state, and most pass a small table and a fallback to one shared lookup. Matching is
 * exact and case-sensitive, and an unknown or missing word is never reported: it silently becomes
 * the fallback, so changing a fallback changes each document that relies on it.
 */
#include "zarvo/app/config/builder/RenderingNames.h"

#include <initializer_list>
#include <utility>

namespace zarvo::app::config::builder {
namespace {

// Scans the table in order and returns the first match by value. Neither the name nor the table is
// kept, so callers may pass a temporary string.
template <typename Value>
Value lookUp(std::string_view name, Value fallback,
             std::initializer_list<std::pair<std::string_view, Value>> table) {
    for (const auto& [word, value] : table) {
        if (word == name) return value;
    }
    return fallback;
}

}  // namespace

// The fallback also serves stencil tests, so a stencil section without "compare" tests with
// LessEqual and not Always.
graphics::CompareMode RenderingNames::GetCompareMode(std::string_view name) {
    using enum graphics::CompareMode;
    return lookUp(name, LessEqual,
                  {{"always", Always},
                   {"equal", Equal},
                   {"greater", Greater},
                   {"greater_equal", GreaterEqual},
                   {"less", Less},
                   {"less_equal", LessEqual},
                   {"never", Never},
                   {"not_equal", NotEqual}});
}

// Keep has to be written out: an operation that is left out replaces the stencil value. The
// misspelt word is the only one that gives DecrementClamp; "decrement_saturate" would end as
// Replace.
graphics::StencilOperation RenderingNames::GetStencilOperation(std::string_view name) {
    using enum graphics::StencilOperation;
    // The first word is misspelt in the file format itself.
    return lookUp(name, Replace,
                  {{"dcrement_saturate", DecrementClamp},
                   {"decrement_wrap", DecrementWrap},
                   {"increment_saturate", IncrementClamp},
                   {"increment_wrap", IncrementWrap},
                   {"invert", Invert},
                   {"keep", Keep},
                   {"set", Replace},
                   {"zero", Zero}});
}

graphics::BlendFactor RenderingNames::GetBlendFactor(std::string_view name) {
    using enum graphics::BlendFactor;
    // A missing factor is neither One nor Zero but DestinationAlpha, so a blend section should
    // name both "source" and "dest".
    return lookUp(name, DestinationAlpha,
                  {{"destination_alpha", DestinationAlpha},
                   {"destination_color", DestinationColor},
                   {"one", One},
                   {"one_minus_destination_alpha", OneMinusDestinationAlpha},
                   {"one_minus_destination_color", OneMinusDestinationColor},
                   {"one_minus_source_alpha", OneMinusSourceAlpha},
                   {"one_minus_source_color", OneMinusSourceColor},
                   {"source_alpha", SourceAlpha},
                   {"source_color", SourceColor},
                   {"zero", Zero}});
}

graphics::BlendMode RenderingNames::GetBlendMode(std::string_view name) {
    using enum graphics::BlendMode;
    // Addition has no entry of its own; "add" would reach it through the fallback, like a missing
    // mode.
    return lookUp(name, Add,
                  {{"subtract", Subtract},
                   {"reverse_subtract", ReverseSubtract},
                   {"min", Min},
                   {"max", Max}});
}

graphics::CullFaceType RenderingNames::GetCullMode(std::string_view name) {
    using enum graphics::CullFaceType;
    // Back is reached only through the fallback. "frontAndBack" is in camel case, unlike the
    // underscored words of the other tables.
    return lookUp(name, Back, {{"none", None}, {"front", Front}, {"frontAndBack", FrontAndBack}});
}

graphics::effect::ScreenLayout RenderingNames::GetScreenLayout(std::string_view name) {
    using enum graphics::effect::ScreenLayout;
    return lookUp(name, Full,
                  {{"left", Left},
                   {"right", Right},
                   {"top", Top},
                   {"bottom", Bottom},
                   {"top_left", TopLeft},
                   {"top_right", TopRight},
                   {"bottom_left", BottomLeft},
                   {"bottom_right", BottomRight}});
}

graphics::texture::TextureLayer RenderingNames::GetTextureLayer(std::string_view name) {
    using enum graphics::texture::TextureLayer;
    // Invalid marks a word that names no layer. "depthTexture" is known here although the read
    // slots of a GL pass do not include it.
    return lookUp(name, Invalid,
                  {{"screen", Screen},
                   {"decal", Decal},
                   {"depthTexture", DepthTexture},
                   {"diffuse", Diffuse},
                   {"diffuse2", Diffuse2},
                   {"diffuse3", Diffuse3},
                   {"diffuse4", Diffuse4}});
}

graphics::SamplerFilterType RenderingNames::GetSamplerFilterType(std::string_view name) {
    using enum graphics::SamplerFilterType;
    // The capital matters: "linear" gives Nearest.
    return name == "Linear" ? Linear : Nearest;
}

graphics::SamplerWrapType RenderingNames::GetSamplerWrapType(std::string_view name) {
    using enum graphics::SamplerWrapType;
    // Here too, "repeat" in lower case gives ClampToEdge, as does any other word.
    return name == "Repeat" ? Repeat : ClampToEdge;
}

}  // namespace zarvo::app::config::builder
