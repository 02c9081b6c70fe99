#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>

#include <zarvo/ZarvoMapOpenAPI.h>

namespace demo {

/// Angles are in degrees. A level between two whole levels stands for a height between theirs.
struct Viewpoint {
    zarvo::openapi::MapPoint target = zarvo::openapi::MapviewInfo::standardPosition();
    double level = 16;
    double rotation = 0;
    double tilt = 0;
};

/// The command line; `usage` explains each option.
struct Options {
    std::string scene = "map";
    zarvo::openapi::CGSize size{1280, 720};
    double scale = 1;
    std::optional<Viewpoint> at{};
    std::optional<std::string> server{};
    std::optional<std::string> screenshot{};
    std::optional<int> frames{};
    /// How long the screenshot may wait for the picture to settle.
    std::chrono::duration<double> wait{60};
    /// "gl" or "metal".
    std::string backend = "gl";
    bool help = false;

    /// Throws std::invalid_argument with a line for the user.
    static Options parse(std::span<char*> arguments);
    static std::string usage();
};

}  // namespace demo
