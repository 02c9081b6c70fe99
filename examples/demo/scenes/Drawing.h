#pragma once

// Helpers that the scenes with shapes and routes share.

#include <cstdint>
#include <functional>
#include <vector>

#include <zarvo/ZarvoMapOpenAPI.h>

#include "examples/demo/Scene.h"

namespace demo {

/// Runs `build` once the map shows the scene's viewpoint, with a function that gives the place
/// under a point of the picture that the scene was drawn on: 1280 by 720 points at scale 1 around
/// the view's centre, looking north.
void whenPlaced(const Stage& stage,
                std::function<void(std::function<zarvo::openapi::MapPoint(double, double)>)> build);

/// An image of `width` by `height` pixels whose pixel (x, y) is `paint(x, y)`, as 0xRRGGBBAA.
zarvo::openapi::UIImage paintImage(int width, int height,
                                   const std::function<std::uint32_t(int, int)>& paint);

}  // namespace demo
