/*
 * Turns the passes, texture targets and clear commands of an effect description into Metal objects
 * with compiled pipelines. `MakeTechnique` starts a MetalTechniqueBuilder, whose base class reads
 * the description and relies on the overrides here for whatever is specific to Metal. The
 * overrides share `_formats`: `_makeRenderPass` records the pixel formats of its target, and
 * `_makePass` builds pipelines to match, so a render pass has to be made before the passes in it.
 * The static makers take all they need from their arguments and return null where an element
 * cannot be made.
 */
#include "zarvo/app/config/builder/MetalRenderingInfoMaker.h"

#include <array>
#include <stdexcept>

#include <json/value.h>

#include "zarvo/app/config/builder/TechniqueBuilder.h"
#include "zarvo/common/Log.h"
#include "zarvo/graphics/effect/RenderPass.h"
#include "zarvo/graphics/factory/MetalEffectFactory.h"
#include "zarvo/graphics/metal/MetalCommands.h"
#include "zarvo/graphics/metal/MetalEffectTechnique.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalPassBase.h"
#include "zarvo/graphics/metal/MetalPipeline.h"
#include "zarvo/graphics/metal/MetalRenderTarget.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config::builder {
namespace {

using graphics::effect::IEffectPass;
using graphics::effect::IGraphicsCommand;
using graphics::metal::MetalGraphicsDevice;
using graphics::metal::MetalPipeline;
namespace mtl = platform;

// Indexed by the engine's enumerations.
constexpr std::array METAL_CONSTANT_COMPARE_OP{
    mtl::MTLCompareFunction::Always,  mtl::MTLCompareFunction::Equal,
    mtl::MTLCompareFunction::Greater, mtl::MTLCompareFunction::GreaterEqual,
    mtl::MTLCompareFunction::Less,    mtl::MTLCompareFunction::LessEqual,
    mtl::MTLCompareFunction::Never,   mtl::MTLCompareFunction::NotEqual,
};
// The order has to follow the engine's enumeration: value 2 picks One. An enumerator inserted
// there without an entry here would silently shift all later factors.
constexpr std::array METAL_CONSTANT_BLEND_FACTOR{
    mtl::MTLBlendFactor::DestinationAlpha,
    mtl::MTLBlendFactor::DestinationColor,
    mtl::MTLBlendFactor::One,
    mtl::MTLBlendFactor::OneMinusDestinationAlpha,
    mtl::MTLBlendFactor::OneMinusDestinationColor,
    mtl::MTLBlendFactor::OneMinusSourceAlpha,
    mtl::MTLBlendFactor::OneMinusSourceColor,
    mtl::MTLBlendFactor::SourceAlpha,
    mtl::MTLBlendFactor::SourceColor,
    mtl::MTLBlendFactor::Zero,
    mtl::MTLBlendFactor::BlendColor,
    mtl::MTLBlendFactor::OneMinusBlendColor,
    mtl::MTLBlendFactor::BlendAlpha,
    mtl::MTLBlendFactor::OneMinusBlendAlpha,
};
// Add stands first and is therefore also the result for a value outside the table.
constexpr std::array METAL_CONSTANT_BLEND_OP{
    mtl::MTLBlendOperation::Add,
    mtl::MTLBlendOperation::Subtract,
    mtl::MTLBlendOperation::ReverseSubtract,
    mtl::MTLBlendOperation::Min,
    mtl::MTLBlendOperation::Max,
};
constexpr std::uint32_t kDefaultStencilReference = 1;

// A value outside the table gives the first entry. The blend factors have 14 entries, so 13 is the
// last valid index and 14 falls back to DestinationAlpha. A negative value becomes a huge index in
// the cast, so the one comparison covers it too. The table must not be empty.
template <class Table, class Value>
auto lookUp(const Table& table, Value value) {
    const auto index = static_cast<std::size_t>(value);
    return index < table.size() ? table[index] : table.front();
}

// The mode names the faces that are discarded, so None, the result for any other type, draws both
// sides.
mtl::MTLCullMode cullModeOf(const Json::Value& cull) {
    switch (RenderingNames::GetCullMode(cull.asString())) {
        case graphics::CullFaceType::Front: return mtl::MTLCullMode::Front;
        case graphics::CullFaceType::Back: return mtl::MTLCullMode::Back;
        default: return mtl::MTLCullMode::None;
    }
}

// Null when the view's device is of another kind. `MakeTechnique` answers that with an exception,
// the other makers with a null result.
MetalGraphicsDevice* metalDeviceOf(const view::IRenderView& view) {
    return dynamic_cast<MetalGraphicsDevice*>(view.getGraphicsDevice());
}

// Each pipeline of this builder is compiled here, so the device's fast math setting applies to all
// of them. The result is not ready for use: the caller sets its options and then calls
// `makePipeline`.
std::shared_ptr<MetalPipeline> compile(MetalGraphicsDevice& device, const std::string& source) {
    return std::make_shared<MetalPipeline>(
        device.getDevice(), std::make_shared<graphics::metal::MetalShaderLibrary>(
                                *device.getDevice(), source, device.getInfo().fastMathEnabled));
}

// Without "blend" the options keep their defaults apart from the pixel format. With it, all six
// values are overwritten, so a key left out does not keep its default but gets whatever the lookup
// makes of a missing word.
graphics::metal::ColorAttachmentOptions blendOf(const Json::Value& blend,
                                                mtl::MTLPixelFormat pixelFormat) {
    graphics::metal::ColorAttachmentOptions options{.pixelFormat = pixelFormat};
    if (blend.isNull()) return options;
    const auto factor = [&](const char* key) {
        return lookUp(METAL_CONSTANT_BLEND_FACTOR,
                      RenderingNames::GetBlendFactor(blend[key].asString()));
    };
    options.sourceRGBBlendFactor = factor("source");
    options.destinationRGBBlendFactor = factor("dest");
    options.sourceAlphaBlendFactor = factor("source_alpha");
    options.destinationAlphaBlendFactor = factor("dest_alpha");
    options.rgbBlendOperation =
        lookUp(METAL_CONSTANT_BLEND_OP, RenderingNames::GetBlendMode(blend["mode_rgb"].asString()));
    options.alphaBlendOperation = lookUp(
        METAL_CONSTANT_BLEND_OP, RenderingNames::GetBlendMode(blend["mode_alpha"].asString()));
    return options;
}

/// Without "stencil" the test passes and writes nothing; with it, a pixel is drawn where the
/// stencil differs from "ref", which every pixel drawn or refused then holds.
graphics::metal::DepthStencilOptions depthStencilOf(const Json::Value& element,
                                                    mtl::MTLPixelFormat pixelFormat) {
    graphics::metal::DepthStencilOptions options{
        .depthStencilPixelFormat = pixelFormat,
        .stencilReferenceValue = kDefaultStencilReference,
    };
    if (const auto& stencil = element["stencil"]; !stencil.isNull()) {
        // Read as a signed 64-bit number and then narrowed, so that both -1 and 4294967295 give a
        // mask with all bits set. Reading -1 directly as unsigned would make jsoncpp fail. A
        // missing key gives 0.
        const auto mask = [&](const char* key) {
            return static_cast<std::uint32_t>(stencil[key].asInt64());
        };
        // With "ref" 1 and both masks 255, a pixel whose stencil is 0 passes, since 1 differs from
        // 0, and then holds 1. The next shape on that pixel compares 1 with 1 and is refused, so
        // overlapping shapes colour it once. With a read mask of 0 both sides are always equal and
        // nothing is drawn.
        options.stencilReadMask = mask("mask");
        options.stencilWriteMask = mask("write");
        options.stencilReferenceValue = mask("ref");
        options.stencilCompareFunction = mtl::MTLCompareFunction::NotEqual;
        options.stencilFailureOperation = mtl::MTLStencilOperation::Replace;
        options.depthFailureOperation = mtl::MTLStencilOperation::Replace;
        options.depthStencilPassOperation = mtl::MTLStencilOperation::Replace;
    }
    // Independent of the stencil block: an element may have either, both or neither. Without
    // "depth" the comparison and the write flag keep the defaults of the options.
    if (const auto& depth = element["depth"]; !depth.isNull()) {
        options.depthCompareFunction = lookUp(
            METAL_CONSTANT_COMPARE_OP, RenderingNames::GetCompareMode(depth["compare"].asString()));
        options.depthWriteEnabled = depth["write"].asBool();
    }
    return options;
}

/// The depth of a texture target is sampled as it is.
constexpr graphics::SamplerType kDepthTargetSampler{
    .minFilter = graphics::SamplerFilterType::Nearest,
    .magFilter = graphics::SamplerFilterType::Nearest,
    .wrapS = graphics::SamplerWrapType::ClampToEdge,
    .wrapT = graphics::SamplerWrapType::ClampToEdge,
};

/// Builds into a Metal technique, whose texture targets the rendering manager keeps per view.
class MetalTechniqueBuilder final : public TechniqueBuilder {
public:
    MetalTechniqueBuilder(const view::IRenderView& view, MetalGraphicsDevice& device)
        : _view(view), _device(device) {}

