/*
 * Computes the built-in shader parameters from the captured view and, where needed, one
 * renderable's model matrix. `getValue` handles what depends on the model or the reference centre
 * and hands the rest to `getViewDependentValue`, so a false from there means that neither knows
 * the type.
 */
#include "zarvo/graphics/effect/ReservedParameters.h"

namespace zarvo::graphics::effect {
namespace {

// Elements 12 to 14 hold the translation. With a model at x = 20000000.5 and the centre at
// 20000000, the result is 0.5, which a float holds exactly; at the original size neighbouring
// floats are 2 apart. The matrix is taken by value, so the caller's model is unchanged.
Matrix4d recentered(Matrix4d model, const Vector3d& center) {
    model[12] -= center.x;
    model[13] -= center.y;
    model[14] -= center.z;
    return model;
}

}  // namespace

bool ReservedParameters::getViewDependentValue(EffectParameterType type,
                                               ParameterValue& value) const {
    using enum EffectParameterType;
    switch (type) {
        case Projection: value.setMatrix(projection); break;
        case View: value.setMatrix(view); break;
        case ViewProjection: value.setMatrix(projection * view); break;
        // The inverses are computed in float, from the already narrowed matrix.
        case InverseProjection: value.setMatrix(ToMatrix4f(projection).inverseCopy()); break;
        case InverseView: value.setMatrix(ToMatrix4f(view).inverseCopy()); break;
        case CameraLense: value.setVector(lense); break;
        case TexelIncrement:
            // The step of one texel in the area drawn into, which may differ in size from the
            // view: 512 by 256 pixels give 1/512 and 1/256.
            value.setVector(Vector4d(1.0 / drawingSize.width, 1.0 / drawingSize.height, 0.0, 0.0));
            break;
        case Viewport: {
            const double width = viewportSize.width;
            const double height = viewportSize.height;
            value.setVector(Vector4d(1.0 / width, 1.0 / height, width, height));
            break;
        }
        default: return false;
    }
    return true;
}

bool ReservedParameters::getValue(EffectParameterType type, const Matrix4d& model,
                                  ParameterValue& value) const {
    using enum EffectParameterType;
    const Vector3d& center = referenceCenter;
    switch (type) {
        case ModelViewProjection:
            // The model is recentred before the view is applied, because the view has no
            // translation of its own and expects positions relative to the camera.
            value.setMatrix(projection * (view * recentered(model, center)));
            break;
        case ModelView: value.setMatrix(view * recentered(model, center)); break;
        case Model: value.setMatrix(recentered(model, center)); break;
        // The one matrix here that keeps the absolute position, so it loses precision far from the
        // origin.
        case PureModel: value.setMatrix(model); break;
        case Translation:
            value.setVector(
                Vector4d(model[12] - center.x, model[13] - center.y, model[14] - center.z, 1.0));
            break;
        case Scale: value.setVector(Vector4d(model[0], model[5], model[10], model[15])); break;
        case ReferenceCenter: value.setVector(Vector4d(center.x, center.y, center.z, 1.0)); break;
        default: return getViewDependentValue(type, value);
    }
    return true;
}

}  // namespace zarvo::graphics::effect
