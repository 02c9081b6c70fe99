#pragma once

#include <memory>

using SSL_CTX = struct ssl_ctx_st;

namespace zarvo::sample {

/// Which certificate a server shows.
enum class Identity {
    Loopback,   ///< Trusted, for localhost and 127.0.0.1.
    OtherHost,  ///< Trusted, but for another name.
    Untrusted,  ///< For localhost and 127.0.0.1, but in no trust store.
};

/// Makes this process's certificates and points SSL_CERT_FILE at the trusted ones. The keys never
/// leave memory. The first call changes the environment, so it should precede other threads.
void TrustSampleCertificates();

/// A TLS server context that shows the given certificate.
[[nodiscard]] std::shared_ptr<SSL_CTX> MakeServerContext(Identity identity);

}  // namespace zarvo::sample
