/*
 * Translates between parameter numbers and names by searching one table from the top, so a
 * parameter needs a row here as well as its enumerator. Range markers such as `TEXTURE_END` have
 * rows too, and some share their number with a parameter. Row order therefore decides what a
 * search by number finds, while a search by name can reach each row.
 */
#include "zarvo/graphics/effect/EffectParameterType.h"

#include <algorithm>
#include <array>

namespace zarvo::graphics::effect {
namespace {

using enum EffectParameterType;

// The names are views of string literals, so one handed out stays valid for the life of the
// program.
struct NamedParameter {
    EffectParameterType type;
    std::string_view name;
};

/// A number with two names is known by the first.
constexpr auto kParameters = std::to_array<NamedParameter>({
    {ScreenTexture, "u_screen_texture"},
    {DecalTexture, "u_decal_texture"},
    {DepthTexture, "u_depth_texture"},
    {DiffuseTexture, "u_diffuse_texture"},
    {DiffuseTexture2, "u_diffuse_texture2"},
    {DiffuseTexture3, "u_diffuse_texture3"},
    {DiffuseTexture4, "u_diffuse_texture4"},
    {TEXTURE_END, "TEXTURE_END"},
    {ModelViewProjection, "u_mvp"},
    {PureModel, "u_pure_m"},
    {Model, "u_m"},
    {ModelView, "u_mv"},
    {Translation, "u_translation"},
    {Scale, "u_scale"},
    {ReferenceCenter, "u_ref_center"},
    {InverseProjection, "u_inv_p"},
    {InverseView, "u_inv_v"},
    {DecalReferenceZAndClipScale, "u_decal_ref_z_and_clip_scale"},
    {Projection, "u_p"},
    {View, "u_v"},
    {ViewProjection, "u_vp"},
    {ExtrudeWeight, "u_extrude_weight"},
    {TexelIncrement, "u_texel_increment"},
    {Viewport, "u_viewport"},
    {CameraLense, "u_camera_lense"},
    {ViewDirection, "u_view_direction"},
    {LightDirection, "u_light_direction"},
    {IndexVector, "u_index_vec"},
    {Index1, "u_index1"},
    {Index2, "u_index2"},
    {RESERVED_PARAMETER_END, "RESERVED_PARAMETER_END"},
    {ScreenSampler, "u_screen_sampler"},
    {DecalSampler, "u_decal_sampler"},
    {DepthSampler, "u_depth_sampler"},
    {DiffuseSampler, "u_diffuse_sampler"},
    {DiffuseSampler2, "u_diffuse_sampler2"},
    {DiffuseSampler3, "u_diffuse_sampler3"},
    {DiffuseSampler4, "u_diffuse_sampler4"},
    {SAMPLER_END, "SAMPLER_END"},
    {DiffuseColor, "u_diffuse_color"},
    {AmbientColor, "u_ambient_color"},
    {SpecularColor, "u_specular_color"},
    {MATERIAL_END, "MATERIAL_END"},
    {PixelRotation, "u_pixel_rotation"},
    {PixelTranslationScale, "u_pixel_translation_scale"},
    {PixelAnchor, "u_pixel_anchor"},
    {PaletteInfo, "u_palette_info"},
    {SpriteSpace, "u_sprite_space"},
    {VECTOR_PARAMETER_END, "VECTOR_PARAMETER_END"},
    {MATRIX_PARAMETER_BEGIN, "MATRIX_PARAMETER_BEGIN"},
    {PixelMatrix, "u_pixel_matrix"},
    {RotationMatrix, "u_r_matrix"},
    {SpriteMatrix, "u_sprite_matrix"},
    {MATRIX_PARAMETER_END, "MATRIX_PARAMETER_END"},
    {ViewDiffuse, "u_view_diffuse"},
    {ViewScale, "u_view_scale"},
    {ViewInfo, "u_view_info"},
    {ViewLevel, "u_view_level"},
    {DimmedColor, "u_dimmed_color"},
    {VIEW_VECTOR_PARAMETER_END, "VIEW_VECTOR_PARAMETER_END"},
    {DistanceMax, "u_distance_max"},
});

}  // namespace

// 6 gives "u_diffuse_texture4", because that row stands before the one of `TEXTURE_END`, which is
// also 6. A number without a row, such as 7, gives an empty view whose `data()` is null, so test
// it before using it as a C string.
std::string_view EffectParameterTypeToString(EffectParameterType type) {
    const auto found = std::ranges::find(kParameters, type, &NamedParameter::type);
    return found != kParameters.end() ? found->name : std::string_view{};
}

// The match is exact and case-sensitive: "u_mv" does not find "u_mvp". An unknown name gives no
// value instead of 0, since 0 is `ScreenTexture`. Marker names are found like the others, so
// "TEXTURE_END" gives 6.
std::optional<EffectParameterType> StringToEffectParameterType(std::string_view name) {
    const auto found = std::ranges::find(kParameters, name, &NamedParameter::name);
    if (found == kParameters.end()) return std::nullopt;
    return found->type;
}

}  // namespace zarvo::graphics::effect
