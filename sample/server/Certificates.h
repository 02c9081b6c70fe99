#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

using SSL_CTX = struct ssl_ctx_st;

namespace zarvo::sample {

/// Which certificate a server shows.
enum class Identity {
    Loopback,     ///< Trusted, for localhost and 127.0.0.1.
    OtherHost,    ///< Trusted, but for another name.
    Untrusted,    ///< For localhost and 127.0.0.1, but in no trust store.
    Expired,      ///< Trusted, for localhost and 127.0.0.1, but valid only until a month ago.
    NotYetValid,  ///< Trusted, for localhost and 127.0.0.1, but valid only from next month.
};

/// Makes this process's certificates and points SSL_CERT_FILE at the trusted ones. The keys never
/// leave memory. The first call changes the environment, so it should precede other threads; it
/// also decides the one host name, beside localhost and 127.0.0.1, that the loopback certificate
/// names.
void TrustSampleCertificates(std::string_view host = "localhost");

/// The same, but the trusted certificates and their keys are kept in `folder`, readable by this
/// user alone, and a later process takes them from there while they are valid for another day. So
/// the trust file, `folder`/HOST-trust.pem, stays the same when a server stops and starts again.
void TrustKeptSampleCertificates(std::string_view host, const std::filesystem::path& folder);

/// The trust file that SSL_CERT_FILE names, made by the first call of either function.
[[nodiscard]] std::string SampleTrustFile();

/// A TLS server context that shows the given certificate, for the given host. Throws
/// std::runtime_error when the certificates were made for another host.
[[nodiscard]] std::shared_ptr<SSL_CTX> MakeServerContext(Identity identity,
                                                         std::string_view host = "localhost");

}  // namespace zarvo::sample
