#include "zarvo/app/config/FetchFailure.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <string>
#include <string_view>

#include "zarvo/base/io/net/DownloaderInfo.h"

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
/// accepts; only the other refusals can come from a certificate.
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
    return withReason("the secure connection was refused", info) +
           ". A certificate that the system does not trust needs SSL_CERT_FILE to name a file "
           "that holds it";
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
        return "the server answered with a status other than 200, such as 401 when it refuses "
               "the application key (ZARVO_APP_KEY) or 404 when it has no such application or "
               "view";
    }
    return withReason("the download failed at " + info.message, info);
}

}  // namespace

std::string DescribeFetchFailure(const base::io::net::DownloaderInfo& info,
                                 const std::string& address, bool development) {
    const char* key = development ? "ZARVO_DEVELOPMENT_ADDRESS" : "ZARVO_SERVICE_ADDRESS";
    return "no view configuration from " + address + ": " + causeOf(info) +
           ". Check the address (" + key + " in the main bundle) and that its server runs.";
}

}  // namespace zarvo::app::config
