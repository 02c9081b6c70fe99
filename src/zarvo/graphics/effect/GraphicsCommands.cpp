/*
 * Commands that act on the device or rendering context of their view when the technique reaches
 * them in z-order. Each `execute` returns 0, and each clone is built anew for the same view.
 */
#include "zarvo/graphics/effect/GraphicsCommands.h"

#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/device/IRenderingContext.h"
#include "zarvo/graphics/effect/IRenderer.h"

namespace zarvo::graphics::effect {

int ClearBufferCommand::execute() {
    auto& context = *_getView().getGraphicsDevice()->getRenderingContext();
    // Collects the buffers to clear. With depth and stencil given but no colour, the mask has
    // those two bits and the context's clear colour stays as it was.
    std::uint32_t mask = 0;
    if (_values.color) {
        context.setColorBuffer(_values.color->getNRGBAColor());
        mask |= static_cast<std::uint32_t>(ClearMaskType::Color);
    }
    if (_values.depth) {
        context.setDepthBuffer(*_values.depth);
        mask |= static_cast<std::uint32_t>(ClearMaskType::Depth);
    }
    if (_values.stencil) {
        context.setStencilBuffer(*_values.stencil);
        mask |= static_cast<std::uint32_t>(ClearMaskType::Stencil);
    }
    context.clearViewport(static_cast<ClearMaskType>(mask));
    return 0;
}

std::shared_ptr<base::object::IObject> ClearBufferCommand::memberwiseClone() const {
    // Cloning a derived clear command yields a plain `ClearBufferCommand`. It clears the same,
    // since the derived classes only choose the name and values.
    return std::make_shared<ClearBufferCommand>(_getView(), getName(), _values);
}

int PolygonOffsetCommand::execute() {
    // Changes state on the context and draws nothing, so its z-order decides which passes it
    // affects.
    _getView().getGraphicsDevice()->getRenderingContext()->setPolygonOffset(_factor, _units);
    return 0;
}

std::shared_ptr<base::object::IObject> PolygonOffsetCommand::memberwiseClone() const {
    return std::make_shared<PolygonOffsetCommand>(_getView(), _factor, _units);
}

int FlushCommand::execute() {
    _getView().getGraphicsDevice()->flush();
    return 0;
}

std::shared_ptr<base::object::IObject> FlushCommand::memberwiseClone() const {
    return std::make_shared<FlushCommand>(_getView());
}

}  // namespace zarvo::graphics::effect
