#pragma once

#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/effect/ParameterValue.h"
#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::graphics::effect {

/// What a pass knows of its view for one frame, and the shader parameters that follow from it.
///
/// A float cannot hold a map coordinate to the pixel. So models are moved by the reference centre,
/// and all products are taken, in double precision; only the results become floats.
struct ReservedParameters {
    Matrix4d projection = Matrix4d::Identity();
    /// The camera's view transform without its translation.
    Matrix4d view = Matrix4d::Identity();
    /// The camera's position.
    Vector3d referenceCenter = Vector3d::Zero();
    /// The horizontal and vertical fields of view, and the near and far distances.
    Vector4d lense = Vector4d::Zero();
    /// In pixels: the view, and the area that is being drawn into.
    base::toolkit::SizeT<int> viewportSize = {1, 1};
    base::toolkit::SizeT<int> drawingSize = {1, 1};

    /// The parameters that are the same for every renderable; false for any other.
    [[nodiscard]] bool getViewDependentValue(EffectParameterType type, ParameterValue& value) const;

    /// Those, and the parameters that follow from the transform of one renderable.
    [[nodiscard]] bool getValue(EffectParameterType type, const Matrix4d& model,
                                ParameterValue& value) const;
};

}  // namespace zarvo::graphics::effect
