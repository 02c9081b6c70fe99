// Serves the sample city to hosts in other processes until it is interrupted or terminated.
//
// It prints the addresses to give the host and the trust file that its certificate is in, one
// "NAME=value" line each, and then waits. The trust file goes when the server does.

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "sample/SampleServer.h"

namespace {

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

void waitForEnd(const sigset_t& signals) {
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main() {
    // Before the server starts its threads, which inherit the mask.
    const sigset_t signals = endingSignals();
    const zarvo::sample::SampleServer server;
    const char* trustFile = std::getenv("SSL_CERT_FILE");
    std::printf("ZARVO_SERVICE_ADDRESS=%s\n", server.configAddress().c_str());
    std::printf("ZARVO_FONT_ADDRESS=%s\n", server.fontAddress().c_str());
    std::printf("SSL_CERT_FILE=%s\n", trustFile ? trustFile : "");
    std::fflush(stdout);
    waitForEnd(signals);
    return EXIT_SUCCESS;
}