    std::shared_ptr<graphics::metal::MetalEffectTechnique> build(const std::string& name) {
        auto technique = std::make_shared<graphics::metal::MetalEffectTechnique>(&_device);
        _build(name, *technique);
        return technique;
    }

private:
    void _addTextureTarget(const view::RenderTargetSamplerInfo& sampler,
                           std::uint32_t position) override {
        // The target takes the size and colour format of the layer. `_makeRenderPass` relies on
        // that format when it reports the layer's for every target, and Metal requires a
        // pipeline's colour format to equal that of its attachment.
        auto& manager = *_device.getRenderingManager();
        manager.createTextureRenderTarget(
            &_view,
            {.position = position,
             .size = manager.getLayerSize(),
             .colorPixelFormat = manager.getLayerFormat(),
             .sampler = {sampler.minFilter, sampler.magFilter, sampler.wrapS, sampler.wrapT},
             .depthTarget = {.sampler = kDepthTargetSampler}},
            true);
    }

    std::shared_ptr<graphics::effect::RenderPass> _makeRenderPass(
        std::uint32_t renderTarget) override {
        // Throws std::out_of_range for a target that the view does not have.
        const auto target = _device.getRenderingManager()->getRenderTarget(&_view, renderTarget);
        // Recorded before the base class makes the render pass, because the pipelines of the
        // passes that follow are built for these formats.
        _formats.color = _device.getRenderingManager()->getLayerFormat();
        if (const auto depth = target ? target->getMTLDepthStencilTexture() : nullptr) {
            _formats.depthStencil = depth->pixelFormat();
        }
        return TechniqueBuilder::_makeRenderPass(renderTarget);
    }

