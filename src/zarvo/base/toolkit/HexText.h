#pragma once

namespace zarvo::base::toolkit {

/// Writes two upper-case digits and a zero byte.
void Char2Hex(unsigned char value, char* out);

/// Reads up to two upper-case digits; any other character ends the number.
void Hex2Char(const char* text, unsigned char& value);

/// Writes 2 x `count` digits and a zero byte.
void CharStr2HexStr(const unsigned char* data, char* out, int count);

/// Reads `count` bytes from 2 x `count` characters.
void HexStr2CharStr(const char* text, unsigned char* out, int count);

}  // namespace zarvo::base::toolkit
