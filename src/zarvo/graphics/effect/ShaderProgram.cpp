/*
 * Links an OpenGL ES program from two shaders, lists what it reads, and sends its uniform values,
 * skipping those it holds already. upload() comes first: it fills the sorted attribute and
 * parameter lists and points the samplers at their units. A pass then finds a parameter with
 * getParameter() and hands it to one of the calls that send a value, which ask _changes() whether
 * the context has to be called at all.
 */
#include "zarvo/graphics/effect/ShaderProgram.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>
#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/IRenderingContext.h"

namespace zarvo::graphics::effect {
namespace {

[[noreturn]] void throwUnsupportedType() {
    throw std::runtime_error("integer uniform parameter type is not supported.");
}

}  // namespace

// _handle is made through _context, so _context has to stay declared before it in the class.
ShaderProgram::ShaderProgram(std::shared_ptr<device::IRenderingContext> context)
    : _context(std::move(context)), _handle(_context->makeProgram()) {}

// The program shares ownership of the context, so the context is still there to delete the handle.
ShaderProgram::~ShaderProgram() {
    if (_handle != 0) _context->deleteProgram(_handle);
}

void ShaderProgram::upload(std::uint32_t vertexShader, std::uint32_t fragmentShader) {
    // If this throws, the shader names and the lists below stay as they were.
    _context->compileProgram(_handle, vertexShader, fragmentShader);
    _vertexShader = vertexShader;
    _fragmentShader = fragmentShader;

    // Linking sets every parameter back to zero.
    _sent.clear();
    auto [attributes, parameters] = _context->extractProgramParameters(_handle);
    _attributes = std::move(attributes);
    _parameters = std::move(parameters);
    std::ranges::sort(_attributes, {}, &ShaderVertexAttribute::semantic);
    std::ranges::sort(_parameters, {}, &IEffectParameter::getId);

    for (const auto& parameter : _parameters) {
        _assignTextureUnit(*parameter);
    }
}

// A uniform keeps its value for the life of the program, so this is not repeated per frame.
void ShaderProgram::_assignTextureUnit(const IEffectParameter& parameter) {
    const UniformDataType dataType = parameter.getDataType();
    if (dataType == UniformDataType::Sampler3D || dataType == UniformDataType::SamplerCube) {
        // Only 2D samplers are bound; a shader asking for others fails its upload.
        throw std::logic_error("not implemented");
    }
    if (dataType != UniformDataType::Sampler2D) return;
    // Such a sampler keeps the zero that linking gave it and gets no entry in _samplers.
    if (groupOf(parameter.getId()) != EffectParameterGroup::Texture) return;

    // The parameter's number serves as texture slot and as unit: a texture parameter numbered 3
    // reads unit 3 and fills entry 3. A number past the last slot makes at() throw
    // std::out_of_range.
    const auto unit = static_cast<int>(parameter.getId());
    _context->updateParameter1iv(parameter.getHandle(), &unit, 1);
    _samplers.at(unit) = {TextureTargetType::Texture2D, static_cast<std::uint32_t>(unit),
                          parameter.getHandle()};
}

// Each stored name becomes zero as it is handed over, so a second call does not detach the same
// shader again.
void ShaderProgram::release() {
    _context->detachShader(_handle, std::exchange(_vertexShader, 0));
    _context->detachShader(_handle, std::exchange(_fragmentShader, 0));
}

// The reference points into _parameters, so it lasts until the next upload() at most.
const std::shared_ptr<IEffectParameter>& ShaderProgram::getParameter(
    EffectParameterType type) const {
    const auto found = std::ranges::find(_parameters, type, &IEffectParameter::getId);
    if (found != _parameters.end()) return *found;

    const std::string name{EffectParameterTypeToString(type)};
    common::log2Error(common::kCoreTag, "INVALID SHADER PARAM %s", name.c_str());
    throw std::logic_error("invalid parameter type");
}

// The renderables of one tile share their model matrix and palette, and most renderables their
// colour, so most values that the passes send are the ones that the program holds already.
bool ShaderProgram::_changes(std::uint32_t location, const float* values, std::size_t count) {
    // Locations are small numbers; a driver that hands out others is simply not remembered.
    constexpr std::uint32_t kMostRemembered = 256;
    if (location >= kMostRemembered) return true;
    // A new entry has a count of zero, which matches none of the counts passed here (1, 4 and 16),
    // so the first value for a location is sent. Location 5 grows an empty table to six entries.
    if (location >= _sent.size()) _sent.resize(location + 1, {Floats{}, 0});

    auto& [sent, sentCount] = _sent[location];
    if (sentCount == count &&
        std::equal(values, values + count, sent.begin(), [](float a, float b) {
            // Comparing bits sends a change from 0.0 to -0.0, which == would miss, and skips a
            // repeated NaN, which == would send each time.
            return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
        })) {
        return false;
    }
    // From here on the value counts as sent, so a caller that gets true has to send it.
    std::copy(values, values + count, sent.begin());
    sentCount = count;
    return true;
}

void ShaderProgram::uploadParameter(const IEffectParameter& parameter,
                                    const ParameterValue& value) {
    const std::uint32_t location = parameter.getHandle();
    switch (parameter.getDataType()) {
        case UniformDataType::Float:
            if (_changes(location, value.data(), 1)) {
                _context->updateParameter1fv(location, value.data(), 1);
            }
            return;
        case UniformDataType::Vector4:
            // Four floats are compared, but they go out as one vector, hence the 1 in the call
            // below.
            if (_changes(location, value.data(), 4)) {
                _context->updateParameter4fv(location, value.data(), 1);
            }
            return;
        case UniformDataType::Matrix4:
            if (_changes(location, value.data(), kMostFloats)) {
                _context->updateParameterMatrix4fv(location, value.data(), 1);
            }
            return;
        default: throwUnsupportedType();
    }
}

void ShaderProgram::uploadVectorParameter(const IEffectParameter& parameter,
                                          const Vector4f& vector) {
    if (parameter.getDataType() != UniformDataType::Vector4) throwUnsupportedType();
    ParameterValue value;
    // Going through uploadParameter() keeps the record in _sent right for vectors too.
    value.setVector(vector);
    uploadParameter(parameter, value);
}

void ShaderProgram::uploadMatrixParameter(const IEffectParameter& parameter,
                                          const Matrix4f& matrix) {
    if (parameter.getDataType() != UniformDataType::Matrix4) throwUnsupportedType();
    // Sent straight from the matrix, which saves a copy into a ParameterValue; the record in _sent
    // is the same one that uploadParameter() uses.
    if (_changes(parameter.getHandle(), matrix.data(), kMostFloats)) {
        _context->updateParameterMatrix4fv(parameter.getHandle(), matrix.data(), 1);
    }
}

}  // namespace zarvo::graphics::effect
