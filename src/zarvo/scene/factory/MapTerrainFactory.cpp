/*
 * Turns two opposite corners into a box-shaped area and hands it, together with the view, to a new
 * flat terrain, with or without heights of its own. Each call builds a fresh box, so two terrains
 * made from the same corners do not share their area.
 */
#include "zarvo/scene/factory/MapTerrainFactory.h"

#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/scene/terrain/FlatTerrain3d.h"

namespace zarvo::scene::factory {

namespace {

// The corners go into the box as they are given, with no ordering or check at this point.
std::shared_ptr<physics::bound::IBoundingVolume> areaBetween(const Vector3d& min,
                                                             const Vector3d& max) {
    auto area = std::make_shared<physics::bound::AxisAlignedBoundingBox>();
    area->fromExtremes(min, max);
    return area;
}

}  // namespace

std::shared_ptr<terrain::ITerrain> MapTerrainFactory::CreateFlatTerrain(view::IRenderView& view,
                                                                        const Vector3d& min,
                                                                        const Vector3d& max) {
    return std::make_shared<terrain::FlatTerrain>(areaBetween(min, max), view);
}

std::shared_ptr<terrain::ITerrain> MapTerrainFactory::CreateFlat3dTerrain(view::IRenderView& view,
                                                                          const Vector3d& min,
                                                                          const Vector3d& max) {
    return std::make_shared<terrain::FlatTerrain3d>(areaBetween(min, max), view);
}

}  // namespace zarvo::scene::factory
