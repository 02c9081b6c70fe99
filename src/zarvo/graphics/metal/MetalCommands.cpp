/*
 * Draws clears as quads through the encoder of a render pass's target, and hands polygon offsets
 * to the rendering manager. A clear fills its two small buffers when it is constructed and only
 * binds them in `execute`, so its value is fixed for its life. By the time a command runs, the
 * technique has made the encoder and set viewport and scissor on it; a clear adds its pipeline,
 * the buffers and the draw. On destruction the buffers go to the resource manager, as a frame in
 * flight may still read them.
 */
#include "zarvo/graphics/metal/MetalCommands.h"

#include <cstring>

#include "platform/metal/MTLCommandBuffer.h"
#include "zarvo/graphics/effect/EffectTechniqueBase.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/effect/RenderPass.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalPipeline.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"
#include "zarvo/graphics/metal/MetalResourceManager.h"

namespace zarvo::graphics::metal {
namespace {

// Two floats a corner, in strip order: bottom left, bottom right, top left, top right. The two
// triangles of the strip span -1 to 1 both ways and so cover the viewport whatever its size.
constexpr float kQuad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
// Has to match `kQuad`: 8 floats at 2 a corner make 4 vertices.
constexpr std::size_t kQuadVertices = 4;

// Copies the bytes at once, so the source may be a temporary, as the clear blocks are.
std::shared_ptr<platform::MTLBuffer> bufferOf(const void* bytes, std::size_t length) {
    auto buffer = std::make_shared<platform::MTLBuffer>(length);
    std::memcpy(buffer->contents().data(), bytes, length);
    return buffer;
}

// Null when the view's device is of another kind, which callers have to test for.
MetalGraphicsDevice* metalDeviceOf(const effect::IRenderer& view) {
    return dynamic_cast<MetalGraphicsDevice*>(view.getGraphicsDevice());
}

/// Null outside a technique's render. Throws std::out_of_range when the technique has no render
/// pass of that index: the command was made for another technique.
platform::MTLRenderCommandEncoder* encoderOf(const effect::IRenderer& view,
                                             MetalGraphicsDevice* device,
                                             std::uint32_t renderPassIndex) {
    const auto* technique =
        dynamic_cast<const effect::EffectTechniqueBase*>(view.getEffectTechnique().get());
    if (!device || !technique) return nullptr;
    // Pass index and target index are separate numbers: the pass is looked up first, and its
    // target, together with the view, picks the encoder.
    const auto target = technique->getRenderPass(renderPassIndex)->getRenderTargetIndex();
    return device->getRenderingManager()->getRenderCommandEncoder(&view, target);
}

}  // namespace

// `sizeof block` is the full 16 bytes because the parameter is a reference to an array; with a
// plain pointer it would be the size of the pointer.
MetalClearCommand::MetalClearCommand(const effect::IRenderer& view, std::string name,
                                     std::uint32_t renderPassIndex, const float (&block)[4])
    : GraphicsCommandBase(view, std::move(name)),
      _device(metalDeviceOf(view)),
      _renderPassIndex(renderPassIndex),
      _quad(bufferOf(kQuad, sizeof kQuad)),
      _block(bufferOf(block, sizeof block)) {}

MetalClearCommand::~MetalClearCommand() {
    // Without the device or one of its managers the buffers are simply let go with the members.
    // The device is a raw pointer, so it has to outlive its commands.
    if (!_device || !_device->getResourceManager() || !_device->getRenderingManager()) return;
    const auto slot = _device->getRenderingManager()->getCurrentSwapchainIndex();
    _device->getResourceManager()->delayedDeleteBuffer(std::move(_quad), slot);
    _device->getResourceManager()->delayedDeleteBuffer(std::move(_block), slot);
}

int MetalClearCommand::execute() {
    auto* encoder = encoderOf(_getView(), _device, _renderPassIndex);
    // If the pipeline state cannot be set, the clear is dropped, since the draw would otherwise
    // use whatever pipeline the encoder had before.
    if (!encoder || !_pipeline || !_pipeline->setRenderPipelineState(*encoder)) return 0;
    encoder->setVertexBuffer(_quad, 0, 0);
    encoder->setFragmentBuffer(_block, 0, 0);
    encoder->drawPrimitives(platform::MTLPrimitiveType::TriangleStrip, 0, kQuadVertices);
    return 0;
}

MetalClearColorBufferCommand::MetalClearColorBufferCommand(const effect::IRenderer& view,
                                                           std::uint32_t attachmentIndex,
                                                           image::Color color,
                                                           std::uint32_t renderPassIndex)
    : MetalClearCommand(view, "clear_color", renderPassIndex,
                        {color.getNRed(), color.getNGreen(), color.getNBlue(), color.getNAlpha()}),
      _attachmentIndex(attachmentIndex),
      _color(color) {}

// The clone gets buffers of its own but not the pipeline, so it draws nothing until `setPipeline`
// is called on it. The same holds for the depth and stencil clones.
std::shared_ptr<base::object::IObject> MetalClearColorBufferCommand::memberwiseClone() const {
    return std::make_shared<MetalClearColorBufferCommand>(_getView(), _attachmentIndex, _color,
                                                          getRenderPassIndex());
}

// The block carries the depth as a float in its first four bytes, while `_depth` keeps the double
// so that a clone starts from the full value.
MetalClearDepthBufferCommand::MetalClearDepthBufferCommand(const effect::IRenderer& view,
                                                           double depth,
                                                           std::uint32_t renderPassIndex)
    : MetalClearCommand(view, "clear_depth", renderPassIndex, {static_cast<float>(depth), 0, 0, 0}),
      _depth(depth) {}

std::shared_ptr<base::object::IObject> MetalClearDepthBufferCommand::memberwiseClone() const {
    return std::make_shared<MetalClearDepthBufferCommand>(_getView(), _depth, getRenderPassIndex());
}

// The block is all zeros because the stencil value reaches the target through the pipeline's
// reference, not through the fragment stage.
MetalClearStencilBufferCommand::MetalClearStencilBufferCommand(const effect::IRenderer& view,
                                                               std::uint32_t stencil,
                                                               std::uint32_t renderPassIndex)
    : MetalClearCommand(view, "clear_stencil", renderPassIndex, {0, 0, 0, 0}), _stencil(stencil) {}

std::shared_ptr<base::object::IObject> MetalClearStencilBufferCommand::memberwiseClone() const {
    return std::make_shared<MetalClearStencilBufferCommand>(_getView(), _stencil,
                                                            getRenderPassIndex());
}

MetalPolygonOffsetCommand::MetalPolygonOffsetCommand(const effect::IRenderer& view, float offset,
                                                     float unit, std::uint32_t renderPassIndex)
    : GraphicsCommandBase(view, "polygon_offset"),
      _offset(offset),
      _unit(unit),
      _renderPassIndex(renderPassIndex) {}

// Touches no encoder: the manager stores the bias and the technique reads it before each effect
// pass, so passes earlier in the list keep the former one.
int MetalPolygonOffsetCommand::execute() {
    if (auto* device = metalDeviceOf(_getView())) {
        device->getRenderingManager()->setDepthBias(_offset, _unit);
    }
    return 0;
}

std::shared_ptr<base::object::IObject> MetalPolygonOffsetCommand::memberwiseClone() const {
    return std::make_shared<MetalPolygonOffsetCommand>(_getView(), _offset, _unit,
                                                       _renderPassIndex);
}

}  // namespace zarvo::graphics::metal
