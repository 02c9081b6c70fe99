#include "zarvo/view/ShownPosition.h"

#include "zarvo/math/intersection/Ray.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::view {

Vector3d GetPositionShownAt(const IRenderView& view, const Vector2d& screenPoint,
                            const Vector3d& lifted) {
    if (const auto ground = view.findViewPosition(screenPoint)) return *ground;
    Rayd ray;
    view.unproject(ray, screenPoint);
    const double step = ray.direction.length();
    // A view without area or camera has no rays; the thing then stays where it was lifted from.
    if (!(step > 0.0)) return lifted;
    return ray.pointAt(ray.origin.distance(lifted) / step);
}

}  // namespace zarvo::view
