#pragma once

#include <memory>
#include <string>

#include "zarvo/app/api/InteractionOptions.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api {

/// Adds an ordered, never culled layer to the view's scene and lets its objects react to touches.
/// It is drawn once it is enabled.
std::shared_ptr<scene::layer::ILayer> MakeSpriteLayer(const IAppEngine& engine,
                                                      view::IRenderView& view,
                                                      const std::string& name,
                                                      const InteractionOptions& options);
/// A sprite layer whose objects behave like buttons.
std::shared_ptr<scene::layer::ILayer> MakeBillboardSpriteLayer(const IAppEngine& engine,
                                                               view::IRenderView& view,
                                                               const std::string& name);

/// Gives the layer the view's terrain and has every pass of that name draw it.
void EnableLayer(view::IRenderView& view, scene::layer::ILayer& layer, const std::string& passName);
/// Takes the layer out of those passes. It keeps its terrain.
void DisableLayer(view::IRenderView& view, const scene::layer::ILayer& layer,
                  const std::string& passName);

// The same for the pass "sprite", which draws both kinds of sprite layer.
void EnableSpriteLayer(view::IRenderView& view, scene::layer::ILayer& layer);
void DisableSpriteLayer(view::IRenderView& view, const scene::layer::ILayer& layer);
void EnableBillboardSpriteLayer(view::IRenderView& view, scene::layer::ILayer& layer);
void DisableBillboardSpriteLayer(view::IRenderView& view, const scene::layer::ILayer& layer);

}  // namespace zarvo::app::api
