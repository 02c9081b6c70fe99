/*
 * Reads the command line into Options and writes the help text. parse looks each name up in
 * kOptionValues, takes the next argument as its value and passes both to apply, which has one
 * branch for each option. Numbers go through Argument, whose checks throw std::invalid_argument
 * with the option, the value and what would have been accepted. A new option needs a row in the
 * table, a branch in apply and a line in usage.
 */
#include "examples/demo/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "examples/demo/Scene.h"

namespace demo {
namespace {

// Latitude and tilt have to stay below their limits, while the other values may reach theirs. The
// messages in readViewpoint and the text in usage spell some of these numbers out, so a change
// here has to be repeated there.
constexpr double kMaxSide = 8192;
constexpr double kMaxScale = 4;
constexpr double kMaxLevel = 24;
constexpr double kMaxLongitude = 180;
constexpr double kMaxLatitude = 90;
constexpr double kMaxTilt = 90;
constexpr double kMaxFrames = 1e7;
constexpr double kMaxWaitSeconds = 3600;

using OptionValue = std::pair<std::string_view, std::string_view>;

/// Each option, and what its value is.
constexpr std::array<OptionValue, 9> kOptionValues{{
    {"--scene", "a scene's name"},
    {"--size", "a size, WxH"},
    {"--scale", "a scale"},
    {"--at", "a viewpoint, LON,LAT,LEVEL[,ROTATION,TILT]"},
    {"--server", "an address"},
    {"--screenshot", "a file name"},
    {"--backend", "gl or metal"},
    {"--wait", "a number of seconds"},
    {"--frames", "a number of frames"},
}};

/// One option with its value, which it reads in various ways.
class Argument {
public:
    // The value is a view, so the argument's text has to outlive this object.
    Argument(std::string_view name, std::string_view value) : _name(name), _value(value) {}

    [[nodiscard]] std::string text() const { return std::string(_value); }

    // Reads the whole value or throws; it never returns an empty list. "1280x720" with 'x' stops
    // first at the 'x' with 1280, then at the end with 720. An empty part, as in "1,,2" or after a
    // last separator, leaves from_chars nothing to read and fails.
    [[nodiscard]] std::vector<double> numbers(char separator) const {
        std::vector<double> numbers;
        const char* next = _value.data();
        const char* const end = next + _value.size();
        for (;;) {
            const auto [stop, error] = std::from_chars(next, end, numbers.emplace_back());
            // from_chars accepts "inf" and "nan", hence the second test.
            expect(error == std::errc() && std::isfinite(numbers.back()),
                   separator == ' ' ? _name + " takes a finite number"
                                    : "each part of " + _name + " must be a finite number");
            // The end is tested before the separator, because `stop` must not be dereferenced
            // there.
            if (stop == end) return numbers;
            expect(*stop == separator,
                   std::string("the numbers are separated by '") + separator + "'");
            next = stop + 1;
        }
    }

    [[nodiscard]] double numberUpTo(double limit) const {
        const std::string range = "it takes a number above 0 and up to " + shortText(limit);
        // The space stands for "a single number" and picks the wording of the message in numbers.
        // A quoted "3 4" still parses as two values, and the size test below turns it down.
        const auto values = numbers(' ');
        expect(values.size() == 1 && values[0] > 0 && values[0] <= limit, range);
        return values[0];
    }

    [[nodiscard]] int wholeNumberUpTo(double limit) const {
        const double number = numberUpTo(limit);
        expect(number == std::floor(number), "it takes a whole number");
        // The limit has to fit an int for this cast; the ten million of kMaxFrames does. "1e3" is
        // accepted and gives 1000, while 2.5 is refused above.
        return static_cast<int>(number);
    }

    /// Throws with the option, its value and `reason`, which says what the option takes.
    void expect(bool sound, const std::string& reason) const {
        if (!sound) {
            throw std::invalid_argument("bad value for " + _name + ": '" + text() + "': " + reason);
        }
    }

