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
        return _lineShape;
    }
    [[nodiscard]] const std::shared_ptr<scene::node::shape::IShape>& getPatternShape() const {
        return _patternShape;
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

    void _doInitialize() override;
    void _doEnable() override;
    void _doRelease() override;

    void _readFrame();
    /// Adds a mesh to the line's shape, drawn after those before it.
    void _addLineDrawing();
    void _makeBuffers(Drawing& drawing,
                      const std::shared_ptr<const graphics::buffer::VertexComponent>& layout);
    void _drawLines(const Vector3d& origin);
    void _drawPatterns(const Vector3d& origin);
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

    /// The line's meshes, one for each piece that the line maker made; those past the pieces of
    /// the frame draw nothing.
    std::shared_ptr<scene::node::shape::IShape> _lineShape;
    std::vector<Drawing> _lines;
    std::shared_ptr<scene::node::shape::IShape> _patternShape;
    Drawing _pattern;
};

}  // namespace zarvo::app::api::route::component
