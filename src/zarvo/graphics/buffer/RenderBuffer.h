/*
 * Ties the life of a ready-made render buffer handle to an object, which deletes it through the
 * context it was given.
 */
#pragma once

#include <memory>
#include <utility>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/buffer/IRenderBuffer.h"
#include "zarvo/graphics/device/IRenderingContext.h"

namespace zarvo::graphics::buffer {

/// Takes over an OpenGL ES render buffer that the rendering context has made.
class RenderBuffer final : public base::object::ObjectBase<IRenderBuffer> {
public:
    // The size is only recorded, so it must match the one the handle was made with.
    RenderBuffer(std::shared_ptr<device::IRenderingContext> context, device::Handle handle,
                 std::uint32_t width, std::uint32_t height)
        : _context(std::move(context)), _handle(handle), _width(width), _height(height) {}
    ~RenderBuffer() override { _context->deleteRenderBuffer(_handle); }

    // A copy would hold the same handle and delete it a second time.
    RenderBuffer(const RenderBuffer&) = delete;
    RenderBuffer& operator=(const RenderBuffer&) = delete;

    [[nodiscard]] std::uint32_t getWidth() const override { return _width; }
    [[nodiscard]] std::uint32_t getHeight() const override { return _height; }
    [[nodiscard]] std::uint32_t getHandle() const override { return _handle; }

private:
    // Shared ownership keeps the context alive until the destructor has used it.
    std::shared_ptr<device::IRenderingContext> _context;
    device::Handle _handle;
    std::uint32_t _width;
    std::uint32_t _height;
};

}  // namespace zarvo::graphics::buffer
