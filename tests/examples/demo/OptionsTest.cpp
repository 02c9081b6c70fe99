/*
 * Checks how the demo's command line becomes Options: values that must arrive exactly, values that
 * must be turned down with a reason, and the units the help text has to mention. The local parse()
 * hands a list of words to Options::parse with no program name in front, so the first word is
 * already an option. Refusals are expected as std::invalid_argument and their text is compared by
 * substring, which makes the wording of the messages part of what these tests hold fixed.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "examples/demo/Options.h"

namespace demo {
namespace {

// Takes the words by value because the argument list needs writable char pointers, which data() of
// a non-const string gives. The words die with this call, so the Options returned must own
// whatever text it keeps.
Options parse(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    return Options::parse(arguments);
}

TEST(DemoOptions, TakeEachValueAsGiven) {
    const Options options =
        parse({"--at", "127.01,37.52,16.5,30,45", "--size", "800x450", "--scale", "1.5", "--frames",
               "120", "--backend", "metal", "--wait", "0.1"});
    // Stops the test here if no viewpoint was read, since the lines below dereference it.
    ASSERT_TRUE(options.at);
    EXPECT_DOUBLE_EQ(options.at->target.wgsCoord().longitude, 127.01);
    EXPECT_DOUBLE_EQ(options.at->target.wgsCoord().latitude, 37.52);
    EXPECT_DOUBLE_EQ(options.at->level, 16.5);
    EXPECT_DOUBLE_EQ(options.at->rotation, 30);
    EXPECT_DOUBLE_EQ(options.at->tilt, 45);
    EXPECT_DOUBLE_EQ(options.size.width, 800);
    EXPECT_DOUBLE_EQ(options.size.height, 450);
    EXPECT_DOUBLE_EQ(options.scale, 1.5);
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.backend, "metal");
    // Not rounded up to a whole second, which the report of a wait that ran out would then give.
    EXPECT_DOUBLE_EQ(options.wait.count(), 0.1);
}

TEST(DemoOptions, RefuseWhatTheyCannotTakeAsGivenAndSayWhatIsWrong) {
    struct Refused {
        std::vector<std::string> words;
        std::string reason;
    };
    // Several rows sit just past a limit: longitude 181 against 180, level 24.5 against 24, scale
    // 5 against 4. Latitude 90 itself is refused, so that range leaves its ends out, while the
    // longitude's includes them.
    const std::vector<Refused> kRefused{
        {{"--frames", "2.5"}, "--frames: '2.5': it takes a whole number"},
        {{"--frames", "0"}, "it takes a number above 0 and up to 10000000"},
        {{"--at", "181,37.5,16"}, "the longitude lies from -180 to 180 degrees"},
        {{"--at", "127,90,16"}, "the latitude lies between -90 and 90 degrees"},
        {{"--at", "127,37.5,24.5"}, "the level lies from 0 to 24"},
        {{"--at", "127,37.5,16,0"},
         "it takes 3 or 5 numbers, LON,LAT,LEVEL[,ROTATION,TILT], not 4"},
        {{"--at", "127,37.5,16,0,90"}, "the tilt lies from 0 to under 90 degrees"},
        {{"--at", "127,37.5,nan"}, "each part of --at must be a finite number"},
        {{"--size", "800xinf"}, "each part of --size must be a finite number"},
        {{"--wait", "nan"}, "--wait: 'nan': --wait takes a finite number"},
        {{"--at", "127;37.5;16"}, "the numbers are separated by ','"},
        {{"--size", "800x0"}, "it takes WxH, each side from 1 to 8192"},
        {{"--size", "800"}, "it takes WxH, each side from 1 to 8192"},
        {{"--scale", "5"}, "it takes a number above 0 and up to 4"},
        {{"--backend", "vulkan"}, "--backend takes gl or metal"},
        {{"--scene", "nowhere"},
         "no such scene; the scenes are map, pois, shapes, route, dim, widgets, panorama"},
        {{"--colour", "red"}, "unknown option --colour"},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot", "--size", "400x300"}, "--screenshot needs a file name"},
        {{"--size", "400x300", "--at"}, "--at needs a viewpoint, LON,LAT,LEVEL[,ROTATION,TILT]"},
    };
    for (const auto& [words, reason] : kRefused) {
        try {
            parse(words);
            // Reached when parse() did not throw. The failure is recorded and the remaining rows
            // still run.
            ADD_FAILURE() << words[0] << " was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason)) << words[0];
        }
    }
}

TEST(DemoOptions, HelpGivesTheUnitOfEachMeasure) {
    const std::string usage = Options::usage();
    for (const char* unit : {"in points", "pixels per point", "in degrees", "zoom level",
                             "counter-clockwise", "from straight down", "whole number"}) {
        EXPECT_NE(usage.find(unit), std::string::npos) << unit;
    }
}

}  // namespace
}  // namespace demo
