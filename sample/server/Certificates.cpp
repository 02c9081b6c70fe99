#include "sample/server/Certificates.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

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

/// A self-signed certificate and its key.
struct Certificate {
    Certificate(const char* subject, const char* hostNames) {
        Require(key && x509, "make a key");
        X509* const draft = x509.get();
        X509_set_version(draft, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(draft), 1);
        X509_gmtime_adj(X509_getm_notBefore(draft), -kSecondsPerDay);
        X509_gmtime_adj(X509_getm_notAfter(draft), 30 * kSecondsPerDay);
        X509_set_pubkey(draft, key.get());

        X509_NAME* const name = X509_get_subject_name(draft);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(subject), -1, -1, 0);
        X509_set_issuer_name(draft, name);

        const std::shared_ptr<X509_EXTENSION> names(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, hostNames),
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
    static const Keyring& Get() {
        static const Keyring keyring;
        return keyring;
    }

    ~Keyring() { ::unlink(_trustFile.c_str()); }

    [[nodiscard]] const Certificate& certificate(Identity identity) const {
        if (identity == Identity::Loopback) return _loopback;
        return identity == Identity::OtherHost ? _otherHost : _untrusted;
    }

private:
    Keyring() {
        const int descriptor = ::mkstemp(_trustFile.data());
        Require(descriptor >= 0, "create " + _trustFile);
        const std::shared_ptr<BIO> file(BIO_new_fd(descriptor, BIO_CLOSE), BIO_free);
        for (const Certificate* trusted : {&_loopback, &_otherHost}) {
            Require(PEM_write_bio_X509(file.get(), trusted->x509.get()) == 1,
                    "write " + _trustFile);
        }
        ::setenv("SSL_CERT_FILE", _trustFile.c_str(), 1);
    }

    Certificate _loopback{"Zarvo sample server", kLoopbackNames};
    Certificate _otherHost{"Zarvo other host", "DNS:elsewhere.invalid"};
    Certificate _untrusted{"Zarvo stranger", kLoopbackNames};
    std::string _trustFile = std::filesystem::temp_directory_path() / "zarvo-trust-XXXXXX";
};

}  // namespace

void TrustSampleCertificates() {
    Keyring::Get();
}

std::shared_ptr<SSL_CTX> MakeServerContext(Identity identity) {
    const Certificate& certificate = Keyring::Get().certificate(identity);
    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    Require(context && SSL_CTX_use_certificate(context.get(), certificate.x509.get()) == 1 &&
                SSL_CTX_use_PrivateKey(context.get(), certificate.key.get()) == 1,
            "set up TLS");
    return context;
}

}  // namespace zarvo::sample