    std::shared_ptr<IGraphicsCommand> _makeCommand(const Json::Value& element,
                                                   std::uint32_t renderPass) override {
        return MetalRenderingInfoMaker::MakeGraphicsCommand(_view, element, renderPass);
    }

    std::shared_ptr<IEffectPass> _makePass(const Json::Value& element, const std::string& baseName,
                                           std::uint32_t renderPass) override {
        // The pipeline comes first, so an element without a usable shader yields no pass at all.
        // An exception from this call is not caught here and ends the build, unlike one from a
        // variant below.
        auto pipeline = MetalRenderingInfoMaker::MakePipeline(_view, element, _formats);
        if (!pipeline) return nullptr;
        auto pass = MetalRenderingInfoMaker::MakePass(_view, element, baseName, renderPass);
        if (auto* metal = dynamic_cast<graphics::metal::MetalPassBase*>(pass.get())) {
            metal->setPipeline(std::move(pipeline));
            // Each variant compiles the same shader again with one more define and with the same
            // element and formats, so it can take the place of the main pipeline within the render
            // pass.
            for (const auto& variant : TechniqueBuilder::GetShaderVariants(element)) {
                // Without a variant the pass draws everything with its own pipeline.
                try {
                    metal->addVariant(variant.leftOut,
                                      MetalRenderingInfoMaker::MakePipeline(
                                          _view, element, _formats, variant.define));
                } catch (const std::runtime_error& error) {
                    // Only std::runtime_error costs no more than the variant; an exception of
                    // another kind still leaves the function.
                    common::log2Error(common::kCoreTag, "skipping the shader variant %s: %s",
                                      variant.define.c_str(), error.what());
                }
            }
        }
        return pass;
    }

