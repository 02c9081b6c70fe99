/*
 * Turns the renderables of a pass into Metal draw calls in two stages. Preparation collects them,
 * writes the view's values and one uniform block per renderable, and drops what throws; execution
 * walks the same list and gives each draw the offset of its block, so a position in the list and a
 * slot in the buffers must stay the same number. The tables that the pipeline reflects from its
 * shaders decide which arguments are filled. Derived classes choose the list: one filters layers
 * by level, the other draws a single quad. Preparation must come first in each frame, since
 * execution empties the list.
 */
#include "zarvo/graphics/metal/MetalPassBase.h"

#include <algorithm>

#include "platform/metal/MTLCommandBuffer.h"
#include "zarvo/common/ItemGuard.h"
#include "zarvo/common/Log.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/effect/EffectTechniqueBase.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/effect/RenderPass.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/metal/MetalBuffers.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"
#include "zarvo/graphics/metal/MetalTexture2D.h"
#include "zarvo/graphics/renderable/IRenderable.h"

namespace zarvo::graphics::metal {
namespace {

using Kind = ParameterInfo::Kind;
using effect::EffectParameterType;

constexpr double kClipScale = 0.625;
// Types 0 to 6 are texture parameters, as `isTextureParameter` in MetalPipeline.cpp has it, and
// are not written into blocks. A block member needs a type of 7 or more.
constexpr std::int32_t kFirstBlockMember = 7;
// In bytes, and tied to the `UInt16` index type that `_draw` passes: the two must change together,
// or the index offsets point to the wrong place.
constexpr std::uint32_t kIndexSize = 2;

/// Bytes that a member of a block holds: std140 blocks here hold floats, vectors and matrices.
std::uint32_t byteSizeOf(const platform::MTLDataType& type) {
    return static_cast<std::uint32_t>(type.count) * sizeof(float);
}

// Copies no more than the member holds, so that a longer value cannot run into the next member: 16
// bytes written to a member of 3 floats stop at 12. A shorter value leaves the rest of the member
// as it was. `offset` is where the block starts in the buffer.
void write(MetalUniformBuffer& buffer, std::uint32_t offset,
           const ParameterInfo::StructElementInfo& member, const effect::ParameterValue& value) {
    buffer.update(offset + member.offset, std::min(value.byteSize(), byteSizeOf(member.dataType)),
                  value.data());
}

}  // namespace

// `view` must not be null, as its device is read here. When that device is not a Metal one the
// cast gives null, and `_getEncoder` then finds no encoder to draw with.
MetalPassBase::MetalPassBase(std::string name, const effect::IRenderer* view,
                             std::uint32_t renderPassIndex)
    : EffectPassBase(std::move(name), view),
      _renderPassIndex(renderPassIndex),
      _device(dynamic_cast<MetalGraphicsDevice*>(view->getGraphicsDevice())) {}

MetalPassBase::~MetalPassBase() = default;

// Counts what the layers hold before any filter, so the number can be larger than what
// `MetalScreenPass` collects for the current level.
int MetalPassBase::getRenderableCount() const {
    int count = 0;
    for (const auto& layer : getLayerInfos()) {
        count += static_cast<int>(_getView()->getRenderables(layer.name).size());
    }
    return count;
}

// Lets go of the renderables of the last preparation and forgets the bound textures. Pipeline,
// variants and uniform buffers stay.
void MetalPassBase::release() {
    _boundVertexTextures.clear();
    _boundFragmentTextures.clear();
    _prepared.clear();
}

// Call it after `MetalPipeline::makePipeline`, whose reflection fills the tables read here. The
// buffers are looked up with `at` later, so a pipeline made anew with other arguments has to be
// set again. With null the old buffers stay, but `prepareExecute` then prepares nothing.
void MetalPassBase::setPipeline(std::shared_ptr<MetalPipeline> pipeline) {
    _pipeline = std::move(pipeline);
    if (!_pipeline) return;
    _MakeUniformBuffers(_device, _pipeline->getVertexParameters(Kind::ConstantBuffer),
                        _pipeline->getVertexParameters(Kind::OtherBuffer), _vertexUniforms);
    _MakeUniformBuffers(_device, _pipeline->getFragmentParameters(Kind::ConstantBuffer),
                        _pipeline->getFragmentParameters(Kind::OtherBuffer), _fragmentUniforms);
}

void MetalPassBase::addVariant(renderable::ShaderFeatures leftOut,
                               std::shared_ptr<MetalPipeline> pipeline) {
    if (pipeline && pipeline->isValid()) _variants.push_back({leftOut, std::move(pipeline)});
}

// A variant fits when it leaves out nothing that the renderable needs. With `leftOut` 0b011, a
// need of 0b100 fits, while 0b110 shares the bit 0b010 and does not. The first fit wins, so a
// variant that leaves out more has to be added before one that leaves out only a part of the same
// features, or it is never chosen.
const MetalPipeline& MetalPassBase::_pipelineFor(const renderable::IRenderable& renderable) const {
    const renderable::ShaderFeatures needed = renderable.getShaderFeatures();
    for (const Variant& variant : _variants) {
        if ((variant.leftOut & needed) == 0) return *variant.pipeline;
    }
    return *_pipeline;
}

// Constant and other arguments of one stage share a map, keyed by argument index. Both start with
// one block; `prepareExecute` resizes the `PerRenderable` ones to the number of renderables.
void MetalPassBase::_MakeUniformBuffers(MetalGraphicsDevice* device,
                                        const MetalPipeline::Parameters& constants,
                                        const MetalPipeline::Parameters& others,
                                        UniformBuffers& buffers) {
    buffers.clear();
    for (const auto& [index, info] : constants) {
        buffers[index] =
            std::make_shared<MetalUniformBuffer>(device, UniformBlockType::Owned, info->size, 1);
    }
    for (const auto& [index, info] : others) {
        buffers[index] = std::make_shared<MetalUniformBuffer>(
            device, UniformBlockType::PerRenderable, info->size, 1);
    }
}

// Does all the writing to uniform buffers before `_doExecute` records a draw. The lists are
// cleared ahead of the pipeline check, so a pass without a valid pipeline ends up with nothing to
// draw instead of the last frame's renderables. The texture records are cleared too, because a new
// encoder starts with no textures bound.
void MetalPassBase::prepareExecute() {
    _boundVertexTextures.clear();
    _boundFragmentTextures.clear();
    _prepared.clear();
    if (!_pipeline || !_pipeline->isValid()) return;

    // The reference point is the middle of the viewport's width at y equal to its height: (400,
    // 600) for 800 by 600. It is taken before the blocks are written, because
    // `_getReservedParameterValue` reads it.
    const auto& viewport = _getView()->getViewportRectangle();
    _decalReferenceZ =
        _getView()->getViewPosition({viewport.width / 2.0, static_cast<double>(viewport.height)}).z;
    _captureView({viewport.width, viewport.height});
    _captureChunkView();
    _updateViewParameters();

    _collectRenderables(_prepared);
    const auto count = static_cast<std::uint32_t>(_prepared.size());
    // Must come before the binding below, which writes at block offsets up to the last slot. An
    // empty list still keeps one block.
    for (auto* uniforms : {&_vertexUniforms, &_fragmentUniforms}) {
        for (auto& [index, buffer] : *uniforms) {
            if (buffer->getType() == UniformBlockType::PerRenderable) {
                buffer->resize(std::max(count, 1U));
            }
        }
    }
    // What throws is left out, and those after it move up into its slot of the uniforms.
    std::uint32_t kept = 0;
    // `kept` never passes `i`, so writing back cannot overwrite an entry not yet visited. Of three
    // renderables A, B and C, where B throws, A takes slot 0, C takes slot 1, and the list shrinks
    // to two. A slot half written by B is reused by C.
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto renderable = _prepared[i];
        const bool bound = _leftOut.run("drawing of pass", getName(), renderable, [&] {
            updateTextures(*renderable);
            _bindParameters(*renderable, kept);
        });
        if (bound) _prepared[kept++] = renderable;
    }
    _prepared.resize(kept);
}

