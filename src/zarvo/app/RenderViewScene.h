#pragma once

#include <memory>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/content/ContentManagerOption.h"
#include "zarvo/view/IViewScene.h"

namespace zarvo::scene::node::camera {
class ICamera;
}

namespace zarvo::app {

/// A render view's scene as the engine assembles it: the default scene manager, the geometry
/// manager over the engine's font manager and an asynchronous content manager built from the
/// option. The view owns it; frame thread only.
class RenderViewScene final : public view::IViewScene {
public:
    explicit RenderViewScene(const content::ContentManagerOption& option);
    ~RenderViewScene() override;

    void initialize(view::IRenderView& view, view::ViewParts& parts) override;
    void attachSceneManager() override;
    void releaseContent() override;
    void releaseScene() override;

    void update() override;
    void deliverContent() override;
    void extractScene(view::ShapeCollectors& collectors) override;
    view::SceneFrameInfo getFrameInfo() const override;
    void getCameraPose(Vector3d& position, Matrix4d& viewTransform) const override;
    const Matrix4d& getProjectionTransform() const override;
    graphics::effect::IRenderer::Lens getLens() const override;
    const graphics::effect::IRenderer::Renderables& getRenderables(
        const scene::traverser::IShapeCollector& collector) const override;

    int getLevelAtCameraHeight() const override;
    void fitToViewport(const view::IViewport::Rectangle& area) override;
    Vector3d projectToDevice(const Vector3d& world) const override;
    void aimRay(Rayd& ray, const Vector3d& deviceCoordinates) const override;

    bool hasTerrain() const override;
    Vector3d getTerrainCoordinate(const Rayd& ray) const override;

private:
    void _initializeContent();

    const content::ContentManagerOption _option;
    view::IRenderView* _view = nullptr;
    view::ViewParts* _parts = nullptr;
    /// The scene manager's, taken when it is attached: a scene manager keeps its camera.
    std::shared_ptr<scene::node::camera::ICamera> _camera;
    base::event::Subscription _onCameraChanged;
    base::event::Subscription _onContentDelivered;
};

}  // namespace zarvo::app
