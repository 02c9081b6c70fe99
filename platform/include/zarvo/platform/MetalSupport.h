#pragma once
#pragma GCC visibility push(default)

namespace zarvo::platform {

/// Offers a device to the library's Metal back end, for container views made from now on. The
/// device is a stand-in that draws with OpenGL ES 3.1 on a thread of its own. Off by default, so
/// that maps draw with the OpenGL ES back end.
void setMetalDeviceEnabled(bool enabled);

}  // namespace zarvo::platform

#pragma GCC visibility pop