// Writes at block offset 0, as a constant argument has a single block shared by all draws of the
// pass. A member for which the view has no value is left as it is.
void MetalPassBase::_updateViewParameters() {
    effect::ParameterValue value;
    const auto update = [&](const MetalPipeline::Parameters& constants, UniformBuffers& buffers) {
        for (const auto& [index, info] : constants) {
            auto& buffer = *buffers.at(index);
            for (const auto& member : info->bufferStructInfo) {
                if (static_cast<std::int32_t>(member.type) < kFirstBlockMember) continue;
                if (_getViewParameterValue(member.type, value)) write(buffer, 0, member, value);
            }
        }
    };
    update(_pipeline->getVertexParameters(Kind::ConstantBuffer), _vertexUniforms);
    update(_pipeline->getFragmentParameters(Kind::ConstantBuffer), _fragmentUniforms);
}

void MetalPassBase::_bindParameters(const renderable::IRenderable& renderable,
                                    std::uint32_t index) {
    effect::ParameterValue value;
    const auto bind = [&](const MetalPipeline::Parameters& others, UniformBuffers& buffers) {
        for (const auto& [argument, info] : others) {
            auto& buffer = *buffers.at(argument);
            // The size was rounded up to the argument's alignment in `infoOf`, so each offset is a
            // valid one: with 256 bytes per block, slot 3 starts at 768. `_draw` computes the same
            // product and must keep doing so.
            const auto blockOffset = info->size * index;
            for (const auto& member : info->bufferStructInfo) {
                if (static_cast<std::int32_t>(member.type) < kFirstBlockMember) continue;
                if (_getParameterValue(member.type, renderable, value)) {
                    write(buffer, blockOffset, member, value);
                }
            }
        }
    };
    bind(_pipeline->getVertexParameters(Kind::OtherBuffer), _vertexUniforms);
    bind(_pipeline->getFragmentParameters(Kind::OtherBuffer), _fragmentUniforms);
}

