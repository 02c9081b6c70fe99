#pragma once

namespace zarvo::geometry::label {

/// How a label's height becomes its z in this frame.
struct HeightParam {
    /// The map's height exaggeration.
    double heightScale = 1.0;
    double minHeight = 0.0;
    /// The highest z that a label may take.
    double maxHeight = 0.0;
};

}  // namespace zarvo::geometry::label
