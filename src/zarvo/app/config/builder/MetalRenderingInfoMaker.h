#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/metal/MTLTypes.h"
#include "zarvo/app/config/builder/RenderingNames.h"
#include "zarvo/graphics/effect/EffectTechniqueBase.h"

namespace Json {
class Value;
}

namespace zarvo::graphics::metal {
class MetalPipeline;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::config::builder {

/// The pixel formats of the target that a Metal render pass draws into.
struct MetalTargetFormats {
    platform::MTLPixelFormat color = platform::MTLPixelFormat::BGRA8Unorm;
    platform::MTLPixelFormat depthStencil = platform::MTLPixelFormat::Depth32Float_Stencil8;
};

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
    /// The pipeline of a pass element, or of one of its variants with the variant's macro
    /// defined; null without a source.
    static std::shared_ptr<graphics::metal::MetalPipeline> MakePipeline(
        const view::IRenderView& view, const Json::Value& element,
        const MetalTargetFormats& formats = {}, const std::string& define = {});
};

}  // namespace zarvo::app::config::builder