// Adds the one value that needs this class's state and leaves other types to the base. The height
// is made relative to the reference centre: 120.5 with a centre at 100 gives 20.5.
bool MetalPassBase::_getReservedParameterValue(EffectParameterType type, const Matrix4d& model,
                                               effect::ParameterValue& value) const {
    if (type != EffectParameterType::DecalReferenceZAndClipScale) {
        return EffectPassBase::_getReservedParameterValue(type, model, value);
    }
    value.setVector(
        Vector4d(_decalReferenceZ - _getView()->getReferenceCenter().z, kClipScale, 0.0, 0.0));
    return true;
}

// Looks the technique up at each call, so a technique exchanged on the view is followed. Null
// means that the technique has no such render pass, is of another kind, or that the device is not
// Metal; `_draw` then gives up.
platform::MTLRenderCommandEncoder* MetalPassBase::_getEncoder() const {
    const auto* technique =
        dynamic_cast<const effect::EffectTechniqueBase*>(_getView()->getEffectTechnique().get());
    if (!technique || _renderPassIndex >= technique->getRenderPassCount() || !_device) {
        return nullptr;
    }
    const auto target = technique->getRenderPass(_renderPassIndex)->getRenderTargetIndex();
    return _device->getRenderingManager()->getRenderCommandEncoder(_getView(), target);
}

int MetalPassBase::_doExecute() {
    // A pass is prepared only in frames in which it has renderables: what an earlier frame
    // prepared must not be drawn again once its layer has emptied.
    const auto drawn = static_cast<std::uint32_t>(_prepared.size());
    // The technique has set the pass's own pipeline on the encoder.
    _current = _pipeline.get();
    // Turns true only after a draw has gone through. If the first draws fail or throw, the next
    // one still binds the buffers in full.
    bool blocksBound = false;
    for (std::uint32_t i = 0; i < drawn; ++i) {
        // Unlike in preparation, a failure here does not move the others up: their blocks are
        // already written, so `i` has to stay the slot. The result of this method counts failed
        // draws as well.
        _leftOut.run("drawing of pass", getName(), _prepared[i], [&] {
            if (_draw(*_prepared[i], i, blocksBound)) blocksBound = true;
        });
    }
    _prepared.clear();
    return static_cast<int>(drawn);
}

