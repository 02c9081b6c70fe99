#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/graphics/effect/EffectTechniqueBase.h"
#include "zarvo/graphics/renderable/ShaderFeatures.h"
#include "zarvo/view/ClearBufferElements.h"
#include "zarvo/view/RenderTargetManager.h"

namespace Json {
class Value;
}

namespace zarvo::app::config::builder {

/// Walks a technique document and its effect documents, and gives every operation its render pass
/// and z-order. A back end derives from it to make the objects. One builder builds one technique,
/// on the frame thread. docs/techniques.md describes the documents.
class TechniqueBuilder {
public:
    /// A variant of a pass element's shaders, which leaves out what a draw may not need.
    struct ShaderVariant {
        graphics::renderable::ShaderFeatures leftOut = 0;
        /// The macro that the variant's shaders are compiled with.
        std::string define;
    };

    virtual ~TechniqueBuilder() = default;

    /// A file below "svc/config/effects/"; empty when it is missing.
    [[nodiscard]] static std::string ReadEffectFile(const std::string& name);
    /// The operation's name, with the pass element's "suffix_name" if it has one.
    [[nodiscard]] static std::string GetPassName(const Json::Value& element,
                                                 const std::string& baseName);
    /// "clear_color", "clear_depth" and "clear_stencil", each 0 when absent.
    [[nodiscard]] static view::ClearBufferElements GetClearValues(const Json::Value& element);
    /// A colour written as hexadecimal RRGGBBAA, with or without a leading "#".
    [[nodiscard]] static image::Color GetColor(const Json::Value& text);
    /// The element's "variants", in their order: each has "leaves_out", a list of feature names,
    /// and "define", a macro name. One with an unknown feature, no feature or a define that is no
    /// name is logged and skipped.
    [[nodiscard]] static std::vector<ShaderVariant> GetShaderVariants(const Json::Value& element);
    /// `source` with the variant's macro defined in front.
    [[nodiscard]] static std::string DefineVariant(const std::string& source,
                                                   const ShaderVariant& variant);

protected:
    /// Adds the render passes of the document to `technique`: none if it is missing. A member of
    /// the wrong JSON type throws Json::Exception.
    void _build(const std::string& name, graphics::effect::EffectTechniqueBase& technique);

    /// `position` is the element's place in "render_targets", where every element counts.
    virtual void _addTextureTarget(const view::RenderTargetSamplerInfo& sampler,
                                   std::uint32_t position) = 0;
    /// A render pass that draws into `renderTarget`, in render-pass numbering.
    virtual std::shared_ptr<graphics::effect::RenderPass> _makeRenderPass(
        std::uint32_t renderTarget);
    // An element for which these return null is skipped.
    virtual std::shared_ptr<graphics::effect::IGraphicsCommand> _makeCommand(
        const Json::Value& element, std::uint32_t renderPass) = 0;
    virtual std::shared_ptr<graphics::effect::IEffectPass> _makePass(const Json::Value& element,
                                                                     const std::string& baseName,
                                                                     std::uint32_t renderPass) = 0;

private:
    /// Where the next operation goes.
    struct Cursor {
        graphics::effect::EffectTechniqueBase& technique;
        std::uint32_t renderPass;
        int zOrder;
        /// Whether the counter has reached the largest z-order, which is told once.
        bool full = false;

        /// The counter's value for the next operation. At the largest z-order it stays, and the
        /// operations after it keep their order in the file.
        int take();
    };

    void _addRenderPass(const Json::Value& element,
                        graphics::effect::EffectTechniqueBase& technique);
    void _addEffect(const Json::Value& operation, Cursor& cursor);
    void _addCommand(const Json::Value& element, Cursor& cursor);
};

}  // namespace zarvo::app::config::builder
