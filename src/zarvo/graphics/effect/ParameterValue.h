#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::graphics::effect {

/// The value of an effect parameter on its way to a shader: a float, a vector, a matrix or a
/// texture name. A pass reuses one for all its parameters.
class ParameterValue {
public:
    static constexpr std::uint32_t kMaxByteSize = 16 * sizeof(float);

    void setFloat(float value) {
        _floats[0] = value;
        _byteSize = sizeof(float);
    }

    /// Takes a vector of floats or of doubles.
    template <typename Vector4>
    void setVector(const Vector4& vector) {
        _floats[0] = static_cast<float>(vector.x);
        _floats[1] = static_cast<float>(vector.y);
        _floats[2] = static_cast<float>(vector.z);
        _floats[3] = static_cast<float>(vector.w);
        _byteSize = 4 * sizeof(float);
    }

    template <typename Matrix4>
    void setMatrix(const Matrix4& matrix) {
        for (std::size_t i = 0; i < _floats.size(); ++i) {
            _floats[i] = static_cast<float>(matrix[i]);
        }
        _byteSize = kMaxByteSize;
    }

    void setTextureHandle(std::uint32_t handle) { setFloat(std::bit_cast<float>(handle)); }

    [[nodiscard]] std::uint32_t getTextureHandle() const {
        return std::bit_cast<std::uint32_t>(_floats[0]);
    }

    [[nodiscard]] const float* data() const { return _floats.data(); }
    /// How many bytes of `data` the value takes.
    [[nodiscard]] std::uint32_t byteSize() const { return _byteSize; }

private:
    std::array<float, 16> _floats{};
    std::uint32_t _byteSize = 0;
};

}  // namespace zarvo::graphics::effect
