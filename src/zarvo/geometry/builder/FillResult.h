#pragma once

namespace zarvo::geometry::builder {

/// What filling an area came to.
enum class FillResult {
    /// The buffers were appended.
    Filled,
    /// The rings enclose no area; nothing was appended.
    NoArea,
    /// The rings are too tangled to triangulate within the steps their size allows; nothing was
    /// appended.
    TooTangled,
};

}  // namespace zarvo::geometry::builder
