#include "zarvo/geometry/label/point/PointTransform.h"

#include <cmath>
#include <numbers>

#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::label {
namespace {

/// About the axis that points out of the screen; w is cos(pi / 2) in single precision.
constexpr Quaternionf kHalfTurn{0.0f, 0.0f, 1.0f, -4.371139e-8f};

struct Steps {
    bool scale = false;
    bool rotate = false;
    bool translate = false;
};

constexpr Steps stepsOf(TransformType type) {
    switch (type) {
        case TransformType::S: return {.scale = true};
        case TransformType::SR: return {.scale = true, .rotate = true};
        case TransformType::SRT: return {.scale = true, .rotate = true, .translate = true};
        case TransformType::ST: return {.scale = true, .translate = true};
        case TransformType::R: return {.rotate = true};
        case TransformType::RT: return {.rotate = true, .translate = true};
        case TransformType::T: return {.translate = true};
        default: return {};
    }
}

bool isUpsideDown(const Quaternionf& rotation) {
    // In single precision: a roll of exactly a quarter turn stays as it is.
    return std::abs(rotation.toEulerAngle().roll) > std::numbers::pi_v<float> / 2;
}

}  // namespace

void PointTransform::apply(LabelQuad& quad, const Vector2f& center) const {
    if (_selected.type == TransformType::None) return;

    const Steps steps = stepsOf(_selected.type);
    const Quaternionf rotation = steps.rotate ? getScreenRotation(_selected.method) : Quaternionf();
    for (LabelVertexData& vertex : quad) {
        Vector2f offset = vertex.position - center;
        if (steps.rotate) offset = rotation * offset;
        if (steps.scale) offset = offset * _data.scale;
        if (steps.translate) offset += _data.translation;
        vertex.position = offset + center;
    }
}

void PointTransform::setData(const TransformData& data) {
    _data = data;
    _selected = data.info;
}

void PointTransform::copyFrom(const PointTransform& other) {
    // The copy runs what the copied info names, even where the other has not selected it yet.
    _data = other._data;
    _selected = other._data.info;
}

Quaternionf PointTransform::getScreenRotation(OrientationMethod method) const {
    if (method == OrientationMethod::Screen) return _data.rotation;

    const Quaternionf withMap =
        _view.getSceneManager()->getCamera()->getRollQuaternion() * _data.rotation;
    const bool flip = method == OrientationMethod::Upright && isUpsideDown(withMap);
    return flip ? withMap * kHalfTurn : withMap;
}

}  // namespace zarvo::geometry::label
