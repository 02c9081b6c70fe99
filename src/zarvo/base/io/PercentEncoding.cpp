/*
 * Percent-encodes bytes outside the unreserved set, one path segment at a time.
 */
#include "zarvo/base/io/PercentEncoding.h"

namespace zarvo::base::io {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string EncodePathSegment(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // Bare dots would be resolved as path steps, so ".." becomes "%2E%2E", while "a..b" stays as
    // it is.
    const bool isRelative = text == "." || text == "..";
    std::string encoded;
    for (const unsigned char c : text) {
        if (isUnreserved(c) && !isRelative) {
            encoded += static_cast<char>(c);
        } else {
            // High half first: a space, 0x20, gives "%20".
            encoded += {'%', kDigits[c >> 4], kDigits[c & 0xF]};
        }
    }
    return encoded;
}

std::string EncodePath(std::string_view path) {
    std::string encoded;
    // An empty segment encodes to nothing, so "a//b" keeps both slashes.
    for (auto slash = path.find('/'); slash != path.npos; slash = path.find('/')) {
        encoded += EncodePathSegment(path.substr(0, slash)) + '/';
        path.remove_prefix(slash + 1);
    }
    return encoded + EncodePathSegment(path);
}

}  // namespace zarvo::base::io
