#pragma once

#include "zarvo/app/AppInfo.h"

namespace zarvo::bridge {

/// What the platform layer knows of the application, its folders, the device and the screen.
/// `fallbackDpi` stands in when the device does not know its density.
app::AppInfo describeHost(float fallbackDpi);

}  // namespace zarvo::bridge
