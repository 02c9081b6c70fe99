#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/image/Color.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::test {

/// A level rectangle in the "PT" layout, facing up.
struct GroundQuad {
    Vector3d center{};
    Vector2f size{1, 1};
    /// Its diffuse texture: equal stripes from west to east.
    std::vector<image::Color> stripes{image::Color()};
};

[[nodiscard]] std::shared_ptr<graphics::renderable::IRenderable> makeGroundQuad(
    graphics::device::IGraphicsDevice& device, const GroundQuad& quad);

/// Puts a renderable into the view's collector `layer` in every frame from now on, without a scene
/// layer, and asks for a frame.
void addRenderable(view::IRenderView& view, const std::string& layer,
                   std::shared_ptr<const graphics::renderable::IRenderable> renderable);

void addQuad(view::IRenderView& view, const std::string& layer, const GroundQuad& quad);

/// Has the passes named `pass` in the view's technique draw `layer`. Throws if there are none.
void bindLayer(view::IRenderView& view, const std::string& pass, const std::string& layer,
               int order = 0);

}  // namespace zarvo::test
