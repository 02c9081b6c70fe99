/*
 * Stands in for a renderable that fails while it is being drawn: index buffer, index length and
 * transform come from the one it wraps, so that a pass gets as far as asking for vertices and
 * meets the exception there.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "zarvo/graphics/renderable/RenderableBase.h"

namespace zarvo::test {

/// Draws the buffers of another renderable, but throws when a pass asks it for its vertices.
class UnbindableRenderable final : public graphics::renderable::RenderableBase {
public:
    explicit UnbindableRenderable(std::shared_ptr<graphics::renderable::IRenderable> shown)
        : _shown(std::move(shown)) {
        // Read through the member, since the parameter has been moved from. The length is copied
        // once, so a later change to the wrapped renderable's length does not show here.
        setIndexLength(_shown->getIndexLength());
    }

    void setMesh(const graphics::renderable::IMeshBuffers*) override {}
    [[nodiscard]] const graphics::renderable::IMeshBuffers* getMesh() const override {
        return nullptr;
    }
    [[nodiscard]] const std::shared_ptr<graphics::buffer::IVertexBuffer>& getVertexBuffer(
        graphics::buffer::VertexSemantic) const override {
        throw std::runtime_error("a vertex buffer that cannot be bound");
    }
    [[nodiscard]] const std::shared_ptr<graphics::buffer::IIndexBuffer>& getIndexBuffer()
        const override {
        return _shown->getIndexBuffer();
    }
    [[nodiscard]] const Matrix4d& getModelTransform() const override {
        return _shown->getModelTransform();
    }

private:
    std::shared_ptr<graphics::renderable::IRenderable> _shown;
};

}  // namespace zarvo::test