// The checks that can refuse a draw stand before the first buffer binding, so false means that no
// block was bound and `blocksBound` may stay false in the caller. `index` is the slot that
// `_bindParameters` filled for this renderable.
bool MetalPassBase::_draw(const renderable::IRenderable& renderable, std::uint32_t index,
                          bool blocksBound) {
    auto* encoder = _getEncoder();
    const auto* vertices = dynamic_cast<IMTLVertexBuffer*>(
        renderable.getVertexBuffer(buffer::VertexSemantic::Position).get());
    auto* indices = dynamic_cast<IMTLIndexBuffer*>(renderable.getIndexBuffer().get());
    if (!encoder || !vertices || !indices) return false;
    const auto& ranges = _rangesToDraw(renderable);
    if (ranges.empty()) return false;

    // A variant shares the pass's arguments, so the bound blocks and textures serve it too.
    if (const MetalPipeline& pipeline = _pipelineFor(renderable); &pipeline != _current) {
        // `_current` changes only after the encoder took the pipeline, so it keeps matching the
        // encoder when this fails. Neighbours that use the same pipeline skip the state calls.
        if (!pipeline.setRenderPipelineState(*encoder)) return false;
        _current = &pipeline;
    }

    // The first draw binds every block; the later ones only move to their own block.
    const auto bindBlocks = [&](const MetalPipeline::Parameters& constants,
                                const MetalPipeline::Parameters& others,
                                const UniformBuffers& buffers, bool vertexStage) {
        const auto bind = [&](std::uint32_t argument, std::size_t offset) {
            const auto& buffer = buffers.at(argument)->getBuffer();
            if (!buffer) return;
            // Moving an offset needs a buffer already bound at that argument. That holds because
            // buffers are resized only in `prepareExecute`, never between two draws of the pass.
            if (blocksBound && vertexStage) {
                encoder->setVertexBufferOffset(offset, argument);
            } else if (blocksBound) {
                encoder->setFragmentBufferOffset(offset, argument);
            } else if (vertexStage) {
                encoder->setVertexBuffer(buffer, offset, argument);
            } else {
                encoder->setFragmentBuffer(buffer, offset, argument);
            }
        };
        // Constant blocks have the same offset for all draws, so one binding lasts for the whole
        // pass.
        if (!blocksBound) {
            for (const auto& [argument, info] : constants)
                bind(argument, 0);
        }
        for (const auto& [argument, info] : others)
            bind(argument, std::size_t{info->size} * index);
    };
    bindBlocks(_pipeline->getVertexParameters(Kind::ConstantBuffer),
               _pipeline->getVertexParameters(Kind::OtherBuffer), _vertexUniforms, true);
    bindBlocks(_pipeline->getFragmentParameters(Kind::ConstantBuffer),
               _pipeline->getFragmentParameters(Kind::OtherBuffer), _fragmentUniforms, false);

    auto& mutableVertices = const_cast<IMTLVertexBuffer&>(*vertices);
    // Synchronised before its Metal buffer and offset are read for the binding. Argument 0 of the
    // vertex stage is reserved for the vertices, so the shaders must declare them there.
    mutableVertices.makeSync();
    encoder->setVertexBuffer(mutableVertices.getMtlBuffer(), mutableVertices.getByteOffset(), 0);
    _bindTextures(renderable, *encoder);

    indices->makeSync();
    // Range offsets count indices, while Metal takes bytes: an offset of 300 adds 600 bytes to the
    // start of the index buffer.
    for (const renderable::IndexRange& range : ranges) {
        encoder->drawIndexedPrimitives(
            _getPrimitiveType(), range.length, platform::MTLIndexType::UInt16,
            indices->getMtlBuffer(),
            indices->getByteOffset() + std::size_t{range.offset} * kIndexSize);
    }
    return true;
}

platform::MTLPrimitiveType MetalPassBase::_getPrimitiveType() const {
    return _pipeline->getPrimitiveType();
}

