#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/drawing/ILabelShapeDataComponent.h"
#include "zarvo/geometry/label/drawing/LabelAtlasSet.h"
#include "zarvo/physics/Forward.h"

namespace zarvo::base::container {
class ByteArray;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::label {

/// One shape whose vertex buffer holds label quads. Their images lie in atlases that the components
/// of a label manager share, and that the manager starts each frame. A part that fits neither is
/// left out.
class LabelShapeDataComponent final : public base::object::ObjectBase<ILabelShapeDataComponent> {
public:
    /// Picks of the shape go to `labelHierarchy`. `indexBuffer` has the indices of `maxCount`
    /// quads.
    LabelShapeDataComponent(
        view::IRenderView& view, std::shared_ptr<LabelAtlasSet> atlases,
        const std::shared_ptr<physics::bvh::IBoundingVolumeHierachy>& labelHierarchy,
        const std::shared_ptr<graphics::buffer::IIndexBuffer>& indexBuffer, std::uint32_t maxCount);

    void reset() override;
    void makeIcon(const IIcon& icon, const ILabel& label) override;
    void makeText(const IText& text, const ILabel& label) override;
    void extractVisibleShape(scene::traverser::IShapeCollector& collector) override;
    void release() override;

private:
    /// Consecutive quads whose images lie in one atlas: a draw call.
    struct Run {
        const LabelAtlas* atlas = nullptr;
        std::uint32_t quadCount = 0;
    };

    /// `Part` is an icon, a text or a badge of `label`; `extra` is what its fillVertices() takes
    /// last.
    template <class Part>
    bool _add(const Part& part, const ILabel& label, AtlasItem item, const auto&... extra);
    /// Regroups the quads so that an atlas takes as few draw calls as the picture allows: a quad
    /// moves before earlier quads of other atlases only where it cannot cover them.
    void _groupByAtlas();
    [[nodiscard]] const std::shared_ptr<graphics::renderable::IRenderable>& _renderable(
        std::size_t index);

    view::IRenderView& _view;
    std::shared_ptr<LabelAtlasSet> _atlases;
    std::shared_ptr<scene::node::shape::IShape> _shape;
    std::shared_ptr<scene::mesh::IMesh> _mesh;
    std::shared_ptr<graphics::buffer::IVertexBuffer> _vertexBuffer;
    std::shared_ptr<base::container::ByteArray> _vertices;
    std::vector<Run> _runs;
};

}  // namespace zarvo::geometry::label
