#pragma once

#include <memory>

#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::test {

/// The side of a level-0 tile; those of level 12 are 256 units wide.
inline constexpr double kWorldSize = 1 << 20;

/// A flat world around the origin with levels 0 to 20 and tiles of 256 pixels.
[[nodiscard]] scene::terrain::TerrainOption quadtreeOption();
/// The same as a regional grid that is anchored at the origin and has roots of level 4.
[[nodiscard]] scene::terrain::TerrainOption gridOption();

/// Releases the view's terrain and gives it a new one, whose area is `halfSide` around the origin.
std::shared_ptr<scene::terrain::ITerrain> installTerrain(
    view::IRenderView& view, const scene::terrain::TerrainOption& option = quadtreeOption(),
    double halfSide = kWorldSize / 8);

/// Aims the camera at a ground point from the height at which `level` is current, and its tiles
/// are a quarter wider than the terrain's resolution. The pitch is in degrees from straight down.
void flyTo(view::IRenderView& view, const Vector2d& target, int level, double pitch = 0);

}  // namespace zarvo::test
