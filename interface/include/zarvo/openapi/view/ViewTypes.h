#pragma once
#pragma GCC visibility push(default)

namespace zarvo::openapi {

enum class MapType { map = 0, vialook = 1 };

enum class ViewInfoType { map = 0, vialook = 1 };

enum class GestureType {
    singleTap = 0,
    doubleTap = 1,     ///< Zooms in.
    twoFingerTap = 2,  ///< Zooms out.
    twoFingerDoubleTap = 3,
    longTap = 4,
    pan = 5,
    rotate = 6,
    zoom = 7,
    tilt = 8,
    longTapAndDrag = 9,
    rotateAndZoom = 10,
    tapAndPan = 11,  ///< Zooms with one finger.
};

/// What set the camera moving.
enum class MoveBy {
    doubleTap = 0,
    twoFingerTap = 1,
    pan = 2,
    rotate = 3,
    zoom = 4,
    tilt = 5,
    longTapAndDrag = 6,
    rotateAndZoom = 7,
    tapAndPan = 8,
    other = 9,  ///< Also every move that the host asks for.
};

/// The size of the map's own labels and icons.
enum class PoiScaleType {
    small = 0,    ///< 0.8 times
    regular = 1,  ///< 1.0 times
    large = 2,    ///< 1.25 times
    xLarge = 3,   ///< 1.5 times
};

/// The language of the map's own labels.
enum class LangType { korean = 0, english = 1, japanese = 2, chinese = 3 };

/// What an animated widget image has just done.
enum class AnimationState { started = 0, stopped = 1, paused = 2, resumed = 3, unknown = 4 };

}  // namespace zarvo::openapi

#pragma GCC visibility pop
