// Serves the sample city to hosts in other processes until it is interrupted or terminated.
//
// It prints the addresses to give the host and the trust file that its certificate is in, as
// lines that a shell can evaluate, and then waits. The certificate and the trust file stay for the
// next start, so that a host can see the server go and come back.

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sample/SampleServer.h"
#include "sample/server/Certificates.h"

namespace {

constexpr const char* kUsage = R"(Usage: zarvo-sample-server [--host NAME] [--port NUMBER]

Serves the sample city over HTTPS until it is interrupted, and prints, as lines that a shell can
evaluate, the base address of view configurations, that of fonts, and the file of the one
certificate it trusts:

  export ZARVO_SERVICE_ADDRESS='https://localhost:8443/v1/view/XFWv2/'
  export ZARVO_FONT_ADDRESS='https://localhost:8443/mapstyle/z/font'
  export SSL_CERT_FILE='/home/you/.cache/zarvo-sample-server/localhost-trust.pem'

Give a host the first two as kServiceAddressKey and kFontAddressKey, with the application name
"zarvomap" and any application key, and run it with SSL_CERT_FILE set. The views are "map",
"aerial", "relief", "models", "regional", "regional_relief" and the panorama "zarvo_vialook".

The certificate, its key and the trust file are kept in $XDG_CACHE_HOME/zarvo-sample-server
(~/.cache/zarvo-sample-server), readable by you alone, and taken again by the next start for the
same host for as long as the certificate is valid, so the trust file stays the same.

Options:
  --host NAME    the name or address to listen on and to put in the addresses; its certificate
                 names it too (default: localhost, which listens on 127.0.0.1 alone)
  --port NUMBER  the TCP port, 1 to 65535 (default: a free one, which the addresses show); a
                 server that stopped can listen on it again at once
  --help         prints this and exits
)";

struct Options {
    zarvo::sample::Endpoint endpoint;
    bool help = false;
};

std::optional<int> portOf(std::string_view text) {
    constexpr int kHighestPort = 65535;
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (port < 1 || port > kHighestPort) return std::nullopt;
    return port;
}

/// The options, or nothing after a line on standard error that says what is wrong.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option != "--host" && option != "--port") {
            std::fprintf(stderr, "zarvo-sample-server: unknown option %s; see --help\n",
                         argv[index]);
            return std::nullopt;
        }
        if (index + 1 == argc) {
            std::fprintf(stderr, "zarvo-sample-server: %s needs a value; see --help\n",
                         argv[index]);
            return std::nullopt;
        }
        const std::string_view value = argv[++index];
        if (option == "--host") {
            if (value.empty()) {
                std::fprintf(stderr, "zarvo-sample-server: --host needs a name or address\n");
                return std::nullopt;
            }
            options.endpoint.host = value;
        } else if (const auto port = portOf(value)) {
            options.endpoint.port = *port;
        } else {
            std::fprintf(stderr,
                         "zarvo-sample-server: --port takes a number from 1 to 65535, not %s\n",
                         argv[index]);
            return std::nullopt;
        }
    }
    return options;
}

/// `value` in single quotes, as a POSIX shell reads it back.
std::string quoted(std::string_view value) {
    std::string text = "'";
    for (const char letter : value) {
        text += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    }
    return text + "'";
}

void printVariable(const char* name, std::string_view value) {
    std::printf("export %s=%s\n", name, quoted(value).c_str());
}

/// Blocks the signals that end the server, so that every thread leaves them to `waitForEnd`.
sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Where the certificates stay between starts, or nothing when there is no home to keep them in.
std::filesystem::path keptCertificatesFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
        return std::filesystem::path(cache) / "zarvo-sample-server";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::filesystem::path(home) / ".cache" / "zarvo-sample-server";
    }
    return {};
}

void waitForEnd(const sigset_t& signals) {
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::fputs(kUsage, stdout);
        return EXIT_SUCCESS;
    }

    // Before the server starts its threads, which inherit the mask and the environment.
    const sigset_t signals = endingSignals();
    try {
        if (const auto folder = keptCertificatesFolder(); !folder.empty()) {
            zarvo::sample::TrustKeptSampleCertificates(options->endpoint.host, folder);
        } else {
            zarvo::sample::TrustSampleCertificates(options->endpoint.host);
        }
        const zarvo::sample::SampleServer server(options->endpoint);
        printVariable("ZARVO_SERVICE_ADDRESS", server.configAddress());
        printVariable("ZARVO_FONT_ADDRESS", server.fontAddress());
        printVariable("SSL_CERT_FILE", zarvo::sample::SampleTrustFile());
        std::fflush(stdout);
        waitForEnd(signals);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zarvo-sample-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
