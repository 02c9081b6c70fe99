#pragma once

#include <string>

#include "sample/server/LoopbackServer.h"

namespace zarvo::sample {

/// Serves the sample city over HTTPS on the loopback interface, for as long as it lives.
///
/// The application "zarvomap" has these view configurations:
///
/// | name              | shows                                                        |
/// |-------------------|--------------------------------------------------------------|
/// | "map"             | the vector map; its buildings rise when the view is tilted   |
/// | "aerial"          | image tiles, with labels in a downloaded font                |
/// | "relief"          | the same images on ground that has heights                   |
/// | "models"          | the vector map with facades, trees and a monument            |
/// | "regional"        | "map" on the regional grid                                   |
/// | "regional_relief" | "relief" on the regional grid                                |
/// | "zarvo_vialook"   | a panorama view of the street of panoramas by City Hall      |
///
/// The vector maps have the styles "default" and "night". Each configuration has the overlays
/// "traffic" and "hill_shading", and labels in every language and scale. Any application key is
/// accepted, as long as the request is enciphered properly.
class SampleServer {
public:
    /// Throws std::runtime_error when it cannot listen there.
    explicit SampleServer(Endpoint endpoint = {});

    /// The base address of view configurations, for service and development alike.
    [[nodiscard]] std::string configAddress() const;
    /// The base address of fonts.
    [[nodiscard]] std::string fontAddress() const;

    /// To see the requests, or to answer some differently. Tiles lie at
    /// "/tiles/<source>/<tiling>/<level>/<row>/<column>", styles at "/styles/<look>/<source>.json",
    /// panoramas below "/vialook/".
    [[nodiscard]] LoopbackServer& server() { return _server; }

private:
    LoopbackServer _server;
};

}  // namespace zarvo::sample
