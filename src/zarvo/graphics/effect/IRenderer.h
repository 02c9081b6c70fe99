#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/effect/ClearValues.h"
#include "zarvo/math/Forward.h"

namespace zarvo::graphics::effect {

class IEffectTechnique;
enum class ViewEffectParameterType : std::int32_t;

/// What a technique, its passes and its commands read of the view that they draw: where it lies on
/// the surface, what it clears to, its camera, the renderables of its layers and its texture
/// targets. The view implements it and outlives them; it is read on the frame thread while the
/// view draws.
class IRenderer {
public:
    using Rectangle = base::toolkit::RectangleT<int>;
    using Renderables = std::vector<std::shared_ptr<const renderable::IRenderable>>;

    /// The camera's lens: the angle of its longer side in radians, the shorter side's share of it,
    /// which side is the longer, and the distances of its clipping planes.
    struct Lens {
        double fov = 0.0;
        double aspectRatio = 0.0;
        bool useFovY = false;
        double nearPlane = 0.0;
        double farPlane = 0.0;
    };

    virtual ~IRenderer() = default;

    [[nodiscard]] virtual const std::string& getName() const = 0;
    [[nodiscard]] virtual device::IGraphicsDevice* getGraphicsDevice() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<IEffectTechnique>& getEffectTechnique() const = 0;

    /// The view's rectangle of the host's surface, in pixels.
    [[nodiscard]] virtual const Rectangle& getViewportRectangle() const = 0;
    [[nodiscard]] virtual ClearValues getClearValues() const = 0;
    /// What the layer offered at the last draw, in drawing order; empty for a layer it does not
    /// have.
    [[nodiscard]] virtual const Renderables& getRenderables(const std::string& layerName) const = 0;
    /// Null past the end, and always on Metal, where the rendering manager keeps the targets.
    [[nodiscard]] virtual std::shared_ptr<device::IRenderTarget> getScreenRenderTarget(
        std::uint32_t index) const = 0;

    [[nodiscard]] virtual const Matrix4d& getProjectionTransform() const = 0;
    [[nodiscard]] virtual Lens getLens() const = 0;
    /// The camera position at the last draw. Models are drawn relative to it to keep precision.
    [[nodiscard]] virtual const Vector3d& getReferenceCenter() const = 0;
    /// The camera's view transform at the last draw, without its translation.
    [[nodiscard]] virtual const Matrix4d& getReferenceViewMatrix() const = 0;
    /// The ground under a screen point. Above the horizon, whose rays meet the ground only behind
    /// the eye, it is that point behind the eye; the render view's `findViewPosition` tells them
    /// apart.
    [[nodiscard]] virtual Vector3d getViewPosition(const Vector2d& screenPoint) const = 0;
    /// Zero for a parameter that was never set.
    [[nodiscard]] virtual const Vector4f& getEffectParameter(
        ViewEffectParameterType type) const = 0;
};

}  // namespace zarvo::graphics::effect
