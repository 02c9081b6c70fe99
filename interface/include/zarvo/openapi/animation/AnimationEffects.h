#pragma once
#pragma GCC visibility push(default)

// What animators play. These are values; an animator copies its effect when it is made.

#include <cstdint>
#include <vector>

namespace zarvo::openapi {

/// The easing curve; all but `linear` are quadratic.
enum class InterpolationMethodType { linear = 0, easeIn = 1, easeOut = 2, easeInOut = 3 };

struct AnimationInterpolation {
    /// The length of one play in milliseconds; 0 counts as 1. The engine plays at most 2147483647,
    /// which stands for a longer one, and the animator's add says so.
    std::uint32_t duration = 0;

    /// The number of plays; 0 counts as 1.
    std::uint32_t repeat = 0;

    InterpolationMethodType method = InterpolationMethodType::linear;
};

/// Lets POIs or info windows fall onto their places.
struct DropAnimationEffect {
    /// How far above its place an item starts, in points; one that is not finite is refused.
    float pixelHeight = 0;

    AnimationInterpolation interpolation{};

    /// Whether the items are hidden when the animation stops.
    bool hideAtStop = false;
};

/// How a wave looks from zoom level `level` on. Both values run from start to end in one play.
/// Alpha runs from 0 to 1; ShapeAnimator tells the unit of the radius.
struct WaveAnimationData {
    float startAlpha = 1;
    float endAlpha = 0;
    float startRadius = 0;
    float endRadius = 0;
    std::int64_t level = 0;
};

/// Lets shapes grow and fade like a ring on water.
struct WaveAnimationEffect {
    std::vector<WaveAnimationData> datas{};
    AnimationInterpolation interpolation{};

    /// Whether the shapes are hidden when the animation stops.
    bool hideAtStop = false;

    void addAnimationData(float startAlpha, float endAlpha, float startRadius, float endRadius,
                          std::int64_t level) {
        datas.push_back({startAlpha, endAlpha, startRadius, endRadius, level});
    }
};

// Each kind of animator plays exactly one kind of effect.
using PoiAnimationEffect = DropAnimationEffect;
using InfoWindowAnimationEffect = DropAnimationEffect;
using ShapeAnimationEffect = WaveAnimationEffect;

}  // namespace zarvo::openapi

#pragma GCC visibility pop
