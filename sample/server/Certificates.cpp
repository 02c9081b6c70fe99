#include "sample/server/Certificates.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/file.h>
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
    Certificate(std::shared_ptr<EVP_PKEY> kept, std::shared_ptr<X509> signed_)
        : key(std::move(kept)), x509(std::move(signed_)) {}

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

/// A certificate with its key, and another, read back from a file that `write` made, unless they
/// are no longer valid for a day more.
std::optional<std::pair<Certificate, Certificate>> ReadKeptPair(const std::filesystem::path& path) {
    const std::shared_ptr<BIO> file(BIO_new_file(path.c_str(), "r"), BIO_free);
    if (!file) return std::nullopt;
    std::vector<Certificate> read;
    for (int index = 0; index < 2; ++index) {
        std::shared_ptr<EVP_PKEY> key(
            PEM_read_bio_PrivateKey(file.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
        std::shared_ptr<X509> x509(PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr),
                                   X509_free);
        time_t tomorrow = std::time(nullptr) + kSecondsPerDay;
        if (!key || !x509 || X509_cmp_time(X509_get0_notAfter(x509.get()), &tomorrow) <= 0 ||
            X509_check_private_key(x509.get(), key.get()) != 1) {
            return std::nullopt;
        }
        read.emplace_back(std::move(key), std::move(x509));
    }
    return std::pair{std::move(read[0]), std::move(read[1])};
}

/// Writes the certificates, and with `withKeys` their keys, readable by this user alone. The file
/// is replaced whole, so that a server starting at the same time never reads half of it.
void WriteCertificates(const std::filesystem::path& path,
                       std::initializer_list<const Certificate*> certificates, bool withKeys) {
    const std::filesystem::path draft = path.string() + ".new-" + std::to_string(::getpid());
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(descriptor >= 0, "create " + draft.string());
    {
        const std::shared_ptr<BIO> file(BIO_new_fd(descriptor, BIO_CLOSE), BIO_free);
        for (const Certificate* certificate : certificates) {
            Require(
                (!withKeys || PEM_write_bio_PrivateKey(file.get(), certificate->key.get(), nullptr,
                                                       nullptr, 0, nullptr, nullptr) == 1) &&
                    PEM_write_bio_X509(file.get(), certificate->x509.get()) == 1,
                "write " + draft.string());
        }
    }
    std::filesystem::rename(draft, path);
}

/// Holds a file locked for as long as it lives, so that servers that start at once for the same
/// host make one key between them.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path)
        : _descriptor(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        Require(_descriptor >= 0 && ::flock(_descriptor, LOCK_EX) == 0, "lock " + path.string());
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { ::close(_descriptor); }

private:
    int _descriptor;
};

/// `host` as a part of a file name.
std::string FileNameOf(std::string_view host) {
    std::string name(host);
    for (char& letter : name) {
        if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '.' && letter != '-') {
            letter = '_';
        }
    }
    return name;
}

/// The process's certificates, and the trust file. Without a folder to keep them in, the trust
/// file lasts as long as they do.
class Keyring {
public:
    /// The first call decides the host and the folder.
    static const Keyring& Get(std::string_view host, const std::filesystem::path& folder = {}) {
        static const Keyring keyring(host, folder);
        return keyring;
    }

    ~Keyring() {
        if (!_kept) ::unlink(_trustFile.c_str());
    }

    [[nodiscard]] const Certificate& certificate(Identity identity) const {
        switch (identity) {
            case Identity::Loopback: return _trusted.first;
            case Identity::OtherHost: return _trusted.second;
            case Identity::Expired: return _expired;
            case Identity::NotYetValid: return _notYetValid;
            case Identity::Untrusted: break;
        }
        return _untrusted;
    }

    [[nodiscard]] const std::string& host() const { return _host; }
    [[nodiscard]] const std::string& trustFile() const { return _trustFile; }

private:
    Keyring(std::string_view host, const std::filesystem::path& folder)
        : _host(host), _kept(!folder.empty()), _trusted(makeTrusted(host, folder)) {
        const std::initializer_list<const Certificate*> trusted{&_trusted.first, &_trusted.second,
                                                                &_expired, &_notYetValid};
        if (_kept) {
            _trustFile = folder / (FileNameOf(host) + "-trust.pem");
            WriteCertificates(_trustFile, trusted, false);
        } else {
            _trustFile = std::filesystem::temp_directory_path() / "zarvo-trust-XXXXXX";
            const int descriptor = ::mkstemp(_trustFile.data());
            Require(descriptor >= 0, "create " + _trustFile);
            ::close(descriptor);
            WriteCertificates(_trustFile, trusted, false);
        }
        ::setenv("SSL_CERT_FILE", _trustFile.c_str(), 1);
    }

    /// Those that a start before kept in `folder`, or new ones, which are kept there for the next.
    static std::pair<Certificate, Certificate> makeTrusted(std::string_view host,
                                                           const std::filesystem::path& folder) {
        const std::filesystem::path keys = folder / (FileNameOf(host) + "-keys.pem");
        if (!folder.empty()) {
            std::filesystem::create_directories(folder);
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        }
        std::optional<FileLock> lock;
        if (!folder.empty()) {
            lock.emplace(folder / (FileNameOf(host) + ".lock"));
            if (auto kept = ReadKeptPair(keys)) return std::move(*kept);
        }
        std::pair<Certificate, Certificate> made{
            Certificate{"Zarvo sample server", loopbackNamesWith(host)},
            Certificate{"Zarvo other host", "DNS:elsewhere.invalid"}};
        if (!folder.empty()) WriteCertificates(keys, {&made.first, &made.second}, true);
        return made;
    }

    std::string _host;
    bool _kept;
    std::pair<Certificate, Certificate> _trusted;
    Certificate _untrusted{"Zarvo stranger", kLoopbackNames};
    Certificate _expired{"Zarvo expired", kLoopbackNames, {.firstDay = -60, .lastDay = -30}};
    Certificate _notYetValid{
        "Zarvo not yet valid", kLoopbackNames, {.firstDay = 30, .lastDay = 60}};
    std::string _trustFile;
};

}  // namespace

void TrustSampleCertificates(std::string_view host) {
    Keyring::Get(host);
}

void TrustKeptSampleCertificates(std::string_view host, const std::filesystem::path& folder) {
    Keyring::Get(host, folder);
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
