#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/effect/IEffectParameter.h"
#include "zarvo/graphics/effect/ParameterValue.h"
#include "zarvo/graphics/effect/ShaderVertexAttribute.h"
#include "zarvo/graphics/texture/Sampler.h"
#include "zarvo/graphics/texture/TextureLayer.h"

namespace zarvo::graphics::effect {

/// A linked OpenGL ES program with the attributes, parameters and samplers that it reads. The
/// device makes and caches it; the passes that name the same shaders share it. Frame thread only.
class ShaderProgram final : public base::object::ObjectBase<base::object::IObject> {
public:
    using Samplers = std::array<std::optional<texture::Sampler>, texture::kTextureLayerCount>;

    explicit ShaderProgram(std::shared_ptr<device::IRenderingContext> context);
    ~ShaderProgram() override;

    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Links the two shaders, once, and points each sampler at the unit of its texture slot.
    /// Throws when they do not link, or declare a sampler that is not two-dimensional.
    void upload(std::uint32_t vertexShader, std::uint32_t fragmentShader);
    /// Lets go of the shaders; the program stays usable.
    void release();

    [[nodiscard]] std::uint32_t getHandle() const { return _handle; }

    /// In ascending order of semantic.
    [[nodiscard]] const std::vector<ShaderVertexAttribute>& getVertexAttributes() const {
        return _attributes;
    }
    /// In ascending order of type.
    [[nodiscard]] const std::vector<std::shared_ptr<IEffectParameter>>& getActiveParameters()
        const {
        return _parameters;
    }
    /// Indexed by texture slot.
    [[nodiscard]] const Samplers& getActiveSamplers() const { return _samplers; }

    /// Logs and throws `std::logic_error` when the program has no such parameter.
    [[nodiscard]] const std::shared_ptr<IEffectParameter>& getParameter(
        EffectParameterType type) const;

    /// Sends a float, a vec4 or a mat4; a parameter of any other type throws `std::runtime_error`.
    /// The program must be bound. A value that the program holds already is not sent again.
    void uploadParameter(const IEffectParameter& parameter, const ParameterValue& value);
    void uploadVectorParameter(const IEffectParameter& parameter, const Vector4f& vector);
    void uploadMatrixParameter(const IEffectParameter& parameter, const Matrix4f& matrix);

private:
    /// The most floats that one parameter holds: a mat4.
    static constexpr std::size_t kMostFloats = 16;
    using Floats = std::array<float, kMostFloats>;

    void _assignTextureUnit(const IEffectParameter& parameter);
    /// Records what the parameter at `location` is about to hold; false if it holds that already.
    [[nodiscard]] bool _changes(std::uint32_t location, const float* values, std::size_t count);

    std::shared_ptr<device::IRenderingContext> _context;
    std::uint32_t _handle;
    std::uint32_t _vertexShader = 0;
    std::uint32_t _fragmentShader = 0;
    std::vector<ShaderVertexAttribute> _attributes;
    std::vector<std::shared_ptr<IEffectParameter>> _parameters;
    Samplers _samplers;
    /// By location: what each parameter was last sent, and how many of its floats count.
    std::vector<std::pair<Floats, std::size_t>> _sent;
};

}  // namespace zarvo::graphics::effect
