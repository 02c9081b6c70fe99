/*
 * Ties a framebuffer handle to the color texture or render buffers behind it, and leaves the GL
 * work to a rendering context. Built over a texture, it takes the texture's size, has the context
 * make the framebuffer, and wraps the render buffer handles that come back. Resizing and deleting
 * go through the same context, so a target built from a bare handle, which has none, refuses the
 * first and skips the second.
 */
#include "zarvo/graphics/device/RenderTarget2D.h"

#include <stdexcept>
#include <utility>

#include "zarvo/graphics/buffer/RenderBuffer.h"
#include "zarvo/graphics/device/IRenderingContext.h"
#include "zarvo/graphics/texture/ITexture.h"

namespace zarvo::graphics::device {
namespace {

// The depth and stencil getters return references, so they need a null pointer that outlives the
// call.
const std::shared_ptr<texture::ITexture> kNoTexture;

Handle handleOf(const std::shared_ptr<buffer::IRenderBuffer>& renderBuffer) {
    return renderBuffer ? renderBuffer->getHandle() : 0;
}

}  // namespace

RenderTarget2D::RenderTarget2D(std::uint32_t frameBuffer, int width, int height)
    : _frameBuffer(frameBuffer) {
    setSize(width, height);
}

RenderTarget2D::RenderTarget2D(std::shared_ptr<IRenderingContext> context,
                               std::uint32_t frameBuffer,
                               std::shared_ptr<buffer::IRenderBuffer> colorBuffer,
                               const std::shared_ptr<buffer::IRenderBuffer>& depthStencilBuffer)
    : _context(std::move(context)),
      _frameBuffer(frameBuffer),
      _colorBuffer(std::move(colorBuffer)),
      _depthBuffer(depthStencilBuffer),
      _stencilBuffer(depthStencilBuffer) {
    // Reads the member, because the parameter has been moved from and is null by now.
    setSize(static_cast<int>(_colorBuffer->getWidth()),
            static_cast<int>(_colorBuffer->getHeight()));
}

RenderTarget2D::RenderTarget2D(std::shared_ptr<IRenderingContext> context,
                               std::shared_ptr<texture::ITexture> colorTexture,
                               const RenderTargetDescriptor& descriptor)
    : _context(std::move(context)),
      _descriptor(descriptor),
      _colorTexture(std::move(colorTexture)) {
    // Comes first, since both the framebuffer and the wrapped render buffers are made with the
    // size set here.
    _takeSizeOfColorTexture();

    RenderTargetAttachment images{.colorHandle = _colorTexture->getHandle()};
    _frameBuffer = _context->makeFrameBufferObject(getWidth(), getHeight(), _descriptor, images);
    _depthBuffer = _adoptRenderBuffer(images.depthHandle);
    // Equal handles mean one packed buffer, so both members share one object. Two handles of 0
    // also take this branch and leave both members null.
    _stencilBuffer = images.stencilHandle == images.depthHandle
                         ? _depthBuffer
                         : _adoptRenderBuffer(images.stencilHandle);
}

RenderTarget2D::~RenderTarget2D() {
    RenderTarget2D::release();
}

const std::shared_ptr<texture::ITexture>& RenderTarget2D::getDepthTexture() const {
    return kNoTexture;
}

const std::shared_ptr<texture::ITexture>& RenderTarget2D::getStencilTexture() const {
    return kNoTexture;
}

void RenderTarget2D::resizeTarget(const std::shared_ptr<texture::ITexture>& colorTexture) {
    if (!_context) throw std::logic_error("invalid fbo");

    _colorTexture = colorTexture;
    _takeSizeOfColorTexture();
    // The render buffers keep their handles; the context gives them storage of the new size.
    const RenderTargetAttachment images{_colorTexture->getHandle(), handleOf(_depthBuffer),
                                        handleOf(_stencilBuffer)};
    _context->resizeFrameBufferObject(_frameBuffer, getWidth(), getHeight(), _descriptor, images);
}

void RenderTarget2D::release() {
    // Must run before the context is dropped. The exchange leaves 0 as the handle, while a target
    // without a context keeps its own.
    if (_context) _context->deleteFrameBufferObject(std::exchange(_frameBuffer, 0));
    _context.reset();
    _colorTexture.reset();
    _colorBuffer.reset();
    _depthBuffer.reset();
    _stencilBuffer.reset();
}

std::shared_ptr<buffer::IRenderBuffer> RenderTarget2D::_adoptRenderBuffer(
    std::uint32_t handle) const {
    if (handle == 0) return nullptr;
    return std::make_shared<buffer::RenderBuffer>(_context, handle, getWidth(), getHeight());
}

void RenderTarget2D::_takeSizeOfColorTexture() {
    setSize(static_cast<int>(_colorTexture->getWidth()),
            static_cast<int>(_colorTexture->getHeight()));
}

}  // namespace zarvo::graphics::device
