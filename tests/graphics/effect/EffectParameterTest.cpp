/*
 * Tests how effect parameters are named, how their default values are bounded and how
 * ReservedParameters computes the values of built-in ones. The fixture holds one fixed camera and
 * one model, and its valueOf boils each result down to four floats that can be worked out by hand.
 * ElementsAre compares exactly, so the inputs are chosen to give results that a float holds
 * without rounding, except where the rounding is the point.
 */
#include <vector>

#include <gmock/gmock.h>

#include "zarvo/graphics/effect/EffectParameter.h"
#include "zarvo/graphics/effect/ReservedParameters.h"

namespace zarvo::graphics::effect {
namespace {

using enum EffectParameterType;
using testing::ElementsAre;

TEST(EffectParameterType, ANumberWithTwoNamesIsKnownByTheFirst) {
    EXPECT_EQ(StringToEffectParameterType("u_diffuse_texture4"), DiffuseTexture4);
    // TEXTURE_END has the same number as DiffuseTexture4. Both names are understood, but the
    // number turns back into the first one.
    EXPECT_EQ(StringToEffectParameterType("TEXTURE_END"), DiffuseTexture4);
    EXPECT_EQ(EffectParameterTypeToString(TEXTURE_END), "u_diffuse_texture4");
    EXPECT_EQ(StringToEffectParameterType("u_pixel_matrix"), PixelMatrix);

    EXPECT_EQ(StringToEffectParameterType("mvp"), std::nullopt);
    // A number without a name gives an empty string and no group, rather than an error.
    EXPECT_EQ(EffectParameterTypeToString(EffectParameterType{7}), "");
    EXPECT_EQ(groupOf(EffectParameterType{7}), EffectParameterGroup::None);
}

TEST(EffectParameter, RefusesArraysAndOversizedDefaults) {
    EXPECT_THROW(EffectParameter(Model, UniformDataType::Matrix4, 2, 0), std::logic_error);

    EffectParameter parameter(ModelViewProjection, UniformDataType::Matrix4, 1, 0);
    EXPECT_EQ(parameter.getName(), "u_mvp");
    // A 4x4 matrix of floats takes 16 * 4 = 64 bytes, so this just fits. One byte more must throw
    // and leave the earlier bytes untouched.
    parameter.setDefaultValue(std::vector(64, std::byte{1}));
    EXPECT_THROW(parameter.setDefaultValue(std::vector(65, std::byte{2})), std::runtime_error);
    EXPECT_TRUE(std::ranges::equal(parameter.getDefaultValue(), std::vector(64, std::byte{1})));
}

/// Scales by `scale`, then moves to `position`.
Matrix4d transform(const Vector3d& scale, const Vector3d& position = Vector3d::Zero()) {
    Matrix4d matrix = Matrix4d::Identity();
    matrix[0] = scale.x, matrix[5] = scale.y, matrix[10] = scale.z;
    // Column-major order puts the translation at 12 to 14, where valueOf reads it back.
    matrix[12] = position.x, matrix[13] = position.y, matrix[14] = position.z;
    return matrix;
}

class ReservedParametersTest : public testing::Test {
protected:
    /// A vector, or the x scale and the translation of a matrix; empty for no value.
    [[nodiscard]] std::vector<float> valueOf(EffectParameterType type) const {
        ParameterValue value;
        if (!_parameters.getValue(type, _model, value)) return {};
        const float* floats = value.data();
        // Sixteen bytes are four floats, a vector; any other size is read as a 4x4 matrix.
        if (value.byteSize() == 16) return {floats, floats + 4};
        return {floats[0], floats[12], floats[13], floats[14]};
    }

    // So far out that a float cannot tell the model from the centre by less than a metre.
    const ReservedParameters _parameters{
        .projection = transform({0.5, 0.5, 0.5}, {1, 0, 0}),
        .view = transform({4, 4, 4}),
        .referenceCenter = {14000000, 4000000, 0},
        .viewportSize = {512, 256},
        .drawingSize = {64, 32},
    };
    const Matrix4d _model = transform({2, 3, 4}, {14000010.25, 4000000, 5});
};

TEST_F(ReservedParametersTest, MovesModelsToTheCameraBeforeTheyBecomeFloats) {
    // The centre is subtracted in double: 14000010.25 - 14000000 = 10.25.
    EXPECT_THAT(valueOf(Translation), ElementsAre(10.25, 0, 5, 1));
    EXPECT_THAT(valueOf(Model), ElementsAre(2, 10.25, 0, 5));
    EXPECT_THAT(valueOf(ModelView), ElementsAre(8, 41, 0, 20));
    // The view scales x to 4 * 10.25 = 41, then the projection halves it and adds 1, giving 21.5.
    EXPECT_THAT(valueOf(ModelViewProjection), ElementsAre(4, 21.5, 0, 10));
    // Not moved to the centre, so x loses its quarter: floats of this size are 1 apart.
    EXPECT_THAT(valueOf(PureModel), ElementsAre(2, 14000010, 4000000, 5));
    EXPECT_THAT(valueOf(Scale), ElementsAre(2, 3, 4, 1));
    EXPECT_THAT(valueOf(ReferenceCenter), ElementsAre(14000000, 4000000, 0, 1));
}

TEST_F(ReservedParametersTest, DescribesTheView) {
    EXPECT_THAT(valueOf(Projection), ElementsAre(0.5, 1, 0, 0));
    EXPECT_THAT(valueOf(View), ElementsAre(4, 0, 0, 0));
    // The view applies first; the other order would scale the projection's shift of 1 to 4.
    EXPECT_THAT(valueOf(ViewProjection), ElementsAre(2, 1, 0, 0));
    // Undoing x * 0.5 + 1 gives x * 2 - 2.
    EXPECT_THAT(valueOf(InverseProjection), ElementsAre(2, -2, 0, 0));
    EXPECT_THAT(valueOf(InverseView), ElementsAre(0.25, 0, 0, 0));
    EXPECT_THAT(valueOf(Viewport), ElementsAre(1.0 / 512, 1.0 / 256, 512, 256));
    // Taken from drawingSize, not viewportSize.
    EXPECT_THAT(valueOf(TexelIncrement), ElementsAre(1.0 / 64, 1.0 / 32, 0, 0));
    EXPECT_THAT(valueOf(ExtrudeWeight), testing::IsEmpty());

    ParameterValue value;
    // This call gets no model, so it must refuse a value that depends on one.
    EXPECT_FALSE(_parameters.getViewDependentValue(ModelViewProjection, value));
}

}  // namespace
}  // namespace zarvo::graphics::effect
