#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/app/config/builder/RenderingNames.h"
#include "zarvo/graphics/effect/EffectTechniqueBase.h"

namespace Json {
class Value;
}

namespace zarvo::graphics::metal {
class MetalPipeline;
}

namespace zarvo::app::config::builder {

/// Makes the Metal objects that technique and effect documents describe, on the frame thread. A
/// pass or a clear draws with a pipeline compiled from its element's "metal" source; without one
/// it is not made. A member of the wrong JSON type throws Json::Exception.
class MetalRenderingInfoMaker : public RenderingNames {
public:
    /// The technique "svc/config/techniques/<name>" for a view on the Metal device. Never null.
    static std::shared_ptr<graphics::effect::EffectTechniqueBase> MakeTechnique(
        const view::IRenderView& view, const std::string& name);
    /// A screen pass or a screen-quad pass, still without its pipeline.
    static std::shared_ptr<graphics::effect::IEffectPass> MakePass(const view::IRenderView& view,
                                                                   const Json::Value& element,
                                                                   const std::string& baseName,
                                                                   std::uint32_t renderPass);
    /// Null for an unknown "command", "clear_all_buffer" and a clear without its source.
    static std::shared_ptr<graphics::effect::IGraphicsCommand> MakeGraphicsCommand(
        const view::IRenderView& view, const Json::Value& element, std::uint32_t renderPass);
    /// The pipeline of a pass element that draws into the view's target `renderTarget` (0 the
    /// drawable), in that target's formats; null without a source. Throws `std::out_of_range`
    /// for a target the view does not have.
    static std::shared_ptr<graphics::metal::MetalPipeline> MakePipeline(
        const view::IRenderView& view, const Json::Value& element, std::uint32_t renderTarget = 0);
};

}  // namespace zarvo::app::config::builder
