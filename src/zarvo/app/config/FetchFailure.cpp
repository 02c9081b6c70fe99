#include "zarvo/app/config/FetchFailure.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "zarvo/base/io/net/DownloaderInfo.h"
#include "zarvo/common/LogText.h"

namespace zarvo::app::config {
namespace {

/// The step of the HTTP client at which an answer whose status is not 200 stops it.
constexpr std::string_view kRefusedStatus = "handle_read_status_line 2";

std::string withReason(std::string text, const base::io::net::DownloaderInfo& info) {
    return info.reason.empty() ? text : text + " (" + info.reason + ")";
}

bool reasonHolds(const base::io::net::DownloaderInfo& info,
                 std::initializer_list<std::string_view> texts) {
    return std::ranges::any_of(
        texts, [&](std::string_view text) { return info.reason.find(text) != std::string::npos; });
}

/// The TLS library's reasons name the protocol when the server speaks none that the library
/// accepts; a refused certificate has its fault, and what to do about it, in the reason.
std::string handshakeFailure(const base::io::net::DownloaderInfo& info) {
    if (reasonHolds(info, {"wrong version number", "packet length too long"})) {
        return withReason("the server does not speak TLS, as a plain HTTP server on an https "
                          "address does",
                          info);
    }
    if (reasonHolds(info, {"protocol version", "unsupported protocol"})) {
        return withReason("the server speaks only a TLS version older than 1.2, which is refused",
                          info);
    }
    return withReason("the secure connection was refused", info);
}

std::string causeOf(const base::io::net::DownloaderInfo& info) {
    const std::string_view step = info.message;
    // Every timer of the client ends its attempt as cancelled.
    if (info.code == ECANCELED) return "no answer came in time";
    if (step == "handle_resolve") return withReason("its host name is unknown", info);
    if (step == "handle_connect") {
        return withReason(info.code == ECONNREFUSED ? "nothing listens at its port"
                                                    : "the server cannot be reached",
                          info);
    }
    if (step == "handle_handshake") return handshakeFailure(info);
    if (step == kRefusedStatus) {
        // The client gives the status as its reason, such as "status 404".
        const std::string status = info.reason.empty() ? "a status" : info.reason;
        return "the server answered with " + status +
               ", not 200; 401 means that it refuses the application key (ZARVO_APP_KEY), 404 "
               "that it has no such application or view";
    }
    return withReason("the download failed at " + info.message, info);
}

bool isSecure(std::string_view address) {
    constexpr std::string_view kSecure = "https://";
    return address.size() >= kSecure.size() &&
           std::equal(kSecure.begin(), kSecure.end(), address.begin(), [](char scheme, char given) {
               return scheme == std::tolower(static_cast<unsigned char>(given));
           });
}

/// What keeps the client from even asking at a base address, or nothing.
std::optional<std::string> faultOfBase(std::string_view base) {
    const auto isControl = [](char letter) {
        return std::iscntrl(static_cast<unsigned char>(letter)) != 0;
    };
    if (std::ranges::any_of(base, isControl)) {
        const bool breaks = base.find_first_of("\r\n") != std::string_view::npos;
        return "its base, " + common::LogText(base) + ", holds " +
               (breaks ? "a line break" : "a control character") +
               ", which no address may hold; remove it";
    }
    const std::size_t start = base.find("://");
    const std::string_view authority =
        start == std::string_view::npos ? base : base.substr(start + 3);
    if (authority.starts_with('[')) {
        return "its host, " + std::string(authority.substr(0, authority.find(']') + 1)) +
               ", is an IPv6 address in brackets, which the client cannot read; name the server "
               "by a host name or an IPv4 address";
    }
    return std::nullopt;
}

/// The client cannot begin on an address that is not https, and a base without its closing slash
/// runs into the view's path: both are the address's fault, whatever the client says.
std::string causeAt(const base::io::net::DownloaderInfo& info, const std::string& address,
                    const std::string& viewPath) {
    const std::string base =
        address.ends_with(viewPath) ? address.substr(0, address.size() - viewPath.size()) : address;
    if (base.empty()) return "the address is empty, so no https address";
    if (!isSecure(base)) return "its base, " + common::LogText(base) + ", is no https address";
    if (const auto fault = faultOfBase(base)) return *fault;
    std::string cause = causeOf(info);
    if (!base.ends_with('/')) {
        cause += "; its base, " + common::LogText(base) +
                 ", does not end with a slash, so the view's path " + common::LogText(viewPath) +
                 " was glued to its last part";
    }
    return cause;
}

}  // namespace

std::string DescribeStandIn(const base::io::net::DownloaderInfo& info, const std::string& server,
                            const std::string& viewPath) {
    return "the view configuration " + common::LogText(viewPath) +
           " is the copy cached earlier from " + common::LogText(server) +
           ", which cannot give it now: " + causeOf(info);
}

std::string DescribeFetchFailure(const base::io::net::DownloaderInfo& info,
                                 const std::string& address, const std::string& viewPath,
                                 bool development) {
    const char* key = development ? "ZARVO_DEVELOPMENT_ADDRESS" : "ZARVO_SERVICE_ADDRESS";
    return "no view configuration from " + common::LogText(address) + ": " +
           causeAt(info, address, viewPath) + ". Check the address (" + key +
           " in the main bundle) and that its server runs.";
}

}  // namespace zarvo::app::config
