#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/graphics/effect/GraphicsCommandBase.h"
#include "zarvo/image/Color.h"

namespace zarvo::platform {
class MTLBuffer;
}

namespace zarvo::graphics::metal {

class MetalGraphicsDevice;
class MetalPipeline;

/// A clear on Metal: a quad over the viewport, drawn with a pipeline of its own that the technique
/// builder gives it. The pipeline takes the quad at vertex buffer 0 and a 16-byte block at
/// fragment buffer 0: the colour of a colour clear, the depth of a depth clear. Without a
/// pipeline it draws nothing.
class MetalClearCommand : public effect::GraphicsCommandBase {
public:
    ~MetalClearCommand() override;

    void setPipeline(std::shared_ptr<MetalPipeline> pipeline) { _pipeline = std::move(pipeline); }
    [[nodiscard]] const std::shared_ptr<MetalPipeline>& getPipeline() const { return _pipeline; }
    [[nodiscard]] std::uint32_t getRenderPassIndex() const { return _renderPassIndex; }
    /// The 16 bytes that the fragment stage reads; the same in every frame.
    [[nodiscard]] const std::shared_ptr<platform::MTLBuffer>& getBlock() const { return _block; }

    int execute() override;

protected:
    MetalClearCommand(const effect::IRenderer& view, std::string name,
                      std::uint32_t renderPassIndex, const float (&block)[4]);

private:
    MetalGraphicsDevice* _device;
    std::uint32_t _renderPassIndex;
    std::shared_ptr<MetalPipeline> _pipeline;
    std::shared_ptr<platform::MTLBuffer> _quad;
    std::shared_ptr<platform::MTLBuffer> _block;
};

class MetalClearColorBufferCommand final : public MetalClearCommand {
public:
    MetalClearColorBufferCommand(const effect::IRenderer& view, std::uint32_t attachmentIndex,
                                 image::Color color, std::uint32_t renderPassIndex);
    [[nodiscard]] std::shared_ptr<IObject> memberwiseClone() const override;

private:
    std::uint32_t _attachmentIndex;
    image::Color _color;
};

class MetalClearDepthBufferCommand final : public MetalClearCommand {
public:
    MetalClearDepthBufferCommand(const effect::IRenderer& view, double depth,
                                 std::uint32_t renderPassIndex);
    [[nodiscard]] std::shared_ptr<IObject> memberwiseClone() const override;

private:
    double _depth;
};

/// What it writes is the pipeline's stencil reference.
class MetalClearStencilBufferCommand final : public MetalClearCommand {
public:
    MetalClearStencilBufferCommand(const effect::IRenderer& view, std::uint32_t stencil,
                                   std::uint32_t renderPassIndex);
    [[nodiscard]] std::shared_ptr<IObject> memberwiseClone() const override;
    [[nodiscard]] std::uint32_t getStencil() const { return _stencil; }

private:
    std::uint32_t _stencil;
};

/// Draws nothing: nothing in the system clears depth and stencil at once on Metal.
class MetalClearDepthStencilBufferCommand final : public effect::GraphicsCommandBase {
public:
    MetalClearDepthStencilBufferCommand(const effect::IRenderer& view, double depth,
                                        std::uint32_t stencil, std::uint32_t renderPassIndex)
        : GraphicsCommandBase(view, "clear_depth_stencil"),
          _depth(depth),
          _stencil(stencil),
          _renderPassIndex(renderPassIndex) {}
    int execute() override { return 0; }
    [[nodiscard]] std::shared_ptr<IObject> memberwiseClone() const override {
        return std::make_shared<MetalClearDepthStencilBufferCommand>(_getView(), _depth, _stencil,
                                                                     _renderPassIndex);
    }

private:
    double _depth;
    std::uint32_t _stencil;
    std::uint32_t _renderPassIndex;
};

/// Sets the depth bias of every effect pass drawn after it, in this frame and the next ones.
class MetalPolygonOffsetCommand final : public effect::GraphicsCommandBase {
public:
    MetalPolygonOffsetCommand(const effect::IRenderer& view, float offset, float unit,
                              std::uint32_t renderPassIndex);
    int execute() override;
    [[nodiscard]] std::shared_ptr<IObject> memberwiseClone() const override;

private:
    float _offset;
    float _unit;
    std::uint32_t _renderPassIndex;
};

}  // namespace zarvo::graphics::metal
