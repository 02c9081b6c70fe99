/*
 * Turns the JSON of a technique into OpenGL ES passes, commands and render targets. MakeTechnique
 * runs a short-lived builder, whose overrides hand an element to MakeGraphicsCommand or MakePass.
 * MakePass registers the shaders, creates the pass by shader name, adds layers and variants where
 * the pass takes them, then sets its render states and read targets. New targets stay in a manager
 * owned by the technique's closure and reach the view when that closure runs. Passes look up their
 * targets while they are made, so a target has to be added before the pass that reads it.
 */
#include "zarvo/app/config/builder/RenderingInfoMaker.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <json/value.h>

#include "zarvo/app/config/builder/TechniqueBuilder.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/Json.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/EffectTechnique.h"
#include "zarvo/graphics/effect/ScreenPasses.h"
#include "zarvo/graphics/factory/EffectFactory.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config::builder {
namespace {

using graphics::effect::IEffectPass;
using graphics::effect::IGraphicsCommand;
using graphics::factory::EffectFactory;

/// Keeps the texture targets apart from the view's until the technique is installed.
class GLTechniqueBuilder final : public TechniqueBuilder {
public:
    explicit GLTechniqueBuilder(const view::IRenderView& view) : _view(view) {}

    std::shared_ptr<graphics::effect::EffectTechnique> build(const std::string& name) {
        auto targets = std::make_shared<view::RenderTargetManager>(_view.getName(),
                                                                   *_view.getGraphicsDevice());
        // Must be set before _build, since the overrides below dereference it, and before the move
        // into the closure, which leaves the local pointer empty.
        _targets = targets.get();
        auto technique = std::make_shared<graphics::effect::EffectTechnique>(
            [&view = _view, targets = std::move(targets)] {
                // `view` refers to the view itself and not to the builder's member, so the closure
                // may outlive the builder but not the view. The manager's content is moved out, so
                // the closure has targets to give just once. The viewport is read when the closure
                // runs and can differ from the one the targets were created with.
                view.getRenderTargetManager()->replaceTargets(std::move(*targets),
                                                              view.getViewport());
            });
        _build(name, *technique);
        return technique;
    }

private:
    void _addTextureTarget(const view::RenderTargetSamplerInfo& sampler,
                           std::uint32_t /*position*/) override {
        _targets->createScreenRenderTarget(_view.getViewport(), sampler);
    }

    std::shared_ptr<IGraphicsCommand> _makeCommand(const Json::Value& element,
                                                   std::uint32_t /*renderPass*/) override {
        return RenderingInfoMaker::MakeGraphicsCommand(_view, element);
    }

    std::shared_ptr<IEffectPass> _makePass(const Json::Value& element, const std::string& baseName,
                                           std::uint32_t /*renderPass*/) override {
        return RenderingInfoMaker::MakePass(_view, element, baseName, *_targets);
    }

