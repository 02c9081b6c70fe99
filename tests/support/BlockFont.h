#pragma once

#include <string>

namespace zarvo::test {

/// The bytes of a small TrueType font whose measures are easy to predict. Every character from "!"
/// to "~", the combining acute accent U+0301 and U+1F600 is a solid block that stands on the
/// baseline; it has no other, not even a space. At size 20 a block is 8 wide and 14 high, starts 1
/// after the pen and advances it by 10; that of U+1F600 advances it by 20. The ascender is then 16
/// and the descender -4.
[[nodiscard]] std::string blockFont();

}  // namespace zarvo::test
