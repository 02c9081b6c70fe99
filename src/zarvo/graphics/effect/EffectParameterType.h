#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zarvo::graphics::effect {

/// Every value that the engine can give a shader. A shader asks for one by declaring a uniform of
/// its name; the range that the number lies in says where the value comes from.
enum class EffectParameterType : std::int32_t {
    // The material's texture in the `TextureLayer` of the same number.
    ScreenTexture = 0,
    DecalTexture = 1,
    DepthTexture = 2,
    DiffuseTexture = 3,
    DiffuseTexture2 = 4,
    DiffuseTexture3 = 5,
    DiffuseTexture4 = 6,
    TEXTURE_END = DiffuseTexture4,

    // Reserved: computed by the pass; see `ReservedParameters`.
    ModelViewProjection = 10,
    PureModel = 11,
    Model = 12,
    Projection = 13,
    View = 14,
    ModelView = 15,
    ViewProjection = 16,
    Translation = 17,
    Scale = 18,
    ReferenceCenter = 20,
    InverseProjection = 21,
    InverseView = 22,
    DecalReferenceZAndClipScale = 23,
    ExtrudeWeight = 30,
    TexelIncrement = 31,
    Viewport = 32,
    CameraLense = 34,
    ViewDirection = 35,
    LightDirection = 36,
    IndexVector = 37,
    Index1 = 38,
    Index2 = 39,
    RESERVED_PARAMETER_END = 100,

    // Metal's sampler arguments, bound along with their textures.
    ScreenSampler = 200,
    DecalSampler = 201,
    DepthSampler = 202,
    DiffuseSampler = 203,
    DiffuseSampler2 = 204,
    DiffuseSampler3 = 205,
    DiffuseSampler4 = 206,
    SAMPLER_END = DiffuseSampler4,

    // The material's colour of the `MaterialType` of the same number.
    DiffuseColor = 1001,
    AmbientColor = 1002,
    SpecularColor = 1003,
    MATERIAL_END = 2000,

    // Set on the renderable with `setParameter`.
    PixelRotation = 2001,
    PixelTranslationScale = 2002,
    PixelAnchor = 2003,
    PaletteInfo = 2004,
    SpriteSpace = 2005,
    VECTOR_PARAMETER_END = 3000,

    // Set on the renderable with `setMatrix`.
    MATRIX_PARAMETER_BEGIN = 3001,
    PixelMatrix = 3001,
    RotationMatrix = 3002,
    SpriteMatrix = 3003,
    MATRIX_PARAMETER_END = 4000,

    // The render view's `ViewEffectParameterType` of the same number.
    ViewDiffuse = 4001,
    ViewScale = 4002,
    ViewInfo = 4003,
    ViewLevel = 4004,
    DimmedColor = 4005,
    VIEW_VECTOR_PARAMETER_END = 5000,

    // One float: the x of the vector set on the renderable with `setParameter`.
    DistanceMax = 5001,
};

/// The vectors that a render view holds for all its passes.
enum class ViewEffectParameterType : std::int32_t {
    ViewDiffuse = 4001,
    ViewScale = 4002,
    ViewInfo = 4003,
    ViewLevel = 4004,
    DimmedColor = 4005,
};

/// Where the value of a parameter comes from.
enum class EffectParameterGroup {
    None,
    Texture,
    Reserved,
    Sampler,
    MaterialColor,
    Vector,
    Matrix,
    ViewVector,
    Scalar,
};

[[nodiscard]] constexpr EffectParameterGroup groupOf(EffectParameterType type) {
    using enum EffectParameterType;
    using Group = EffectParameterGroup;
    const auto within = [type](auto first, auto last) { return first <= type && type <= last; };

    if (within(ScreenTexture, TEXTURE_END)) return Group::Texture;
    if (within(ModelViewProjection, RESERVED_PARAMETER_END)) return Group::Reserved;
    if (within(ScreenSampler, SAMPLER_END)) return Group::Sampler;
    if (within(DiffuseColor, MATERIAL_END)) return Group::MaterialColor;
    if (within(PixelRotation, VECTOR_PARAMETER_END)) return Group::Vector;
    if (within(MATRIX_PARAMETER_BEGIN, MATRIX_PARAMETER_END)) return Group::Matrix;
    if (within(ViewDiffuse, VIEW_VECTOR_PARAMETER_END)) return Group::ViewVector;
    return type == DistanceMax ? Group::Scalar : Group::None;
}

/// The name that shaders use, such as "u_mvp"; empty for a number that is no parameter.
[[nodiscard]] std::string_view EffectParameterTypeToString(EffectParameterType type);
[[nodiscard]] std::optional<EffectParameterType> StringToEffectParameterType(std::string_view name);

}  // namespace zarvo::graphics::effect