    const view::IRenderView& _view;
    // Not owned: the closure inside the technique keeps the manager alive while build() runs.
    view::RenderTargetManager* _targets = nullptr;
};

// Registers each shader under its path without ".glsl", the name by which the factory is then
// asked for it. An empty source is not registered, yet the pass is still created with that name.
void registerShaders(graphics::device::IGraphicsDevice& device, const std::string& vertexShader,
                     const std::string& fragmentShader) {
    if (const auto source = TechniqueBuilder::ReadEffectFile(vertexShader + ".glsl");
        !source.empty()) {
        device.addVertexShader(vertexShader, source);
    }
    if (const auto source = TechniqueBuilder::ReadEffectFile(fragmentShader + ".glsl");
        !source.empty()) {
        device.addFragmentShader(fragmentShader, source);
    }
}

/// Compiles each variant's shaders under names of their own, and gives the pass its programs.
void addVariants(const view::IRenderView& view, const Json::Value& element,
                 const std::string& vertexShader, const std::string& fragmentShader,
                 graphics::effect::PassBase& pass) {
    auto& device = *view.getGraphicsDevice();
    const auto vertexSource = TechniqueBuilder::ReadEffectFile(vertexShader + ".glsl");
    const auto fragmentSource = TechniqueBuilder::ReadEffectFile(fragmentShader + ".glsl");
    // A variant needs both stages, so with either source empty the pass gets no variants at all.
    if (vertexSource.empty() || fragmentSource.empty()) return;

    for (const auto& variant : TechniqueBuilder::GetShaderVariants(element)) {
        // The define becomes part of the name because programs are requested by shader name: "sky"
        // with the define "FOG" is registered as "sky#FOG", beside the plain "sky".
        const auto vertexName = vertexShader + "#" + variant.define;
        const auto fragmentName = fragmentShader + "#" + variant.define;
        device.addVertexShader(vertexName, TechniqueBuilder::DefineVariant(vertexSource, variant));
        device.addFragmentShader(fragmentName,
                                 TechniqueBuilder::DefineVariant(fragmentSource, variant));
        // A std::runtime_error thrown here travels up to MakePass, which then drops the whole pass
        // and not just this variant.
        pass.addVariant(variant.leftOut, device.getShaderProgram(vertexName, fragmentName));
    }
}

// Each assignment pairs one target number with a list of layer names: a "render_target" of 1 with
// the layers "a" and "b" becomes addLayer(1, {"a", "b"}).
void assignLayers(graphics::effect::RenderTargetArrayScreenPass& pass, const Json::Value& element) {
    pass.setClearBufferElements(TechniqueBuilder::GetClearValues(element));
    for (const Json::Value& assignment :
         content::InDocumentOrder(element["render_target_layer_assignment"])) {
        std::vector<std::string> layerNames;
        for (const Json::Value& layer : content::InDocumentOrder(assignment["layer"])) {
            layerNames.push_back(layer.asString());
        }
        pass.addLayer(assignment["render_target"].asUInt(), std::move(layerNames));
    }
}

// The shaders have to be registered first, as the factory functions receive only their names. A
// "type" that is missing or not tested for here gives a plain effect pass.
std::shared_ptr<IEffectPass> makePassOfType(const view::IRenderView& view,
                                            const Json::Value& element, const std::string& name) {
    const auto vertexShader = element["vp"].asString();
    const auto fragmentShader = element["fp"].asString();
    registerShaders(*view.getGraphicsDevice(), vertexShader, fragmentShader);

    // Returns early, so a quad pass gets neither layers nor shader variants, whatever its element
    // says.
    if (element["type"] == "screen_quad_pass") {
        return EffectFactory::CreateScreenQuadPass(
            view, name, vertexShader, fragmentShader,
            RenderingNames::GetScreenLayout(element["layout"].asString()));
    }
    auto pass = element["type"] == "render_target_array_pass"
                    ? EffectFactory::CreateRenderTargetArrayEffectPass(view, name, vertexShader,
                                                                       fragmentShader)
                    : EffectFactory::CreateEffectPass(view, name, vertexShader, fragmentShader);
    // The cast asks the object, not "type", whether it takes layers; for another class it gives
    // null and the step is skipped.
    if (auto* arrayPass =
            dynamic_cast<graphics::effect::RenderTargetArrayScreenPass*>(pass.get())) {
        assignLayers(*arrayPass, element);
    }
    if (auto* screenPass = dynamic_cast<graphics::effect::PassBase*>(pass.get())) {
        addVariants(view, element, vertexShader, fragmentShader, *screenPass);
    }
    return pass;
}

// A number or flag that is left out reads as zero or false: without "enable" the test stays off,
// and without "write" the write mask is 0. A missing operation or compare mode gets its fallback
// from RenderingNames.
graphics::device::StencilState readStencil(const Json::Value& stencil) {
    // All bits may be written as -1 or as 4294967295.
    const auto mask = [&](const char* key) {
        // asInt64 accepts both spellings, where asUInt would throw on -1 and asInt on 4294967295.
        // The cast keeps the low 32 bits, so both become 0xFFFFFFFF.
        return static_cast<std::uint32_t>(stencil[key].asInt64());
    };
    const auto operation = [&](const char* key) {
        return RenderingNames::GetStencilOperation(stencil[key].asString());
    };
    return {
        .enabled = stencil["enable"].asBool(),
        .writeMask = mask("write"),
        .compare = RenderingNames::GetCompareMode(stencil["compare"].asString()),
        .reference = stencil["ref"].asInt(),
        .readMask = mask("mask"),
        .stencilFail = operation("s_fail"),
        .depthFail = operation("z_fail"),
        .pass = operation("z_pass"),
    };
}

IEffectPass::BlendState readBlend(const Json::Value& blend) {
    const auto factor = [&](const char* key) {
        return RenderingNames::GetBlendFactor(blend[key].asString());
    };
    // Alpha has factors of its own only when both are given. With "source_alpha" but no
    // "dest_alpha", the given one is ignored and alpha blends with the "source" and "dest"
    // factors.
    const bool ownAlpha = !blend["source_alpha"].isNull() && !blend["dest_alpha"].isNull();
    return {
        .sourceColor = factor("source"),
        .destinationColor = factor("dest"),
        .sourceAlpha = factor(ownAlpha ? "source_alpha" : "source"),
        .destinationAlpha = factor(ownAlpha ? "dest_alpha" : "dest"),
        .colorMode = RenderingNames::GetBlendMode(blend["mode_rgb"].asString()),
        .alphaMode = RenderingNames::GetBlendMode(blend["mode_alpha"].asString()),
    };
}

// A section that is absent leaves that state of the pass as it was created, while a present one
// sets it whole: a "depth" with only "compare" also turns depth writes off, because a missing
// "write" reads as false.
void setRenderStates(IEffectPass& pass, const Json::Value& element) {
    if (const auto& depth = element["depth"]; !depth.isNull()) {
        pass.setDepthTest({.compare = RenderingNames::GetCompareMode(depth["compare"].asString()),
                           .write = depth["write"].asBool()});
    }
    if (const auto& stencil = element["stencil"]; !stencil.isNull()) {
        pass.setStencilState(readStencil(stencil));
    }
    if (const auto& blend = element["blend"]; !blend.isNull()) {
        pass.setBlendState(readBlend(blend));
    }
    // Set even without a "cull" member, which then means back-face culling; drawing both sides
    // takes an explicit "none".
    pass.setCulling(RenderingNames::GetCullMode(element["cull"].asString()));
}

// The slot words serve both as JSON keys and as names for GetTextureLayer, so a slot added to the
// loop needs an entry in that table too, or it maps to Invalid.
void setReadTargets(IEffectPass& pass, const Json::Value& slots,
                    const view::RenderTargetManager& targets) {
    // The format also has "diffuse5" and "diffuse6", which no shader can sample.
    for (const char* slot : {"decal", "screen", "diffuse", "diffuse2", "diffuse3", "diffuse4"}) {
        // A slot that is left out reads as 0 and is skipped like an explicit 0. A number for which
        // the manager has no target leaves the slot unset as well.
        const auto index = slots[slot].asUInt();
        if (index == 0) continue;
        if (const auto target = targets.getScreenRenderTarget(index)) {
            pass.setReadRenderTarget(RenderingNames::GetTextureLayer(slot), target);
        }
    }
}

}  // namespace

