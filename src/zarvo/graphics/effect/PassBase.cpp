/*
 * Turns a pass's settings into context calls, one step of a draw at a time. The setters only
 * store; nothing reaches the context until `_enter` applies the states, notes the size of the area
 * being drawn into and binds the pass's own program. From then on `_bound` tells the later steps
 * which program to feed, and `_prepared` lists the programs that already have the values shared by
 * all renderables. `_bindParameters` and `_bindVertexAttributes` read `_bound`, so a program must
 * be bound before them, and `_leave` uses `_prepared` to undo the attribute bindings.
 */
#include "zarvo/graphics/effect/PassBase.h"

#include <algorithm>
#include <utility>

#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponent.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/device/IRenderTarget.h"
#include "zarvo/graphics/device/IRenderingContext.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/effect/ShaderProgram.h"
#include "zarvo/graphics/renderable/IRenderable.h"

namespace zarvo::graphics::effect {

using renderable::IRenderable;
using texture::TextureLayer;

PassBase::PassBase(std::string name, const IRenderer* view, std::shared_ptr<ShaderProgram> program)
    : EffectPassBase(std::move(name), view),
      _program(std::move(program)),
      _context(view->getGraphicsDevice()->getRenderingContext()) {}

// `_bound` and `_prepared` are plain pointers into the programs that are let go here, so they are
// emptied along with them. `_enter` dereferences both the program and the context, so the pass
// cannot draw after this.
void PassBase::release() {
    _program.reset();
    _variants.clear();
    _bound = nullptr;
    _prepared.clear();
    _context.reset();
}

void PassBase::addVariant(renderable::ShaderFeatures leftOut,
                          std::shared_ptr<ShaderProgram> program) {
    // A null program is dropped here because `_useProgramFor` dereferences the variant it picks
    // without a test. Variants are tried in the order they were added, so those that leave out the
    // most belong first.
    if (program) _variants.push_back({leftOut, std::move(program)});
}

void PassBase::setTexture(TextureLayer layer, const std::shared_ptr<texture::ITexture>& texture) {
    // A layer is fed either by a texture or by a read target. Each of the two setters removes the
    // other's entry, so the one set last wins.
    _readTargets.erase(layer);
    EffectPassBase::setTexture(layer, texture);
}

void PassBase::setReadRenderTarget(TextureLayer layer,
                                   const std::shared_ptr<device::IRenderTarget>& target) {
    _removeTexture(layer);
    _readTargets.set(layer, target);
}

std::shared_ptr<device::IRenderTarget> PassBase::getReadRenderTarget(TextureLayer layer) const {
    const auto* target = _readTargets.find(layer);
    return target ? *target : nullptr;
}

void PassBase::updateReadRenderTargets(const IRenderable& renderable) const {
    for (const auto& [layer, target] : _readTargets) {
        // A layer may be stored with a null target; it is passed over, and the material keeps what
        // it has there.
        if (target) _ReplaceTexture(renderable, layer, target->getColorTexture(0));
    }
}

void PassBase::_enter() {
    _applyStates();
    const auto viewport = _context->getViewport();
    // Captured before the bind, because `_bind` sends the view's values at once. `_prepared` is
    // emptied before it too, or the program would keep the shared values of the previous run.
    _captureView({viewport.width, viewport.height});
    _prepared.clear();
    _bind(*_program);
}

void PassBase::_useProgramFor(const IRenderable& renderable) {
    const renderable::ShaderFeatures needed = renderable.getShaderFeatures();
    ShaderProgram* program = _program.get();
    for (const Variant& variant : _variants) {
        // The variant fits if nothing it leaves out is needed. With `leftOut` 0b011, a renderable
        // that needs 0b100 gives 0 and takes it, while one that needs 0b001 gives 0b001 and goes
        // on to the next variant. A renderable that needs nothing takes the first variant.
        if ((variant.leftOut & needed) == 0) {
            program = variant.program.get();
            break;
        }
    }
    if (program != _bound) _bind(*program);
}

void PassBase::_bind(ShaderProgram& program) {
    _bound = &program;
    _context->bindProgram(program.getHandle());
    // An OpenGL program keeps its uniform values while another one is bound, so coming back to a
    // program within the same run takes no second upload of the shared values.
    if (std::ranges::find(_prepared, &program) != _prepared.end()) return;
    _prepared.push_back(&program);
    _updateViewParameters(program);
}

void PassBase::_applyStates() {
    const ColorMask& mask = _states.colorMask;
    _context->setColorMasks(mask.red, mask.green, mask.blue, mask.alpha);
    _context->setDepthMask(_states.depthTest.write);
    _context->setDepthTest(_states.depthTest.compare);
    _context->setCulling(_states.culling);
    _context->setBlendFactors(_states.blend);
    _context->setBlendColor(_states.blendColor);
    _context->setStencilTest(_states.stencil);
}

void PassBase::_updateViewParameters(ShaderProgram& program) {
    ParameterValue value;
    for (const auto& parameter : program.getActiveParameters()) {
        // The mark is cleared before the value is looked up, so a parameter without a shared value
        // stays unmarked. That is how `_bindParameters` knows which ones it must send for each
        // renderable.
        parameter->reset();
        if (!_getViewParameterValue(parameter->getId(), value)) continue;
        program.uploadParameter(*parameter, value);
        parameter->updated();
    }
}

void PassBase::_bindParameters(const IRenderable& renderable) {
    ShaderProgram& program = *_bound;
    ParameterValue value;
    for (const auto& parameter : program.getActiveParameters()) {
        if (parameter->isUpdated()) continue;
        const EffectParameterType type = parameter->getId();
        if (!_getParameterValue(type, renderable, value)) continue;

        // A sampler gets no upload here. Its texture is bound to the unit whose number is the
        // parameter type itself, and a sampler outside the texture group is passed over.
        if (parameter->getDataType() != UniformDataType::Sampler2D) {
            program.uploadParameter(*parameter, value);
        } else if (groupOf(type) == EffectParameterGroup::Texture) {
            _context->bindTexture(TextureTargetType::Texture2D, static_cast<std::uint32_t>(type),
                                  value.getTextureHandle());
        }
    }
}

void PassBase::_bindVertexAttributes(const IRenderable& renderable) {
    for (const ShaderVertexAttribute& wanted : _bound->getVertexAttributes()) {
        const auto& vertices = renderable.getVertexBuffer(wanted.semantic);
        const auto* attribute =
            vertices ? &vertices->getVertexComponent()->getVertexAttribute(wanted.semantic)
                     : nullptr;
        // The component may answer with an attribute of another semantic, so finding a buffer is
        // not enough; the semantic has to match as well.
        if (attribute && attribute->semantic == wanted.semantic) {
            _context->enableVertexAttribute(*attribute, *vertices);
        } else {
            // Otherwise the shader would go on reading the buffer of the renderable before.
            _context->disableVertexAttribute(wanted.semantic);
        }
    }
    _context->bindBufferObject(BufferObjectType::Index, renderable.getIndexBuffer()->getBuffer());
}

void PassBase::_leave() {
    // Every program of the pass that drew, so that none of its attributes stays enabled.
    for (const ShaderProgram* program : _prepared) {
        for (const ShaderVertexAttribute& attribute : program->getVertexAttributes()) {
            _context->disableVertexAttribute(attribute.semantic);
        }
    }
    // `_prepared` keeps its entries until the next `_enter` or `release` empties it.
    _bound = nullptr;
}

void PassBase::_copyStateTo(PassBase& clone) const {
    clone._states = _states;
    // The clone shares the variant programs with the original; releasing one of the two passes
    // drops only its own references.
    clone._variants = _variants;
    for (const LayerInfo& layer : getLayerInfos()) {
        clone.addLayerInfo(layer);
    }
}

}  // namespace zarvo::graphics::effect
