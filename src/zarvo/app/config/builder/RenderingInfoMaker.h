#pragma once

#include <memory>
#include <string>

#include "zarvo/app/config/builder/RenderingNames.h"
#include "zarvo/graphics/effect/EffectTechniqueBase.h"

namespace Json {
class Value;
}
namespace zarvo::view {
class IRenderView;
class RenderTargetManager;
}  // namespace zarvo::view

namespace zarvo::app::config::builder {

/// Makes the OpenGL ES objects that technique and effect documents describe, on the frame thread.
/// A member of the wrong JSON type throws Json::Exception.
class RenderingInfoMaker : public RenderingNames {
public:
    /// The technique "svc/config/techniques/<name>", for IRenderView::setEffectTechnique. Never
    /// null: a missing document gives one without render passes.
    static std::shared_ptr<graphics::effect::EffectTechniqueBase> MakeTechnique(
        const view::IRenderView& view, const std::string& name);

    /// `targets` are those that "read_render_targets" counts. Null when the shaders do not link;
    /// one that is missing or does not compile leaves the pass with the default shaders.
    static std::shared_ptr<graphics::effect::IEffectPass> MakePass(
        const view::IRenderView& view, const Json::Value& element, const std::string& baseName,
        const view::RenderTargetManager& targets);

    /// Null for an unknown "command".
    static std::shared_ptr<graphics::effect::IGraphicsCommand> MakeGraphicsCommand(
        const view::IRenderView& view, const Json::Value& element);
};

}  // namespace zarvo::app::config::builder
