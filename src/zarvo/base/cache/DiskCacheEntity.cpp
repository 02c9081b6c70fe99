/*
 * Turns a cached response's headers into text and back. Both directions go through the
 * responseHeaders map, so the text comes out sorted by name, and a name that occurs twice keeps
 * its last value.
 */
#include "zarvo/base/cache/DiskCacheEntity.h"

namespace zarvo::base::cache {
namespace {

// Strips tabs and line ends from both ends but leaves spaces alone: "\tA b\r" becomes "A b".
std::string StripControls(std::string_view text) {
    constexpr std::string_view kControls = "\t\r\n";
    const auto first = text.find_first_not_of(kControls);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kControls) - first + 1));
}

}  // namespace

std::string DiskCacheEntity::getResponseHeaderString() const {
    std::string text;
    for (const auto& [name, value] : responseHeaders) {
        if (name.empty() || value.empty()) continue;
        text.append(name).append(": ").append(value).append("\r\n");
    }
    return text;
}

void DiskCacheEntity::setResponseHeaders(std::string_view text) {
    if (text.empty()) return;
    responseHeaders.clear();
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        // Only the first colon splits the line, so a value may contain more of them. A line
        // without a colon is skipped.
        if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            responseHeaders[StripControls(line.substr(0, colon))] =
                StripControls(line.substr(colon + 1));
        }
    }
}

}  // namespace zarvo::base::cache
