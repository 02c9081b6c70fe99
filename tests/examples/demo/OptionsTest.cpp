#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "examples/demo/Options.h"

namespace demo {
namespace {

Options parse(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    return Options::parse(arguments);
}

TEST(DemoOptions, TakeEachValueAsGiven) {
    const Options options = parse({"--at", "127.01,37.52,16.5,30,45", "--size", "800x450",
                                   "--scale", "1.5", "--frames", "120", "--backend", "metal"});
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
}

TEST(DemoOptions, RefuseWhatTheyCannotTakeAsGiven) {
    const std::vector<std::vector<std::string>> kRefused{
        {"--frames", "2.5"},          {"--frames", "0"},
        {"--at", "181,37.5,16"},      {"--at", "127,90,16"},
        {"--at", "127,37.5,24.5"},    {"--at", "127,37.5,16,0"},
        {"--at", "127,37.5,16,0,90"}, {"--at", "127,37.5,nan"},
        {"--size", "800x0"},          {"--scale", "5"},
        {"--backend", "vulkan"},      {"--scene", "nowhere"},
        {"--colour", "red"},
    };
    for (const auto& words : kRefused) {
        EXPECT_THROW(parse(words), std::invalid_argument) << words[0] << " " << words[1];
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
