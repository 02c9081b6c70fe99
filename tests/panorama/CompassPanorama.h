#pragma once

#include <string>
#include <vector>

#include "sample/server/LoopbackServer.h"
#include "zarvo/image/Color.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::test {

/// A panorama whose pictures are red towards the north, green towards the east, blue towards the
/// south and yellow towards the west, whatever the heading of their left edge ("angle").
struct CompassPanorama {
    static constexpr image::Color kNorth{0xDC1E1EFF};
    static constexpr image::Color kEast{0x1EC83CFF};
    static constexpr image::Color kSouth{0x283CDCFF};
    static constexpr image::Color kWest{0xE6D228FF};

    /// A neighbour as the document lists it: its street and its direction, in degrees.
    struct Spot {
        std::string id{};
        std::string streetName{};
        double pan = 0;
    };

    std::string id = "77";
    /// In degrees.
    double angle = 30;
    /// EPSG:3857 metres.
    Vector3d position{};
    bool withPreview = true;
    bool withTiles = true;
    /// Each tile is answered with a server error this many times before it comes.
    int tileFailures = 0;
    /// The document's "shot_tool"; none when empty.
    std::string shotTool{};
    std::vector<Spot> spots{};

    /// The colour that a heading in degrees, clockwise from north, shows.
    [[nodiscard]] static image::Color colorTowards(double heading);

    /// Answers the request by id and serves the pictures, on the panorama service's paths.
    void serveOn(sample::LoopbackServer& server) const;
    [[nodiscard]] std::string document() const;
};

}  // namespace zarvo::test
