/*
 * Times small vector, matrix, culling, ray and map projection operations, and fails those that
 * allocate memory. The benchmarks are registered while the namespace's constants are initialized,
 * before main runs them. Each run builds its own Scene, whose fixed values serve as the operands,
 * and compares the shared allocation count before and after every call.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/support/AllocationCount.h"
#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/math/coords/GeoCoords2.h"
#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/math/primitive/Frustum.h"
#include "zarvo/math/primitive/OrientedBox.h"
#include "zarvo/math/primitive/Sphere.h"

namespace zarvo::math {
namespace {

/// A tilted camera and a few things in its sight, so that no test can leave early.
struct Scene {
    Vector3d point{3, 4, 5};
    Quaterniond rotation{EulerAngled(0.3, -0.7, 1.1)};
    Box3d box{-10, -10, 0, 10, 10, 20};
    // Uses point and rotation, so it has to be declared after them: members are initialized in the
    // order of their declaration.
    OrientedBoxd orientedBox{{}, point, rotation.toMatrix3(), {10, 10, 10}};
    // The direction has length 1, so t is a distance: at t = 500 the ray is at (0, -300 + 300, 400
    // - 400), the origin.
    Rayd ray{{0, -300, 400}, {0, 0.6, -0.8}};
    // Longitude comes first, and both angles are in radians.
    coords::GeoCoords2 place{126.978 * DegToRad, 37.5665 * DegToRad};
    Matrix4d view, projection;
    Frustumd frustum;
    double t = 0;

    Scene() {
        Matrix4d::BuildLookAt(&view, ray.origin, {}, Vector3d::UnitZ());
        Matrix4d::BuildPerspectiveProjection(&projection, 0.8, 0.5, 10, 10000);
        // Needs both matrices, with the view applied to a point first and the projection second.
        frustum.makeFrustumPlane(projection * view);
        ray.updateRayProperties();
    }
};

/// Registers a benchmark that times `operation` and fails if it allocates.
void add(const char* name, auto operation) {
    // The operation is captured by copy, because the benchmark runs long after add() has returned.
    benchmark::RegisterBenchmark(name, [operation](benchmark::State& state) {
        Scene scene;
        std::size_t allocations = 0;
        for (auto _ : state) {
            const std::size_t before = allocationCount;
            // Lets the scene's address escape, so that the compiler must assume its values may
            // have changed and cannot compute the result once for all iterations.
            benchmark::DoNotOptimize(&scene);
            benchmark::DoNotOptimize(operation(scene));
            allocations += allocationCount - before;
        }
        if (allocations > 0) state.SkipWithError("the operation allocates");
    });
}

// clang-format off
[[maybe_unused]] const bool kRegistered = [] {
    using Tests = Intersectiond;
    add("Vector/CrossAndNormalize", [](Scene& s) { return s.point.cross(s.ray.direction).normalizedCopy(); });
    add("Quaternion/RotateVector",  [](Scene& s) { return s.rotation * s.point; });
    add("Quaternion/RotateBox",     [](Scene& s) { return s.rotation * s.box; });
    add("Quaternion/ToEulerAngle",  [](Scene& s) { return s.rotation.toEulerAngle(); });
    add("Matrix4/TransformPoint",   [](Scene& s) { return s.view * s.point; });
    add("Matrix4/Multiply",         [](Scene& s) { return s.projection * s.view; });
    add("Matrix4/Inverse",          [](Scene& s) { return s.view.inverseCopy(); });
    add("Cull/Sphere",              [](Scene& s) { return Tests::Intersect(s.frustum, Sphered(s.point, 10)); });
    add("Cull/Box",                 [](Scene& s) { return Tests::Intersect(s.frustum, s.box); });
    add("Cull/OrientedBox",         [](Scene& s) { return Tests::Intersect(s.frustum, s.orientedBox); });
    add("Ray/Plane",                [](Scene& s) { return Tests::Intersect(&s.t, s.ray, Planed::ZUpPlane()); });
    // The ray enters through the side y = -10 at t = 483.3, where z is 13.3, and leaves through
    // the bottom at t = 500, well within the limits of 0 and 1000.
    add("Ray/BoundedBox",           [](Scene& s) { return Tests::Intersect(&s.t, s.ray, s.box, 0, 1000); });
    add("Ray/OrientedBox",          [](Scene& s) { return Tests::Intersect(&s.t, s.ray, s.orientedBox); });
    // The corners (-10, -10, 0), (10, -10, 0) and (0, 10, 0) surround the origin, where the ray
    // arrives, so this is a hit.
    add("Ray/Triangle",             [](Scene& s) { return Tests::Intersect(&s.t, s.ray, s.box.min, {10, -10, 0}, {0, 10, 0}); });
    add("Project/To3857",           [](Scene& s) { return s.place.to3857(); });
    add("Project/To5181",           [](Scene& s) { return s.place.to5181(); });
    return true;
}();
// clang-format on

}  // namespace
}  // namespace zarvo::math
