#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/math/Forward.h"
#include "zarvo/view/IViewport.h"

namespace zarvo::content {
class IContentManager;
}
namespace zarvo::geometry {
class IGeometryManager;
}
namespace zarvo::scene {
class ISceneManager;
}
namespace zarvo::scene::traverser {
class IShapeCollector;
}

namespace zarvo::view {

class IRenderView;

/// The managers that a render view hands out. The view owns them; its IViewScene makes them.
struct ViewParts {
    std::shared_ptr<scene::ISceneManager> sceneManager;
    std::shared_ptr<geometry::IGeometryManager> geometryManager;
    std::shared_ptr<content::IContentManager> contentManager;
    /// What the view answers for a layer that drew nothing.
    std::shared_ptr<scene::traverser::IShapeCollector> emptyCollector;
};

/// What one frame draws: the collector of every layer, by layer id.
using ShapeCollectors = std::map<std::string, std::shared_ptr<scene::traverser::IShapeCollector>>;

/// What the view's shader parameters follow, read from the camera and the tile system once a frame.
struct SceneFrameInfo {
    double cameraHeight = 0;
    double tiltWeight = 0;
    /// The lens's tangent weight.
    double tanWeight = 0;
    /// False between the removal of one configuration's terrain and the start of the next; the
    /// fields below are then unset.
    bool hasTiles = false;
    /// The ground resolution of the current tile level.
    double resolution = 0;
    /// The tile level as a number that runs smoothly with the camera's height.
    float level = 0;
};

/// What a render view does with the scene, labels and content it shows: it makes them when it
/// initialises, runs them every frame and asks the camera and the terrain what it answers about
/// the screen. Whoever assembles the view implements it over the scene, geometry and content
/// managers; the view owns it and calls it on the frame thread only.
class IViewScene {
public:
    virtual ~IViewScene() = default;

    /// Makes the scene, geometry and content managers of the view into `parts`, in that order, and
    /// has camera changes and content deliveries ask the view for a frame. Both outlive this.
    virtual void initialize(IRenderView& view, ViewParts& parts) = 0;
    /// Takes up the scene manager that was just put into the parts in place of the previous one.
    virtual void attachSceneManager() = 0;
    /// Disables every layer and releases the content manager, so that nothing loads any more.
    virtual void releaseContent() = 0;
    /// Releases the geometry and scene managers.
    virtual void releaseScene() = 0;

    // The frame.
    /// Updates the camera, the terrain and the layers.
    virtual void update() = 0;
    /// Hands the loads that finished to those who asked for them.
    virtual void deliverContent() = 0;
    /// Fills the collectors from the scene's layers, then from the labels.
    virtual void extractScene(ShapeCollectors& collectors) = 0;
    [[nodiscard]] virtual SceneFrameInfo getFrameInfo() const = 0;
    virtual void getCameraPose(Vector3d& position, Matrix4d& viewTransform) const = 0;
    [[nodiscard]] virtual const Matrix4d& getProjectionTransform() const = 0;
    [[nodiscard]] virtual graphics::effect::IRenderer::Lens getLens() const = 0;
    /// What a collector of the last extraction offers, in drawing order.
    [[nodiscard]] virtual const graphics::effect::IRenderer::Renderables& getRenderables(
        const scene::traverser::IShapeCollector& collector) const = 0;

    // The camera.
    /// The tile level at the camera's height, 0 without a tile system.
    [[nodiscard]] virtual int getLevelAtCameraHeight() const = 0;
    /// Fits the camera's lens to the area and the tile system's level heights to the camera.
    virtual void fitToViewport(const IViewport::Rectangle& area) = 0;
    /// The normalised device coordinates of a world position.
    [[nodiscard]] virtual Vector3d projectToDevice(const Vector3d& world) const = 0;
    /// Aims the ray from the camera through normalised device coordinates, up to the far plane.
    virtual void aimRay(Rayd& ray, const Vector3d& deviceCoordinates) const = 0;

    // The ground.
    [[nodiscard]] virtual bool hasTerrain() const = 0;
    /// Where the ray meets the terrain.
    [[nodiscard]] virtual Vector3d getTerrainCoordinate(const Rayd& ray) const = 0;
};

}  // namespace zarvo::view
