#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/support/CityMap.h"
#include "tests/support/LogCapture.h"

namespace zarvo::test {

/// The sample map, small and loaded, whose server answers one path with the fuzzer's input.
/// A fuzzer makes one and never destroys it, since at exit the library's own statics may have
/// gone already; its server stops at exit all the same.
struct FuzzedMap {
    FuzzedMap() {
        map.open();
        map.finishLoading();
        // Runs before the statics made so far are destroyed, and before the leak check at exit.
        // Stopping closes every connection and joins its thread, which frees the connection's
        // TLS stream: no connection is left serving while the process winds down.
        running = this;
        std::atexit([] { running->server.server().stop(); });
    }
    FuzzedMap(const FuzzedMap&) = delete;
    FuzzedMap& operator=(const FuzzedMap&) = delete;
    ~FuzzedMap() = default;

    /// Never fresh and without a date, so that no cache stands in for it.
    void serve(const std::string& prefix, const std::uint8_t* data, std::size_t size) {
        server.server().serve(prefix,
                              {.body = {data, data + size}, .maxAge = 0, .lastModified = ""});
        log.clear();
    }

    LogCapture log;
    sample::SampleServer server;
    GLSurface surface{64, 64};
    CityMap map{surface, server};

private:
    static inline FuzzedMap* running = nullptr;
};

}  // namespace zarvo::test
