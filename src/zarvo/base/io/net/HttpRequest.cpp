/*
 * Turns an address into the text of its GET request, and into the host and port key by which
 * HttpClientBase decides whether a kept connection fits. An address that cannot make a proper
 * request yields nothing.
 */
#include "zarvo/base/io/net/HttpRequest.h"

#include <algorithm>
#include <charconv>

namespace zarvo::base::io::net {
namespace {

const char* DefaultPort(const Uri& uri) {
    return uri.getScheme() == UriScheme::HTTPS ? "443" : "80";
}

// The unsigned parameter matters: as a signed char, the bytes of non-ASCII text would be negative
// and count as controls.
bool IsControl(unsigned char character) {
    return character < ' ' || character == 0x7F;
}

/// The resolver would silently wrap a larger number around.
bool IsPortNumber(const std::string& text) {
    // The 16-bit type makes "65536" fail as out of range; "80x" fails because the parse stops
    // early.
    std::uint16_t port = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    return error == std::errc{} && stop == end;
}

std::string RequestTarget(const std::string& path) {
    std::string target = path.empty() ? "/" : "";
    for (const char character : path) {
        // A bare space would end the target within the request line.
        character == ' ' ? target += "%20" : target += character;
    }
    return target;
}

}  // namespace

std::string ServerPort(const Uri& uri) {
    return uri.hasPort() && !uri.getPort().empty() ? uri.getPort() : DefaultPort(uri);
}

std::string ServerKey(const Uri& uri) {
    return uri.getHost() + ":" + ServerPort(uri);
}

std::optional<std::string> MakeRequestText(const Uri& uri) {
    const std::string port = ServerPort(uri);
    if (std::ranges::any_of(uri.getText(), IsControl) || uri.getHost().empty() ||
        !IsPortNumber(port)) {
        return std::nullopt;
    }
    // The port is named only when it is not the scheme's own, as in "host:8080".
    const std::string host = port == DefaultPort(uri) ? uri.getHost() : ServerKey(uri);
    return "GET " + RequestTarget(uri.getPath()) + " HTTP/1.1\r\nHost: " + host +
           "\r\nAccept-Encoding: gzip, deflate\r\n\r\n";
}

}  // namespace zarvo::base::io::net