    // Both references are borrowed. The builder is a temporary in `MakeTechnique` and does not
    // outlive the build.
    const view::IRenderView& _view;
    MetalGraphicsDevice& _device;
    MetalTargetFormats _formats;
};

}  // namespace

std::shared_ptr<graphics::effect::EffectTechniqueBase> MetalRenderingInfoMaker::MakeTechnique(
    const view::IRenderView& view, const std::string& name) {
    // A technique cannot exist without the device it is made for, so this is an error of the
    // caller and not a null result.
    auto* device = metalDeviceOf(view);
    if (!device) throw std::logic_error("a Metal technique needs a Metal device");
    return MetalTechniqueBuilder(view, *device).build(name);
}

// Null without a Metal device, without a "metal" entry, or when the shader file gives no text. An
// empty `define` compiles the source unchanged; otherwise the define is worked into it first.
std::shared_ptr<MetalPipeline> MetalRenderingInfoMaker::MakePipeline(
    const view::IRenderView& view, const Json::Value& element, const MetalTargetFormats& formats,
    const std::string& define) {
    auto* device = metalDeviceOf(view);
    const auto source = TechniqueBuilder::ReadEffectFile(element["metal"].asString());
    if (!device || element["metal"].asString().empty() || source.empty()) return nullptr;

    auto pipeline = compile(
        *device,
        define.empty() ? source : TechniqueBuilder::DefineVariant(source, {.define = define}));
    // Any word but "lines", or none, means triangles. The flag is used again for the topology
    // class of the vertex descriptor, and the two have to agree, as Metal does not accept draws
    // whose primitive type contradicts the pipeline's topology class.
    const bool lines = element["primitive"].asString() == "lines";
    pipeline->setRasterizeOptions({
        .cullMode = cullModeOf(element["cull"]),
        .primitiveType = lines ? mtl::MTLPrimitiveType::Line : mtl::MTLPrimitiveType::Triangle,
    });
    pipeline->setDepthStencilOptions(depthStencilOf(element, formats.depthStencil));
    pipeline->setColorAttachmentOptions(blendOf(element["blend"], formats.color));
    // An element without a known preset gets no vertex descriptor. Its vertex function then cannot
    // take [[stage_in]] input and has to read its buffers itself.
    if (const auto preset = graphics::buffer::StringToVertexComponentPresetEnum(
            element["vertex_preset"].asString())) {
        pipeline->makeVertexDescriptor(*preset, lines ? mtl::MTLPrimitiveTopologyClass::Line
                                                      : mtl::MTLPrimitiveTopologyClass::Triangle);
    }
    // Has to come after the setters, because a Metal pipeline state is immutable: formats,
    // blending and vertex layout are fixed when it is made.
    pipeline->makePipeline();
    return pipeline;
}

std::shared_ptr<IEffectPass> MetalRenderingInfoMaker::MakePass(const view::IRenderView& view,
                                                               const Json::Value& element,
                                                               const std::string& baseName,
                                                               std::uint32_t renderPass) {
    const auto name = TechniqueBuilder::GetPassName(element, baseName);
    // Every other type, a missing one included, becomes a plain screen pass. The comparison is
    // between JSON values, so a "type" that is no string is merely unequal and raises no error.
    if (element["type"] == "screen_quad_pass") {
        return std::make_shared<graphics::metal::MetalScreenQuadPass>(
            name, view, renderPass, GetScreenLayout(element["layout"].asString()));
    }
    return std::make_shared<graphics::metal::MetalScreenPass>(name, &view, renderPass);
}

