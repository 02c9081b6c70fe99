/*
 * Splits an address by position, without decoding. `setUri` strips the scheme from a view of the
 * stored text, cuts the rest at its first slash into authority and path, and then cuts the
 * authority at its first colon. The other functions derive log text and scheme prefixes.
 */
#include "zarvo/base/io/Uri.h"

#include <string_view>

namespace zarvo::base::io {
namespace {

constexpr std::string_view kDefaultPort = "80";
constexpr std::string_view kVolatileParameter = "app_info";

bool consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

UriScheme consumeScheme(std::string_view& text) {
    if (consume(text, Uri::_HTTP)) return UriScheme::HTTP;
    if (consume(text, Uri::_HTTPS)) return UriScheme::HTTPS;
    // A file address has no host, so the prefix's last slash begins the path.
    if (text.starts_with(Uri::_FILE)) text.remove_prefix(std::string_view(Uri::_FILE).size() - 1);
    // Text with no known prefix also ends here, uncut.
    return UriScheme::FILE;
}

}  // namespace

void Uri::setUri(std::string text) {
    _text = std::move(text);
    // Views `_text`, so the text has to be stored first.
    std::string_view rest = _text;
    _scheme = consumeScheme(rest);

    const std::string_view authority = rest.substr(0, rest.find('/'));
    _path = rest.substr(authority.size());
    _cacheKey = _text.substr(0, _text.find(kVolatileParameter));

    const std::size_t colon = authority.find(':');
    _hasPort = colon != std::string_view::npos;
    _host = authority.substr(0, colon);
    _port = _hasPort ? authority.substr(colon + 1) : kDefaultPort;
}

std::string Uri::getTextForLog() const {
    std::string text = _cacheKey;
    // The cut before the parameter leaves its "?" or "&" behind.
    while (text.ends_with('?') || text.ends_with('&'))
        text.pop_back();
    return text;
}

std::string Uri::GetProtocol(UriScheme scheme) {
    for (const auto& [protocolScheme, protocol] : _PROTOCOLS) {
        if (protocolScheme == scheme) return protocol;
    }
    return {};
}

void Uri::CheckEndSlash(std::string* text) {
    if (!text->empty() && !text->ends_with('/')) *text += _Slash;
}

void Uri::CheckScheme(std::string* text) {
    if (!text->empty() && !text->ends_with('/') && !text->ends_with(':')) *text += "://";
}

}  // namespace zarvo::base::io
