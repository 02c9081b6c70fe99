// A shaped link between hosts and a server on this machine, for trying a host on a slow or broken
// network: it prints the port that it listens on and passes the bytes on until it is interrupted
// or terminated.

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "tests/support/ShapedLink.h"

namespace {

constexpr const char* kUsage = R"(Usage: zarvo-shaped-link --to PORT [options]

Listens on a port of 127.0.0.1, passes every connection on to the server at PORT of 127.0.0.1
(TLS as it is), and shapes what the server sends. It prints "port N", the port it listens on, and
runs until it is interrupted, when it says how many connections it passed on. An answer is what the server sends after the client last sent.

Options:
  --port N           the port to listen on (default: a free one)
  --piece BYTES      sends the server's bytes in pieces of this size
  --interval MS      the least time from one piece to the next on a connection
  --pause-at BYTE    waits before this byte of every answer, once ...
  --pause-for MS     ... for this long
  --rate BYTES       the most bytes a second on a connection
  --cut-after BYTES  cuts a connection after this many of the server's bytes
  --help             prints this and exits
)";

// Takes the whole text or nothing: "80x" leaves characters over, an empty text has no digits, and
// a number too large for a long is reported as an error. Negative numbers are refused here, so the
// casts to unsigned sizes in main cannot wrap them round.
std::optional<long> numberOf(std::string_view text) {
    long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

// A signal handler may safely write little more than a flag of this type. It lives outside main
// because handlers that capture nothing can still reach it.
volatile std::sig_atomic_t stopped = 0;

}  // namespace

// Gathers the options in a map, turns them into the shape of the link and keeps the link open
// until a signal sets the flag. A bad command line returns 2, a link that fails returns
// EXIT_FAILURE, and an interruption is a normal end.
int main(int argc, char** argv) {
    std::map<std::string, long> values;
    // Each option takes the number after it.
    for (int index = 1; index < argc; index += 2) {
        const std::string name = argv[index];
        if (name == "--help") {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
        static const char* const kNames[] = {"--to",       "--port",      "--piece", "--interval",
                                             "--pause-at", "--pause-for", "--rate",  "--cut-after"};
        // The name is a std::string, so this compares the text and not the pointers.
        if (std::ranges::find(kNames, name) == std::end(kNames)) {
            std::fprintf(stderr, "zarvo-shaped-link: unknown option %s; see --help\n",
                         name.c_str());
            return 2;
        }
        // An option at the end of the line has nothing after it and is treated like one with a
        // malformed number.
        const auto value = index + 1 < argc ? numberOf(argv[index + 1]) : std::nullopt;
        if (!value) {
            std::fprintf(stderr, "zarvo-shaped-link: %s needs a number; see --help\n",
                         name.c_str());
            return 2;
        }
        // When an option is given twice, the last number counts.
        values[name] = *value;
    }
    if (!values.contains("--to")) {
        std::fputs("zarvo-shaped-link: --to PORT is needed; see --help\n", stderr);
        return 2;
    }

    zarvo::test::LinkShape shape;
    // Options left out read as 0. The check with contains comes first because values[name] would
    // insert the missing name, which would then look as if it had been given.
    const auto value = [&](const char* name) { return values.contains(name) ? values[name] : 0; };
    shape.pieceSize = static_cast<std::size_t>(value("--piece"));
    shape.interval = std::chrono::milliseconds(value("--interval"));
    // This and the cut are set only when given, because 0 is a real position: a pause before the
    // first byte is not the same as no pause.
    if (values.contains("--pause-at"))
        shape.pauseAt = static_cast<std::size_t>(value("--pause-at"));
    shape.pauseFor = std::chrono::milliseconds(value("--pause-for"));
    shape.bytesPerSecond = static_cast<std::size_t>(value("--rate"));
    if (values.contains("--cut-after")) {
        shape.cutAfter = static_cast<std::size_t>(value("--cut-after"));
    }

    try {
        const zarvo::test::ShapedLink link(static_cast<int>(value("--to")), shape,
                                           static_cast<int>(value("--port")));
        std::printf("port %d\n", link.port());
        // Output to a pipe is held in a buffer, so without the flush a script waiting for the port
        // would not see it while the link runs.
        std::fflush(stdout);
        std::signal(SIGINT, [](int) { stopped = 1; });
        std::signal(SIGTERM, [](int) { stopped = 1; });
        while (!stopped)
            pause();
        // Goes to stderr, so that stdout carries the port line alone.
        std::fprintf(stderr, "zarvo-shaped-link: %zu connections\n", link.connectionCount());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zarvo-shaped-link: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
