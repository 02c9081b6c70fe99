#pragma once

#include <memory>
#include <vector>

#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/geometry/label/DeferredImage.h"
#include "zarvo/geometry/label/transition/Transition.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::label {

/// The cell of one glyph, or of the icon, in pixels of a strip image.
struct PolylineLabelChunkData {
    Vector2f halfSize{};
    Vector2f center{};
    /// The larger half size.
    float radius = 0.0f;
    /// How far the glyph is pulled towards its predecessor, in the horizontal and vertical strip.
    float hOverlap = 0.0f;
    float vOverlap = 0.0f;
};

/// The rendered look of a polyline label: its glyphs side by side in one strip and stacked in
/// another, after the icon if there is one. It can be kept and bound again.
struct PolylineLabelStyleResult {
    /// The strips' pixels are drawn when an atlas takes them, and kept only while one holds them.
    std::shared_ptr<DeferredImage> image{};
    std::vector<PolylineLabelChunkData> hChunks{};
    /// Empty for a label with nothing to show.
    std::shared_ptr<DeferredImage> vImage{};
    std::vector<PolylineLabelChunkData> vChunks{};
    float scale = 1.0f;
    base::toolkit::SizeT<unsigned int> size{};
    base::toolkit::SizeT<unsigned int> vSize{};
    transition::Transition iconTransition{};
    transition::Transition textTransition{};
    float hOverlapSum = 0.0f;
    float vOverlapSum = 0.0f;
};

}  // namespace zarvo::geometry::label