    static std::string shortText(double number) {
        std::string text = std::to_string(number);
        // to_string writes six decimals, so 8192 comes as "8192.000000". Erasing stops at the
        // point, which protects the zeros of a whole number: 3600 becomes "3600." and then "3600",
        // while 0.5 stays "0.5".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

private:
    std::string _name;
    std::string_view _value;
};

/// Such as "map, pois, route".
std::string sceneList() {
    std::string list;
    for (const SceneKind& scene : sceneKinds()) {
        list += (list.empty() ? "" : ", ") + std::string(scene.name);
    }
    return list;
}

zarvo::openapi::CGSize readSize(const Argument& argument) {
    const std::string form = "it takes WxH, each side from 1 to " + Argument::shortText(kMaxSide);
    // Asked first so that "1280*720" or "big" is answered with the full form, not with a remark on
    // separators or finite numbers.
    argument.expect(argument.text().find('x') != std::string::npos, form);
    const auto sides = argument.numbers('x');
    // A side may have a fraction, such as 800.5.
    const auto fits = [](double side) { return side >= 1 && side <= kMaxSide; };
    argument.expect(sides.size() == 2 && std::ranges::all_of(sides, fits), form);
    return {sides[0], sides[1]};
}

Viewpoint readViewpoint(const Argument& argument) {
    auto values = argument.numbers(',');
    // The count comes before the indexing below, which relies on at least three values.
    argument.expect(values.size() == 3 || values.size() == 5,
                    "it takes 3 or 5 numbers, LON,LAT,LEVEL[,ROTATION,TILT], not " +
                        std::to_string(values.size()));
    argument.expect(std::abs(values[0]) <= kMaxLongitude,
                    "the longitude lies from -180 to 180 degrees");
    // The poles are left out: in a Mercator projection they lie at infinity.
    argument.expect(std::abs(values[1]) < kMaxLatitude,
                    "the latitude lies between -90 and 90 degrees");
    argument.expect(values[2] >= 0 && values[2] <= kMaxLevel, "the level lies from 0 to 24");
    // Fills a missing rotation and tilt with 0, so "127,37.5,16.5" looks straight down without a
    // turn. It has to precede the tilt test, which reads the fifth value. The rotation has no
    // range of its own.
    values.resize(5);
    argument.expect(values[4] >= 0 && values[4] < kMaxTilt,
                    "the tilt lies from 0 to under 90 degrees");
    return {{values[0], values[1]}, values[2], values[3], values[4]};
}

// Expects a name from kOptionValues and a value that is not empty, as parse guarantees. A name
// without a branch here would pass without effect. Later calls overwrite earlier ones, so the last
// of a repeated option wins.
void apply(Options& options, std::string_view name, std::string_view value) {
    const Argument argument(name, value);
    if (name == "--scene") {
        argument.expect(findScene(value) != nullptr,
                        "no such scene; the scenes are " + sceneList());
        options.scene = value;
    } else if (name == "--size") {
        options.size = readSize(argument);
    } else if (name == "--scale") {
        options.scale = argument.numberUpTo(kMaxScale);
    } else if (name == "--at") {
        options.at = readViewpoint(argument);
    } else if (name == "--server") {
        options.server = value;
    } else if (name == "--screenshot") {
        options.screenshot = value;
    } else if (name == "--backend") {
        if (value != "gl" && value != "metal") {
            throw std::invalid_argument("--backend takes gl or metal");
        }
        options.backend = value;
    } else if (name == "--wait") {
        options.wait = std::chrono::duration<double>(argument.numberUpTo(kMaxWaitSeconds));
    } else if (name == "--frames") {
        options.frames = argument.wholeNumberUpTo(kMaxFrames);
    }
}

}  // namespace

Options Options::parse(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--help" || name == "-h") {
            // Parsing goes on after a request for help, so a bad option further along still
            // throws.
            options.help = true;
            continue;
        }
        const auto* const option = std::ranges::find(kOptionValues, name, &OptionValue::first);
        if (option == kOptionValues.end()) {
            throw std::invalid_argument("unknown option " + std::string(name));
        }
        // An option in the place of a value means that the value was left out.
        const std::string_view value = ++i < arguments.size() ? arguments[i] : "";
        // Only a double dash marks an option here, so a negative longitude as in "--at
        // -122.4,37.8,12" is taken as a value. An option at the very end gets the empty value and
        // throws as well.
        if (value.empty() || value.starts_with("--")) {
            throw std::invalid_argument(std::string(name) + " needs " +
                                        std::string(option->second));
        }
        apply(options, name, value);
    }
    return options;
}

std::string Options::usage() {
    std::string text =
        R"(Shows the sample city in a window, or writes zarvo-demo.png without a display.
Drag to pan, turn the wheel to zoom, drag with the right button to turn and tilt.

  --scene NAME       what to show (below); the default is map
  --size WxH         the window, in points, each side 1 to 8192; the default is 1280x720
  --scale S          pixels per point, above 0 and up to 4; the default is 1
  --at LON,LAT,LEVEL[,ROTATION,TILT]
                     where to look: longitude and latitude in degrees, a zoom level from 0 to
                     24 (16.5 lies halfway between the heights of 16 and 17), the rotation in
                     degrees counter-clockwise and the tilt in degrees from straight down, under
                     90; the map keeps the level and tilt within its own limits
  --server URL       a configuration base address to use instead of the built-in sample, such
                     as the ZARVO_SERVICE_ADDRESS that zarvo-sample-server prints
  --screenshot FILE  no window: write a PNG once nothing is loading and the picture has not
                     changed for a second; if that takes too long, write what there is, say
                     what was missing and exit with status 3; if loads failed, write the
                     picture, say how many and the first address, and exit with status 4
  --wait SECONDS     how long the screenshot may wait; the default is 60
  --frames N         no window: turn the camera through N frames (a whole number), then print
                     the time per frame and the peak memory
  --backend NAME     gl, the default, or metal: the command-buffer stand-in over OpenGL ES

Scenes:
)";
    // With the two spaces of indent, the summaries start in the same column as the option texts
    // above. resize also cuts, so a scene's name has to be shorter than 19 characters to stay
    // whole and keep a gap.
    constexpr std::size_t kNameColumn = 19;
    for (const SceneKind& scene : sceneKinds()) {
        std::string name(scene.name);
        name.resize(kNameColumn, ' ');
        text += "  " + name + std::string(scene.summary) + '\n';
    }
    return text;
}

}  // namespace demo
