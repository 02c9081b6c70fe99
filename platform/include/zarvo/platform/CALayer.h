#pragma once

#include "zarvo/platform/Geometry.h"

namespace zarvo::platform {

/// The surface that a view draws into; each graphics interface has its own kind. Main thread only.
class CALayer {
public:
    CALayer() = default;
    virtual ~CALayer() = default;

    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    /// In points.
    [[nodiscard]] CGRect bounds() const { return _bounds; }
    void setBounds(CGRect bounds) { _bounds = bounds; }

    /// Pixels per point.
    [[nodiscard]] double contentsScale() const { return _contentsScale; }
    void setContentsScale(double scale) { _contentsScale = scale; }

private:
    CGRect _bounds;
    double _contentsScale = 1;
};

}  // namespace zarvo::platform
