#pragma once

#include "zarvo/geometry/label/Forward.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::label {

/// Where a label stands, on the map and on the screen, and how large it is drawn there. It lives
/// inside its label, whose parts read it.
struct LabelAnchor {
    /// Finds `position3d`, and `screenPosition` at `offset` pixels from it.
    void project(const HeightParam& param, const Vector2f& offset);
    void updateTerrainHeight();
    void updateTerrainHeight(const scene::TileKey& key);

    /// Takes the scale of a style, which is meant for the reference screen.
    void setStyleScale(float styleScale);

    const view::IRenderView* view = nullptr;
    Vector2d position{};
    /// Above the terrain.
    float height = 0.0f;
    float terrainHeight = 0.0f;
    Vector3d position3d{};
    /// In unscaled pixels.
    Vector2f pixelOffset{};
    Vector2f screenPosition{};
    /// Screen pixels to an image pixel, and the same corrected for the camera's tilt.
    float scale = 1.0f;
    float viewScale = 1.0f;
};

}  // namespace zarvo::geometry::label
