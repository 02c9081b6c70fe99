/*
 * Keeps what one view draws with and measures by: its viewports, clear values, effect parameters
 * and the managers grouped in `_parts`. Its owner constructs it, calls initialize, then lets
 * updateScene and draw run frame after frame until release. Short getters hand out references to
 * these members, so they make no copy and follow later changes. The view owns its IViewScene alone
 * and shares the font manager, while the device is only referred to. After release the object can
 * live on in somebody's shared_ptr, so calls have to be ready for a view whose scene is gone.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/common/ReleasedCalls.h"
#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/view/ClearBufferElements.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/IViewScene.h"
#include "zarvo/view/Viewport.h"

namespace zarvo::view {

/// The render view of both back ends. It asks for a frame whenever its camera changes or its
/// content manager delivers something. What it does with its scene, labels and content goes
/// through the IViewScene it is made with.
class RenderView final : public base::event::EventDispatcherBase<IRenderView> {
public:
    using IEffectTechnique = graphics::effect::IEffectTechnique;
    using ViewEffectParameterType = graphics::effect::ViewEffectParameterType;

    RenderView(std::string name, graphics::device::IGraphicsDevice& device,
               std::unique_ptr<IViewScene> scene,
               std::shared_ptr<geometry::font::IFontManager> fontManager);
    ~RenderView() override;

    void initialize() override;
    void release() override;
    // True once the engine has removed the view, even while a caller's shared_ptr keeps the object
    // alive.
    bool isReleasing() const override { return _released.isReleased(); }
    const std::string& getName() const override { return _name; }

    // The engine's frame updates the scene before it draws, and a SceneUpdated listener may remove
    // this very view in between.
    void updateScene() override;
    void draw(bool clear) override;
    // Only raises a flag. A wish made while a frame is being drawn counts for the next one, so
    // drawing must not clear it afterwards.
    void needDrawingAtNextFrame() override { _needDrawing = true; }
    bool getNeedDrawingAtNextFrame() const override { return _needDrawing; }
    int getTickMilliseconds() const override { return _tickMilliseconds; }
    void setTickMilliseconds(int milliseconds) override { _tickMilliseconds = milliseconds; }

    bool isValid() const override;
    bool getVisible() const override { return _visible; }
    // Hiding asks for one more frame, which erases the view; camera moves then ask for none until
    // it is shown again.
    void setVisible(bool visible) override;
    const IViewport& getViewport() const override { return _viewport; }
    const IViewport::Rectangle& getViewportRectangle() const override {
        return _viewport.getRectangle();
    }
    void setViewport(const IViewport::Rectangle& rectangle) override;
    const IViewport& getVirtualViewport() const override { return _virtualViewport; }
    void setVirtualViewport(const IViewport::Rectangle& rectangle) override;

    Vector3d project(const Vector3d& world) const override;
    Vector2d project2d(const Vector3d& world) const override;
    // Without area or camera the ray comes out with a direction of zero length, which callers such
    // as GetPositionShownAt test before they divide by it.
    void unproject(Rayd& ray, const Vector2d& screenPoint) const override;
    Vector3d getViewPosition(const Vector2d& screenPoint) const override;
    Vector3d getViewCenterPosition() const override;
    // Empty where the point shows no ground, for instance above the horizon.
    std::optional<Vector3d> findViewPosition(const Vector2d& screenPoint) const override;
    float getDistancePerPixel() const override { return _distancePerPixel; }

    const std::shared_ptr<scene::traverser::IShapeCollector>& getShapeCollector(
        const std::string& layerName) const override;
    const Renderables& getRenderables(const std::string& layerName) const override;
    const Matrix4d& getProjectionTransform() const override;
    Lens getLens() const override;
    const Vector3d& getReferenceCenter() const override { return _referenceCenter; }
    const Matrix4d& getReferenceViewMatrix() const override { return _referenceViewMatrix; }
    const ClearBufferElements& getClearBufferElements() const override { return _clearValues; }
    graphics::effect::ClearValues getClearValues() const override { return _clearValues; }
    // Stores the values without raising the flag for a frame, so they show only when something
    // else causes a draw.
    void setClearBufferElements(const ClearBufferElements& values) override {
        _clearValues = values;
    }
    const Vector4f& getEffectParameter(ViewEffectParameterType type) const override;
    void setEffectParameter(ViewEffectParameterType type, const Vector4f& value) override;

    const std::shared_ptr<IEffectTechnique>& getEffectTechnique() const override {
        return _technique;
    }
    void setEffectTechnique(std::shared_ptr<IEffectTechnique> technique) override;
    const std::shared_ptr<scene::ISceneManager>& getSceneManager() const override {
        return _parts.sceneManager;
    }
    void setSceneManager(std::shared_ptr<scene::ISceneManager> manager) override;
    const std::shared_ptr<geometry::IGeometryManager>& getGeometryManager() const override {
        return _parts.geometryManager;
    }
    void setGeometryManager(std::shared_ptr<geometry::IGeometryManager> manager) override;
    const std::shared_ptr<content::IContentManager>& getContentManager() const override {
        return _parts.contentManager;
    }
    const std::shared_ptr<geometry::font::IFontManager>& getFontManager() const override {
        return _fontManager;
    }
    // Never null, as it is the address of a reference.
    graphics::device::IGraphicsDevice* getGraphicsDevice() const override { return &_device; }
    const std::shared_ptr<IRenderViewTouchManager>& getRenderViewTouchManager() const override {
        return _touchManager;
    }
    const std::shared_ptr<RenderTargetManager>& getRenderTargetManager() const override {
        return _renderTargets;
    }
    std::shared_ptr<graphics::device::IRenderTarget> getScreenRenderTarget(
        std::uint32_t index) const override;

private:
    void _initializeBackEnd();
    void _updateViewData();
    void _announce(ViewEvent type, int argument = 0);
    [[nodiscard]] bool _hasArea() const;
    /// True once the view is released, whose scene is gone: the call then answers nothing.
    [[nodiscard]] bool _refuseReleased(const char* call) const;

    const std::string _name;
    graphics::device::IGraphicsDevice& _device;
    const std::shared_ptr<geometry::font::IFontManager> _fontManager;

    std::shared_ptr<IRenderViewTouchManager> _touchManager;
    std::shared_ptr<RenderTargetManager> _renderTargets;
    std::shared_ptr<IEffectTechnique> _technique;
    ViewParts _parts;
    /// Declared after the parts, so that it lets go of them first.
    const std::unique_ptr<IViewScene> _scene;

    // Both viewports start at one pixel by one, so their width and height are not zero before a
    // first rectangle is set.
    Viewport _viewport;
    Viewport _virtualViewport;
    ClearBufferElements _clearValues;
    // Adding a type to a std::map leaves references to the other entries valid, which matters as
    // getEffectParameter hands out references.
    std::map<ViewEffectParameterType, Vector4f> _effectParameters;

    ShapeCollectors _collectors;
    Vector3d _referenceCenter;
    Matrix4d _referenceViewMatrix = Matrix4d::Identity();

    float _distancePerPixel = 1.0F;
    int _tickMilliseconds = 0;
    bool _needDrawing = false;
    bool _visible = true;
    common::ReleasedCalls _released;
};

}  // namespace zarvo::view
