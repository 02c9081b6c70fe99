#pragma once
#pragma GCC visibility push(default)

#include <string_view>

// What a map container posts on the default notification centre, on the main thread. The object is
// the container view's `renderView()`.

namespace zarvo::bridge::notification {

inline constexpr std::string_view kEngineStarted = "XfwEngineStarted";

/// Follows kEngineStarted; the controller asks its delegate for views in answer.
inline constexpr std::string_view kCreateConfigs = "XfwEngineCreateConfigs";

inline constexpr std::string_view kRenderingStarted = "XfwEngineRenderingStarted";
inline constexpr std::string_view kRenderingStopped = "XfwEngineRenderingStopped";
inline constexpr std::string_view kEngineStopped = "XfwEngineStopped";

/// The drawing surface has a new size.
inline constexpr std::string_view kViewResized = "XfwViewResized";

/// An OpenGL ES container is about to start; the others pause until they are started again.
inline constexpr std::string_view kStopDrawingOthers = "XfwEngineStopDrawingOthers";

/// Around the release of the engine. A Metal container names no object in these two.
inline constexpr std::string_view kWillDestroy = "XfwEngineWillDestroy";
inline constexpr std::string_view kDidDestroy = "XfwEngineDidDestroy";

}  // namespace zarvo::bridge::notification

#pragma GCC visibility pop
