#pragma once

#include <string>

namespace zarvo::content {

/// The name by which a request chooses its type reader, such as "byteArray" or "font".
using ContentType = std::string;

}  // namespace zarvo::content
