#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zarvo/graphics/GraphicsFwd.h"

namespace zarvo::graphics::device {

/// Reads an image of the resource bundle by its path in the bundle; null when the bundle has none
/// there. The engine that makes a device gives it one, and the device calls it on the frame thread.
using ResourceImageReader =
    std::function<std::shared_ptr<image::ImageData>(const std::string& path)>;

}  // namespace zarvo::graphics::device