std::shared_ptr<graphics::effect::EffectTechniqueBase> RenderingInfoMaker::MakeTechnique(
    const view::IRenderView& view, const std::string& name) {
    return GLTechniqueBuilder(view).build(name);
}

std::shared_ptr<IEffectPass> RenderingInfoMaker::MakePass(
    const view::IRenderView& view, const Json::Value& element, const std::string& baseName,
    const view::RenderTargetManager& targets) {
    const auto name = TechniqueBuilder::GetPassName(element, baseName);
    std::shared_ptr<IEffectPass> pass;
    // Only creation is guarded. Json::Exception does not derive from std::runtime_error, so a
    // member of the wrong type is not caught here but reaches the caller, while a pass that fails
    // to build is logged and left out.
    try {
        pass = makePassOfType(view, element, name);
    } catch (const std::runtime_error& error) {
        common::log2Error(common::kCoreTag, "skipping pass %s: %s", name.c_str(), error.what());
        return nullptr;
    }
    setRenderStates(*pass, element);
    setReadTargets(*pass, element["read_render_targets"], targets);
    return pass;
}

std::shared_ptr<IGraphicsCommand> RenderingInfoMaker::MakeGraphicsCommand(
    const view::IRenderView& view, const Json::Value& element) {
    // The values are read through lambdas so that a command touches just the members it uses; a
    // "color" of the wrong type cannot make a "flush" throw.
    const auto color = [&] { return TechniqueBuilder::GetColor(element["color"]); };
    const auto depth = [&] { return element["depth"].asFloat(); };
    const auto stencil = [&] {
        // Converting a float outside the target's range, such as -1.0, with a plain static_cast is
        // undefined behaviour, unlike the integer masks in readStencil, which wrap.
        return math::saturatingCast<std::uint32_t>(element["stencil"].asFloat());
    };

    const auto command = element["command"].asString();
    if (command == "polygon_offset") {
        return EffectFactory::CreatePolygonOffsetCommand(view, element["offset"].asFloat(),
                                                         element["unit"].asFloat());
    }
    if (command == "clear_color_buffer") {
        return EffectFactory::CreateClearColorBufferCommand(view, color());
    }
    if (command == "clear_depth_buffer") {
        return EffectFactory::CreateClearDepthBufferCommand(view, depth());
    }
    if (command == "clear_stencil_buffer") {
        return EffectFactory::CreateClearStencilBufferCommand(view, stencil());
    }
    if (command == "clear_all_buffer") {
        return EffectFactory::CreateClearAllBufferCommand(view, color(), depth(), stencil());
    }
    if (command == "flush") return EffectFactory::CreateFlushCommand(view);
    return nullptr;
}

}  // namespace zarvo::app::config::builder
