#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/route/RouteData.h"
#include "zarvo/geometry/line/LineInfo.h"
#include "zarvo/geometry/line/RouteFrame.h"
#include "zarvo/geometry/line/collection/VisiblePolylineCollector.h"
#include "zarvo/geometry/line/lod/LodPolyline.h"
#include "zarvo/geometry/line/renderable/PatternToP3T2.h"
#include "zarvo/geometry/line/renderable/PolylineToSDF.h"
#include "zarvo/geometry/line/tesselation/PolylineQuadRoundTesselator.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::base::container {
class ByteArray;
}
namespace zarvo::graphics::buffer {
class IVertexBuffer;
class IIndexBuffer;
class VertexComponent;
}  // namespace zarvo::graphics::buffer
namespace zarvo::graphics::renderable {
class IRenderable;
}

namespace zarvo::app::api::route::component {

/// What one version of a route draws: its segments at every level, the stages that turn the part in
/// view into vertices each frame, and the two shapes, of the line and of its patterns, with their
/// buffers. Initialising simplifies the segments, off the frame thread; everything else runs on the
/// frame thread. A route replaces its components rather than changing them.
class RouteComponents final : public ApiObjectBase<> {
public:
    /// On the frame thread, which is where the view's levels are read.
    RouteComponents(IAppEngine* engine, view::IRenderView* view, const RouteData& data);
    ~RouteComponents() override;

    [[nodiscard]] const std::shared_ptr<scene::node::shape::IShape>& getShape() const {
        return _line.shape;
    }
    [[nodiscard]] const std::shared_ptr<scene::node::shape::IShape>& getPatternShape() const {
        return _pattern.shape;
    }

    /// Rebuilds what is in view for the coming frame; both shapes hide when nothing is.
    void update();

    /// A new, uninitialised set with these segments and style.
    [[nodiscard]] std::shared_ptr<RouteComponents> createComponents(
        std::vector<RoutePointsData> segments, std::shared_ptr<style::RouteStyle> style) const;

private:
    /// One mesh with its growing buffers and the bytes staged for them.
    struct Drawing {
        std::shared_ptr<scene::mesh::IMesh> mesh;
        std::shared_ptr<graphics::renderable::IRenderable> renderable;
        std::shared_ptr<graphics::buffer::IVertexBuffer> vertices;
        std::shared_ptr<graphics::buffer::IIndexBuffer> indices;
        std::shared_ptr<base::container::ByteArray> vertexBytes;
        std::shared_ptr<base::container::ByteArray> indexBytes;
        /// Whether the mesh hands its renderable over to be drawn.
        bool drawn = true;
    };

    /// A shape with a mesh for each piece that a vertex maker made; those past the pieces of the
    /// frame draw nothing.
    struct Drawings {
        std::shared_ptr<scene::node::shape::IShape> shape;
        std::vector<Drawing> meshes;
    };

    void _doInitialize() override;
    void _doEnable() override;
    void _doRelease() override;

    void _readFrame();
    /// Add a mesh to the shape, drawn after those before it.
    void _addLineDrawing();
    void _addPatternDrawing();
    Drawing& _addDrawing(Drawings& drawings,
                         const std::shared_ptr<const graphics::buffer::VertexComponent>& layout);
    /// Shows the shape with the pieces of the maker, or hides it when there are none.
    template <class Maker>
    void _draw(Drawings& drawings, const Maker& maker, void (RouteComponents::*addDrawing)(),
               std::uint32_t vertexSize, const Vector3d& origin);
    void _prepare(Drawing& drawing, std::uint32_t vertexCount, std::uint32_t indexCount,
                  std::uint32_t vertexSize);
    void _upload(Drawing& drawing, std::uint32_t vertexCount, std::uint32_t indexCount);

    std::shared_ptr<style::RouteStyle> _style;
    std::shared_ptr<geometry::style::IStyles> _patternAtlas;
    geometry::line::LineInfo _lineInfo;
    geometry::line::RouteFrame _frame;
    /// Whether the terrain has heights, read when made.
    std::shared_ptr<const scene::terrain::ITerrain> _terrain;

    geometry::line::lod::LodPolyline _lod;
    geometry::line::collection::VisiblePolylineCollector _collector;
    geometry::line::tesselation::PolylineQuadRoundTesselator _tesselator;
    geometry::line::renderable::PolylineToSDF _lineMaker;
    geometry::line::renderable::PatternToP3T2 _patternMaker;

    Drawings _line;
    Drawings _pattern;
};

}  // namespace zarvo::app::api::route::component
