#include "sample/server/Certificates.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace zarvo::sample {
namespace {

constexpr const char* kLoopbackNames = "DNS:localhost,IP:127.0.0.1";
constexpr long kSecondsPerDay = 24 * 60 * 60;

void Require(bool succeeded, const std::string& action) {
    if (!succeeded) throw std::runtime_error("sample server: cannot " + action);
}

/// The subject names of a certificate for localhost, 127.0.0.1 and `host`.
std::string loopbackNamesWith(std::string_view host) {
    std::string names = kLoopbackNames;
    if (host == "localhost" || host == "127.0.0.1") return names;
    unsigned char address[sizeof(in6_addr)];
    const std::string text(host);
    const bool numeric = ::inet_pton(AF_INET, text.c_str(), address) == 1 ||
                         ::inet_pton(AF_INET6, text.c_str(), address) == 1;
    return names + (numeric ? ",IP:" : ",DNS:") + text;
}

/// When a certificate is valid, in days from now.
struct Validity {
    long firstDay = -1;
    long lastDay = 30;
};

/// A self-signed certificate and its key.
struct Certificate {
    Certificate(const char* subject, const std::string& hostNames, Validity validity = {}) {
        Require(key && x509, "make a key");
        X509* const draft = x509.get();
        X509_set_version(draft, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(draft), 1);
        X509_gmtime_adj(X509_getm_notBefore(draft), validity.firstDay * kSecondsPerDay);
        X509_gmtime_adj(X509_getm_notAfter(draft), validity.lastDay * kSecondsPerDay);
        X509_set_pubkey(draft, key.get());

        X509_NAME* const name = X509_get_subject_name(draft);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(subject), -1, -1, 0);
        X509_set_issuer_name(draft, name);

        const std::shared_ptr<X509_EXTENSION> names(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, hostNames.c_str()),
            X509_EXTENSION_free);
        Require(names && X509_add_ext(draft, names.get(), -1) == 1 &&
                    X509_sign(draft, key.get(), EVP_sha256()) > 0,
                "sign a certificate");
    }

    std::shared_ptr<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::shared_ptr<X509> x509{X509_new(), X509_free};
};

/// The process's certificates, and the trust file that lasts as long as they do.
class Keyring {
public:
    /// The first call decides the host.
    static const Keyring& Get(std::string_view host) {
        static const Keyring keyring(host);
        return keyring;
    }

    ~Keyring() { ::unlink(_trustFile.c_str()); }

    [[nodiscard]] const Certificate& certificate(Identity identity) const {
        switch (identity) {
            case Identity::Loopback: return _loopback;
            case Identity::OtherHost: return _otherHost;
            case Identity::Expired: return _expired;
            case Identity::NotYetValid: return _notYetValid;
            case Identity::Untrusted: break;
        }
        return _untrusted;
    }

    [[nodiscard]] const std::string& host() const { return _host; }
    [[nodiscard]] const std::string& trustFile() const { return _trustFile; }

private:
    explicit Keyring(std::string_view host)
        : _host(host), _loopback{"Zarvo sample server", loopbackNamesWith(host)} {
        const int descriptor = ::mkstemp(_trustFile.data());
        Require(descriptor >= 0, "create " + _trustFile);
        const std::shared_ptr<BIO> file(BIO_new_fd(descriptor, BIO_CLOSE), BIO_free);
        for (const Certificate* trusted : {&_loopback, &_otherHost, &_expired, &_notYetValid}) {
            Require(PEM_write_bio_X509(file.get(), trusted->x509.get()) == 1,
                    "write " + _trustFile);
        }
        ::setenv("SSL_CERT_FILE", _trustFile.c_str(), 1);
    }

    std::string _host;
    Certificate _loopback;
    Certificate _otherHost{"Zarvo other host", "DNS:elsewhere.invalid"};
    Certificate _untrusted{"Zarvo stranger", kLoopbackNames};
    Certificate _expired{"Zarvo expired", kLoopbackNames, {.firstDay = -60, .lastDay = -30}};
    Certificate _notYetValid{
        "Zarvo not yet valid", kLoopbackNames, {.firstDay = 30, .lastDay = 60}};
    std::string _trustFile = std::filesystem::temp_directory_path() / "zarvo-trust-XXXXXX";
};

}  // namespace

void TrustSampleCertificates(std::string_view host) {
    Keyring::Get(host);
}

std::string SampleTrustFile() {
    return Keyring::Get("localhost").trustFile();
}

std::shared_ptr<SSL_CTX> MakeServerContext(Identity identity, std::string_view host) {
    const Keyring& keyring = Keyring::Get(host);
    Require(host == "localhost" || host == "127.0.0.1" || host == keyring.host(),
            "show a certificate for " + std::string(host) + ", as the sample certificates name " +
                keyring.host());
    const Certificate& certificate = keyring.certificate(identity);
    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    Require(context && SSL_CTX_use_certificate(context.get(), certificate.x509.get()) == 1 &&
                SSL_CTX_use_PrivateKey(context.get(), certificate.key.get()) == 1,
            "set up TLS");
    return context;
}

}  // namespace zarvo::sample
