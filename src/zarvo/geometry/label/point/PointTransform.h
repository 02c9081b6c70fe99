#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/ITransform.h"
#include "zarvo/geometry/label/LabelVertexData.h"
#include "zarvo/geometry/label/TransformData.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::label {

/// Turns a quad about a centre, scales it along the screen's axes, and then moves it. It lives
/// inside a label part.
class PointTransform final : public base::object::ObjectBase<ITransform> {
public:
    /// The view's camera is looked up only while drawing, so any thread may make a transform.
    explicit PointTransform(const view::IRenderView& view) : _view(view) {}

    void apply(LabelQuad& quad, const Vector2f& center) const override;
    void selectTransform(const TransformInfo& info) override { _selected = info; }
    void setInfo(const TransformInfo& info) override { _data.info = info; }

    const TransformData& getData() const override { return _data; }
    void setData(const TransformData& data) override;
    void setTranslation(const Vector2f& translation) override { _data.translation = translation; }
    void setScale(const Vector2f& scale) override { _data.scale = scale; }
    void setRotation(const Quaternionf& rotation) override { _data.rotation = rotation; }
    void reset() override { _data = {.info = _data.info}; }

    void copyFrom(const PointTransform& other);

    /// The rotation as it appears on the screen, with the camera as it is now.
    [[nodiscard]] Quaternionf getScreenRotation(OrientationMethod method) const;

private:
    const view::IRenderView& _view;
    TransformData _data;
    TransformInfo _selected;
};

}  // namespace zarvo::geometry::label
