#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sample/server/LoopbackServer.h"

namespace zarvo::sample {

/// The panorama service of the sample street, below "/vialook/": "info/<id>" answers a request by
/// id, "search" a search around a position, "images/<path>..." gives the pictures and
/// "depth/<path>_W.png" the depth images. Pictures are made on first request and then kept.
class PanoramaService {
public:
    static constexpr const char* kPath = "/vialook/";
    static constexpr const char* kConfigurationName = "zarvo_vialook";

    [[nodiscard]] static Response answer(const Request& request);
    /// The view configuration of a panorama view, with addresses that begin with `origin`.
    [[nodiscard]] static std::string configuration(const std::string& origin);
};

}  // namespace zarvo::sample
