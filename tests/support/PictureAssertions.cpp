/*
 * Turns questions about a Picture into GoogleTest results. The checks build on one another:
 * onlyAreaIs starts with areaIs, which asks pixelIs for each pixel. A wrong colour saves the
 * picture through savePicture and puts the path in the message, so these checks belong inside a
 * running test.
 */
#include "tests/support/PictureAssertions.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <map>
#include <sstream>

namespace zarvo::test {
namespace {

using image::Color;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// The fill and the width keep leading zeros, so kBlue reads "#0000FFFF".
std::string describe(Color color) {
    std::ostringstream text;
    text << '#' << std::hex << std::uppercase << std::setfill('0') << std::setw(8)
         << color.getRGBAColor();
    return text.str();
}

}  // namespace

// A coordinate outside the picture throws from at() rather than giving a failed result.
AssertionResult pixelIs(const Picture& picture, int x, int y, Color color, int tolerance) {
    if (isNear(picture.at(x, y), color, tolerance)) return AssertionSuccess();
    return AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                              << describe(picture.at(x, y)) << ", not " << describe(color)
                              << "; see " << savePicture(picture);
}

AssertionResult areaIs(const Picture& picture, const Picture::Rect& area, Color color,
                       int tolerance) {
    // Without this an empty area would pass, as the loops would look at no pixel.
    if (area.width <= 0 || area.height <= 0) return AssertionFailure() << "the area is empty";
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // Stopping at the first wrong pixel also means that only one PNG is written for the
            // area.
            if (auto result = pixelIs(picture, x, y, color, tolerance); !result) return result;
        }
    }
    return AssertionSuccess();
}

AssertionResult onlyAreaIs(const Picture& picture, const Picture::Rect& area, Color color,
                           int tolerance) {
    if (auto result = areaIs(picture, area, color, tolerance); !result) return result;
    // All pixels of the area have matched by now, so the surplus lies outside: 103 matches for a
    // 10 by 10 area leave 3.
    const int outside = picture.count(color, tolerance) - area.width * area.height;
    if (outside == 0) return AssertionSuccess();
    return AssertionFailure() << outside << " pixels outside the area are " << describe(color)
                              << " too; see " << savePicture(picture);
}

AssertionResult picturesMatch(const Picture& actual, const Picture& expected, double share,
                              int tolerance) {
    // Equal sizes keep the coordinates below valid for both pictures.
    if (actual.bounds() != expected.bounds()) return AssertionFailure() << "the sizes differ";

    int matching = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (isNear(actual.at(x, y), expected.at(x, y), tolerance)) ++matching;
        }
    }
    const int total = actual.width() * actual.height();
    // For 256 by 256 pixels and a share of 0.99 the bound is 64880.64, so 64881 must match. Two
    // empty pictures do not count as a match.
    if (total > 0 && matching >= share * total) return AssertionSuccess();
    return AssertionFailure() << "only " << matching << " of " << total << " pixels match; compare "
                              << savePicture(actual) << " with " << savePicture(expected);
}

std::string savePicture(const Picture& picture) {
    // GoogleTest gives null here when no test is running.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    // Parameterised tests have slashes in their names, which the path would take for folders.
    std::ranges::replace(name, '/', '_');

    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto folder = programs.parent_path() / "pictures";
    std::filesystem::create_directories(folder);

    // The numbers start at 1 for each test and last as long as the process, so a new run uses the
    // same names again.
    static std::map<std::string, int> savedByTest;
    const auto path = folder / (name + "-" + std::to_string(++savedByTest[name]) + ".png");
    picture.writePng(path);
    return path;
}

}  // namespace zarvo::test