std::shared_ptr<IGraphicsCommand> MetalRenderingInfoMaker::MakeGraphicsCommand(
    const view::IRenderView& view, const Json::Value& element, std::uint32_t renderPass) {
    using graphics::factory::MetalEffectFactory;
    // The polygon offset returns early, as it needs no shader. The three clear commands go on to
    // get a pipeline of their own, and an unknown command gives null.
    const auto command = element["command"].asString();
    if (command == "polygon_offset") {
        return MetalEffectFactory::CreatePolygonOffsetCommand(
            view, renderPass, element["offset"].asFloat(), element["unit"].asFloat());
    }

    std::shared_ptr<IGraphicsCommand> made;
    // Read for each command that gets this far, though only the stencil clear uses it; a missing
    // key gives 0. A plain cast of a negative float to unsigned would be undefined, while the
    // saturating cast turns -1 into 0.
    const auto stencil = math::saturatingCast<std::uint32_t>(element["stencil"].asFloat());
    if (command == "clear_color_buffer") {
        made = MetalEffectFactory::CreateClearColorBufferCommand(
            view, renderPass, TechniqueBuilder::GetColor(element["color"]),
            element["attachment_index"].asUInt());
    } else if (command == "clear_depth_buffer") {
        made = MetalEffectFactory::CreateClearDepthBufferCommand(view, renderPass,
                                                                 element["depth"].asFloat());
    } else if (command == "clear_stencil_buffer") {
        made = MetalEffectFactory::CreateClearStencilBufferCommand(view, renderPass, stencil);
    } else {
        return nullptr;
    }
    // The cast to a reference throws std::bad_cast if the factory returns another kind of command.
    // The reference stays valid because `made` owns the object until the end.
    auto& clear = dynamic_cast<graphics::metal::MetalClearCommand&>(*made);

    auto* device = metalDeviceOf(view);
    const auto source = TechniqueBuilder::ReadEffectFile(element["metal"].asString());
    // The command that was just made is dropped here, so no clear command is returned without a
    // pipeline.
    if (!device || element["metal"].asString().empty() || source.empty()) return nullptr;

    auto pipeline = compile(*device, source);
    const bool stencilClear = command == "clear_stencil_buffer";
    // For 0, Zero writes the value without needing the reference; for 5, Replace writes the
    // reference value 5.
    const auto write =
        stencil == 0 ? mtl::MTLStencilOperation::Zero : mtl::MTLStencilOperation::Replace;
    pipeline->setRasterizeOptions({.primitiveType = mtl::MTLPrimitiveType::TriangleStrip});
    // The stencil clear uses the same operation for all three outcomes, so a pixel receives the
    // value whether the tests pass or fail, and its depth is left as it was. The other two clears
    // must not touch the stencil: their write mask is 0 and their operations are Keep.
    pipeline->setDepthStencilOptions({
        .stencilReferenceValue = stencilClear ? stencil : 1,
        .depthWriteEnabled = !stencilClear,
        .stencilReadMask = 255,
        .stencilWriteMask = stencilClear ? 255U : 0U,
        .stencilFailureOperation = stencilClear ? write : mtl::MTLStencilOperation::Keep,
        .depthFailureOperation = stencilClear ? write : mtl::MTLStencilOperation::Keep,
        .depthStencilPassOperation = stencilClear ? write : mtl::MTLStencilOperation::Keep,
    });
    pipeline->setColorAttachmentOptions({});
    pipeline->makePipeline();
    // Handed over only when `makePipeline` is done, so an exception on the way leaves no command
    // with a half-made pipeline.
    clear.setPipeline(std::move(pipeline));
    return made;
}

}  // namespace zarvo::app::config::builder
