#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/math/Forward.h"
#include "zarvo/view/IViewport.h"

namespace zarvo::content {
class IContentManager;
}
namespace zarvo::geometry {
class IGeometryManager;
}
namespace zarvo::geometry::font {
class IFontManager;
}
namespace zarvo::scene {
class ISceneManager;
}
namespace zarvo::scene::traverser {
class IShapeCollector;
}

namespace zarvo::view {

struct ClearBufferElements;
class IRenderViewTouchManager;
class RenderTargetManager;

/// The events that are dispatched on a render view, with the view as their sender.
enum class ViewEvent : std::uint32_t {
    PreRender = 0,     ///< The scene is extracted and the technique is about to render.
    PostRender = 1,    ///< The technique has rendered.
    SceneUpdated = 2,  ///< Once per frame while the view is valid.
    ConfigApplied = 3,
    ConfigFailed = 4,
    ViewportChanged = 5,  ///< The argument is the tile level before the change.
    VirtualViewportChanged = 6,
    VisibilityChanged = 7,
    FocusChanged = 8,  ///< A view::event::FocusChangedEvent.
    Tapped = 11,       ///< A view::event::RenderViewInteractionEvent.
};

/// One map or panorama: a named rectangle of the surface with its own scene, labels, content loader
/// and effect technique. The engine owns it, and it is used on the frame thread only; other threads
/// read its camera through an app::AppShareBoard. Screen points are pixels from its top left
/// corner. What its technique reads of it while drawing is graphics::effect::IRenderer's.
class IRenderView : public virtual base::event::IEventDispatcher,
                    public graphics::effect::IRenderer {
public:
    virtual void initialize() = 0;
    /// Drops the scene, geometry and content managers and the technique. From then on the view
    /// draws nothing, keeps its viewport, projects to NaN, unprojects rays that meet nothing and
    /// finds no ground; the first such call is logged.
    virtual void release() = 0;
    [[nodiscard]] virtual bool isReleasing() const = 0;

    // The frame.
    virtual void updateScene() = 0;
    /// `clear` is set for the view that has to clear the surface, where the back end needs one to.
    virtual void draw(bool clear) = 0;
    virtual void needDrawingAtNextFrame() = 0;
    [[nodiscard]] virtual bool getNeedDrawingAtNextFrame() const = 0;
    /// How long the previous frame took.
    [[nodiscard]] virtual int getTickMilliseconds() const = 0;
    virtual void setTickMilliseconds(int milliseconds) = 0;

    // The place on the surface.
    /// Visible, and at least one pixel wide and high.
    [[nodiscard]] virtual bool isValid() const = 0;
    [[nodiscard]] virtual bool getVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    [[nodiscard]] virtual const IViewport& getViewport() const = 0;
    /// Fits the camera and the render targets to the rectangle and resets the virtual viewport.
    virtual void setViewport(const IViewport::Rectangle& rectangle) = 0;
    /// The part of the view that the host's margins leave visible.
    [[nodiscard]] virtual const IViewport& getVirtualViewport() const = 0;
    virtual void setVirtualViewport(const IViewport::Rectangle& rectangle) = 0;

    // Between the world and the screen.
    /// The screen point of a world position, with its normalised depth as z.
    [[nodiscard]] virtual Vector3d project(const Vector3d& world) const = 0;
    [[nodiscard]] virtual Vector2d project2d(const Vector3d& world) const = 0;
    /// Aims the ray through a screen point and readies it for picking.
    virtual void unproject(Rayd& ray, const Vector2d& screenPoint) const = 0;
    [[nodiscard]] virtual Vector3d getViewCenterPosition() const = 0;
    /// The ground under a screen point, or nothing where the point shows no ground: above the
    /// horizon, whose rays meet the ground only behind the eye, or in a view without terrain.
    [[nodiscard]] virtual std::optional<Vector3d> findViewPosition(
        const Vector2d& screenPoint) const = 0;
    /// The world distance that one pixel covers, corrected for tilt.
    [[nodiscard]] virtual float getDistancePerPixel() const = 0;

    // What the passes draw from.
    /// The layer's collector from the last draw, or an empty one.
    [[nodiscard]] virtual const std::shared_ptr<scene::traverser::IShapeCollector>&
    getShapeCollector(const std::string& layerName) const = 0;
    [[nodiscard]] virtual const ClearBufferElements& getClearBufferElements() const = 0;
    virtual void setClearBufferElements(const ClearBufferElements& elements) = 0;
    virtual void setEffectParameter(graphics::effect::ViewEffectParameterType type,
                                    const Vector4f& value) = 0;

    // The parts.
    virtual void setEffectTechnique(
        std::shared_ptr<graphics::effect::IEffectTechnique> technique) = 0;
    [[nodiscard]] virtual const std::shared_ptr<scene::ISceneManager>& getSceneManager() const = 0;
    virtual void setSceneManager(std::shared_ptr<scene::ISceneManager> manager) = 0;
    [[nodiscard]] virtual const std::shared_ptr<geometry::IGeometryManager>& getGeometryManager()
        const = 0;
    virtual void setGeometryManager(std::shared_ptr<geometry::IGeometryManager> manager) = 0;
    [[nodiscard]] virtual const std::shared_ptr<content::IContentManager>& getContentManager()
        const = 0;
    [[nodiscard]] virtual const std::shared_ptr<geometry::font::IFontManager>& getFontManager()
        const = 0;
    [[nodiscard]] virtual const std::shared_ptr<IRenderViewTouchManager>&
    getRenderViewTouchManager() const = 0;
    /// Null on Metal, where the rendering manager keeps the targets.
    [[nodiscard]] virtual const std::shared_ptr<RenderTargetManager>& getRenderTargetManager()
        const = 0;
};

}  // namespace zarvo::view
