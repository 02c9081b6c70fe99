#pragma once

#include <memory>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/shape/ShapeData.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::geometry::serialization::xgm {
class VectorShapeData;
}

namespace zarvo::app::api::shape::component {

/// What a shape draws. Initialising tessellates it, on the background thread, and enabling uploads
/// it, on the frame thread. It never changes: a shape replaces its components instead.
class ShapeComponentsBase : public ApiObjectBase<> {
public:
    /// From the first enabling until the release. It has no meshes if there was nothing to draw.
    [[nodiscard]] const std::shared_ptr<scene::node::shape::IShape>& getShape() const {
        return _shape;
    }

    /// What the vertices are relative to, so that floats can hold them: the centre of a map shape
    /// once it is initialised, and otherwise zero.
    [[nodiscard]] const Vector3d& getReferencePosition() const { return _referencePosition; }

protected:
    using ApiObjectBase::ApiObjectBase;

    std::shared_ptr<geometry::serialization::xgm::VectorShapeData> _shapeData;
    Vector3d _referencePosition;

private:
    void _doEnable() override;
    void _doRelease() override;

    std::shared_ptr<scene::node::shape::IShape> _shape;
};

/// The components of one of the four shape records. Lines and polygons that have no style or a
/// point that is not finite are left out, and so are polygons of more than 65,535 points.
template <class Data>
class ShapeComponents final : public ShapeComponentsBase {
public:
    ShapeComponents(IAppEngine* engine, view::IRenderView* view, Data data);

private:
    void _doInitialize() override;

    // Taken from the style at once, because the frame thread may release it during the build.
    std::shared_ptr<geometry::style::IStyles> _palette;
    std::shared_ptr<geometry::style::IStylesSet> _stylesSet;

    std::vector<typename Data::Part> _parts;
};

using PolylineComponents = ShapeComponents<PolylineData>;
using MapPolylineComponents = ShapeComponents<MapPolylineData>;
using PolygonComponents = ShapeComponents<PolygonData>;
using MapPolygonComponents = ShapeComponents<MapPolygonData>;

extern template class ShapeComponents<PolylineData>;
extern template class ShapeComponents<MapPolylineData>;
extern template class ShapeComponents<PolygonData>;
extern template class ShapeComponents<MapPolygonData>;

}  // namespace zarvo::app::api::shape::component