// Needs no sampler table: each texture brings its own sampler state, bound at the same argument. A
// renderable without a material changes no binding.
void MetalPassBase::_bindTextures(const renderable::IRenderable& renderable,
                                  platform::MTLRenderCommandEncoder& encoder) {
    const auto& material = renderable.getMaterial();
    if (!material) return;
    const auto& textures = material->getTextures();
    const auto bind = [&](const MetalPipeline::Parameters& arguments, BoundTextures& bound,
                          bool vertexStage) {
        for (const auto& [argument, info] : arguments) {
            if (!info->effectParameterType) continue;
            // The cast relies on texture parameter types and texture layers having equal numbers.
            const auto* held =
                textures.find(static_cast<texture::TextureLayer>(*info->effectParameterType));
            if (!held) continue;
            auto* texture = dynamic_cast<const MetalTexture2D*>(held->get());
            // A texture that is not a Metal one, or has no Metal texture yet, is replaced by the
            // device's default texture. If that is missing too, the argument is skipped.
            if (!texture || !texture->getMTLTexture()) {
                texture = dynamic_cast<const MetalTexture2D*>(_device->getDefaultTexture().get());
            }
            if (!texture || !texture->getMTLTexture()) continue;
            const auto* object = texture->getMTLTexture().get();
            // A new entry in `bound` starts as null, so the first texture of an argument is bound.
            // The pointer is only compared, never followed, and does not keep the texture alive.
            if (auto& last = bound[argument]; last != object) {
                last = object;
                if (vertexStage) {
                    encoder.setVertexTexture(texture->getMTLTexture(), texture->getSamplerState(),
                                             argument);
                } else {
                    encoder.setFragmentTexture(texture->getMTLTexture(), texture->getSamplerState(),
                                               argument);
                }
            }
        }
    };
    bind(_pipeline->getVertexParameters(Kind::Texture), _boundVertexTextures, true);
    bind(_pipeline->getFragmentParameters(Kind::Texture), _boundFragmentTextures, false);
}

// Keeps the order of the layers and, within each, that of the view's list, which becomes the
// drawing order.
void MetalScreenPass::_collectRenderables(Renderables& renderables) const {
    const auto& view = *_getView();
    const float level = view.getEffectParameter(effect::ViewEffectParameterType::ViewLevel).x;
    for (const auto& layer : getLayerInfos()) {
        for (const auto& renderable : view.getRenderables(layer.name)) {
            if (renderable::isDrawnAt(renderable->getDrawnLevels(), level)) {
                renderables.push_back(renderable);
            }
        }
    }
}

// Makes the quad at once, so the view must already have its graphics device.
MetalScreenQuadPass::MetalScreenQuadPass(std::string name, const effect::IRenderer& view,
                                         std::uint32_t renderPassIndex, effect::ScreenLayout layout)
    : MetalPassBase(std::move(name), &view, renderPassIndex),
      // Metal's texture targets hold their top row first.
      _quad(effect::ScreenQuad(layout, effect::ScreenQuad::TextureRows::TopDown)
                .makeRenderable(*view.getGraphicsDevice())) {}

void MetalScreenQuadPass::prepareExecute() {
    // A resize replaces the target's texture, so it is fetched anew for every frame.
    if (_quad) {
        // Comes before the base's preparation, which calls `updateTextures` for the quad. With a
        // null result the texture set earlier stays. The exception for a missing target is not
        // caught here, as it is thrown outside `_leftOut`.
        const auto texture = _getDevice().getRenderTargetTexture(_getView(), 1);
        if (texture) setTexture(texture::TextureLayer::Screen, texture);
    }
    MetalPassBase::prepareExecute();
}

// The quad is not made again, so after this the pass counts and collects nothing.
void MetalScreenQuadPass::release() {
    MetalPassBase::release();
    _quad.reset();
}

void MetalScreenQuadPass::_collectRenderables(Renderables& renderables) const {
    if (_quad) renderables.push_back(_quad);
}

platform::MTLPrimitiveType MetalScreenQuadPass::_getPrimitiveType() const {
    // The quad is two triangles, whatever its effect says.
    return platform::MTLPrimitiveType::Triangle;
}

}  // namespace zarvo::graphics::metal
