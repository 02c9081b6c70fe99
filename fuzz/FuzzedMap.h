#pragma once

#include <cstdint>
#include <string>

#include "tests/support/CityMap.h"
#include "tests/support/LogCapture.h"

namespace zarvo::test {

/// The sample map, small and loaded, whose server answers one path with the fuzzer's input.
struct FuzzedMap {
    FuzzedMap() {
        map.open();
        map.finishLoading();
    }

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
};

}  // namespace zarvo::test
