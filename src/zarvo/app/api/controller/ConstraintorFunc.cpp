#include "zarvo/app/api/controller/ConstraintorFunc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

using scene::node::camera::ICamera;
using scene::node::camera::lense::ILense;
using scene::terrain::ITileSystem;
using scene::terrain::TerrainOption;

constexpr double kTerrainClearance = 1.2;
constexpr int kLevelsBeyondFinest = 2;
constexpr double kCeilingShare = 0.7;

constexpr double kSteepestSight = 85 * math::DegToRad;
constexpr double kLowestPlaneHeight = 50.0;
constexpr double kNearShareOfFar = 0.001;
constexpr double kNearShareOfHeight = 0.1;
constexpr double kClosestNear = 0.1;

/// Unlike std::clamp it allows crossed bounds, of which the lower wins.
double limit(double value, double lower, double upper) {
    return std::max(std::min(value, upper), lower);
}

Vector2d halfFootprint(const ILense& lense, double height) {
    const double along = lense.getTanWeight() * height;
    const double across = along * lense.getAspectRatio();
    return lense.getUseFovY() ? Vector2d(across, along) : Vector2d(along, across);
}

/// The ground's height at the point. When the camera has just risen to a level whose heights are
/// still on their way, neither that level's tile nor its ancestors know it, but the finer tile
/// that they replace does, and stays until they have come. Without it the floor would drop to that
/// of the finest level, the sunken camera would bring the finer level back, and the two would take
/// turns every frame, which also cancels the loads of the coarser heights each time.
double groundAt(const scene::terrain::ITerrain& terrain, const ITileSystem& tiles,
                const Vector2d& point) {
    const double height = terrain.getHeightAt(point.x, point.y);
    if (height != 0.0 || !terrain.hasHeight()) return height;
    for (int level = tiles.getCurrentLevel() + 1; level <= terrain.getOption().maxLevel; ++level) {
        const scene::TileKey key{level, tiles.getRow(level, point.y),
                                 tiles.getColumn(level, point.x)};
        if (const double finer = terrain.getHeightAt(key, point.x, point.y); finer != 0.0) {
            return finer;
        }
    }
    return 0.0;
}

/// The height below which the finest level wants no camera.
double lowestHeight(const scene::terrain::ITerrain& terrain) {
    return terrain.getTileSystem()
        ->getTileInfoPerLevel(terrain.getOption().maxLevel + kLevelsBeyondFinest)
        .height;
}

/// The height above which the level is no longer seen.
double ceilingOf(const scene::terrain::ITerrain& terrain, std::int32_t level) {
    return kCeilingShare * terrain.getTileSystem()->getTileInfoPerLevel(level).height;
}

/// Clear of the ground under the camera, and no lower than the finest level wants.
double floorAt(const scene::terrain::ITerrain& terrain, const Vector2d& below) {
    return std::max(kTerrainClearance * groundAt(terrain, *terrain.getTileSystem(), below),
                    lowestHeight(terrain));
}

Vector3d limitPosition(const view::IRenderView& view, const Vector3d& position,
                       std::int32_t TerrainOption::*ceilingLevel) {
    const auto& terrain = view.getSceneManager()->getTerrain();
    if (!terrain) return position;
    const auto& camera = GetCamera(view);
    const Vector2d below = camera.getPosition().xy();

    const double floor = floorAt(*terrain, below);
    const double ceiling = ceilingOf(*terrain, terrain->getOption().*ceilingLevel);
    const double height = limit(position.z, floor, ceiling);

    // It is what the camera looks at that has to stay inside, not the camera.
    const Vector2d sight = view.getViewPosition(view.getVirtualViewport().getCenter()).xy() - below;
    const Vector2d footprint = halfFootprint(*camera.getLense(), height);
    const auto area = terrain->getArea();
    const Vector2d lower = area->getMin().xy() + footprint - sight;
    const Vector2d upper = area->getMax().xy() - footprint - sight;
    return {limit(position.x, lower.x, upper.x), limit(position.y, lower.y, upper.y), height};
}

double planeHeight(const ICamera& camera) {
    return std::max(camera.getPosition().z, kLowestPlaneHeight);
}

double farDistance(const ICamera& camera, double pitch) {
    const auto& lense = *camera.getLense();
    const double halfFov = lense.getFov() * 0.5 * (lense.getUseFovY() ? 1 : lense.getAspectRatio());
    const double height = planeHeight(camera);
    const double reach = height * std::tan(std::min(halfFov + pitch, kSteepestSight));
    return math::saturatingCast<std::uint32_t>(height + (reach + 1));
}

}  // namespace

Vector3d ConstraintorFunc::ConstraintMinMaxPosition(const view::IRenderView& view,
                                                    const Vector3d& position) {
    return limitPosition(view, position, &TerrainOption::cameraMinLevel);
}

void ConstraintorFunc::ConstraintCameraPosition(const view::IRenderView& view, ICamera& camera) {
    camera.setPosition(ConstraintMinMaxPosition(view, camera.getPosition()));
}

double ConstraintorFunc::GetCameraFloor(const view::IRenderView& view) {
    const auto& terrain = view.getSceneManager()->getTerrain();
    // Without a terrain any height is allowed.
    if (!terrain) return -std::numeric_limits<double>::infinity();
    return floorAt(*terrain, GetCamera(view).getPosition().xy());
}

ConstraintorFunc::HeightRange ConstraintorFunc::GetHeightRange(const view::IRenderView& view) {
    const auto& terrain = view.getSceneManager()->getTerrain();
    if (!terrain) {
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    }
    return {lowestHeight(*terrain), ceilingOf(*terrain, terrain->getOption().cameraMinLevel)};
}

void ConstraintorFunc::ConstraintCameraNearFar(const view::IRenderView&, ICamera& camera) {
    // The camera's own Euler angles date from its last update, before the move being corrected.
    const double far = farDistance(camera, GetEulerAngleRollPitch(camera).pitch);
    const double near = std::min(far * kNearShareOfFar, planeHeight(camera) * kNearShareOfHeight);
    camera.getLense()->setNear(std::max(near, kClosestNear));
    camera.getLense()->setFar(far);
}

Vector3d PanoramaConstraintorFunc::ConstraintMinMaxPosition(const view::IRenderView& view,
                                                            const Vector3d& position) {
    return limitPosition(view, position, &TerrainOption::minLevel);
}

void PanoramaConstraintorFunc::ConstraintCameraPosition(const view::IRenderView& view,
                                                        ICamera& camera) {
    camera.setPosition(ConstraintMinMaxPosition(view, camera.getPosition()));
}

void PanoramaConstraintorFunc::ConstraintCameraNearFar(const view::IRenderView&, ICamera& camera) {
    // A panorama camera pitches past the horizon, which only the last angle of an order can do.
    const double pitch = camera.getOrientation().toMatrix3().toEulerAngleRollYawPitch().roll;
    camera.getLense()->setNear(kClosestNear);
    camera.getLense()->setFar(farDistance(camera, pitch));
}

}  // namespace zarvo::app::api::controller
