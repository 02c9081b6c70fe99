/*
 * Checks that the static coordinate conversions and log calls use the converter or logger
 * registered last, and how the bridge's own two behave. A marking converter and a recording logger
 * show which object was asked. A registration outlives the test that made it, so the fixture loads
 * the bridge's classes again after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/ZVLogger.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "interface/module/CoordConverter.h"
#include "interface/module/Logger.h"
#include "tests/support/LogCapture.h"
#include "zarvo/openapi/camera/AreaRect.h"
#include "zarvo/openapi/geo/MapCoordConverter.h"

namespace zarvo::openapi {
namespace {

using bridge::ZVCoordConverterProtocol;

/// Answers every conversion with its own mark, so that a result shows which converter gave it.
class MarkingConverter final : public ZVCoordConverterProtocol {
public:
    explicit MarkingConverter(double mark) : _mark(mark) {}

    Cartesian fromQLimToWTM(Cartesian) const override { return planar(); }
    Cartesian fromWTMToQLim(Cartesian) const override { return planar(); }
    Geo fromWTMToWGS84(Cartesian) const override { return geo(); }
    Cartesian fromWTMToZarvo(Cartesian) const override { return planar(); }
    Cartesian fromZarvoToWTM(Cartesian) const override { return planar(); }
    Geo fromZarvoToWGS84(Cartesian) const override { return geo(); }
    Cartesian fromWGS84ToZarvo(Geo) const override { return planar(); }
    Cartesian fromWGS84ToWTM(Geo) const override { return planar(); }
    Geo fromQLimToWGS84(Cartesian) const override { return geo(); }
    Cartesian fromQLimToZarvo(Cartesian) const override { return planar(); }
    Cartesian fromWGS84ToQLim(Geo) const override { return planar(); }
    Cartesian fromZarvoToQLim(Cartesian) const override { return planar(); }

private:
    // The second value is the negated mark, so a result also shows which of the two was read: mark
    // 2 gives x 2 and y -2.
    Cartesian planar() const { return {_mark, -_mark}; }
    Geo geo() const { return {_mark, -_mark}; }

    double _mark;
};

class RecordingLogger final : public bridge::ZVLoggerProtocol {
public:
    void logDebug(const std::string&) const override {}
    void logInfo(const std::string&) const override {}
    void logWarn(const std::string& text) const override { warnings.push_back(text); }
    void logError(const std::string&) const override {}

    // Mutable because logWarn is const in the protocol but has to append here.
    mutable std::vector<std::string> warnings;
};

/// Puts the bridge's own classes back, whatever a test registered.
class Registration : public testing::Test {
protected:
    // Runs after a failed assertion too, so a test's own converter or logger does not leak into
    // the next test.
    void TearDown() override {
        bridge::ZVCoordConverter::load();
        bridge::ZVLogger::load();
    }
};

TEST_F(Registration, PublicConversionsAskTheLatestRegisteredConverter) {
    CoordConverter::registerType(std::make_shared<MarkingConverter>(1));
    EXPECT_EQ(MapCoordConverter::fromWTMToQLim({100, 200}).x, 1);
    EXPECT_EQ(MapCoordConverter::fromZarvoToWGS84({0, 0}).longitude, 1);

    CoordConverter::registerType(std::make_shared<MarkingConverter>(2));
    EXPECT_EQ(MapCoordConverter::fromQLimToZarvo({0, 0}).y, -2);
    // The points have longitudes 127.0 and 127.1, so the 2 below can only come from the registered
    // converter.
    const auto area = AreaRect::fromPoints({{127.0, 37.5}, {127.1, 37.6}});
    EXPECT_EQ(area.southWest.wgsCoord().longitude, 2);
}

TEST_F(Registration, TheBridgeConverterScalesQLimAndReachesTheWTMOrigin) {
    bridge::ZVCoordConverter::load();
    // QLim is WTM times 2.5: 100 becomes 250 and 200 becomes 500. The way back must restore both.
    const auto qlim = MapCoordConverter::fromWTMToQLim({100, 200});
    EXPECT_DOUBLE_EQ(qlim.x, 250);
    EXPECT_DOUBLE_EQ(qlim.y, 500);
    const auto wtm = MapCoordConverter::fromQLimToWTM(qlim);
    EXPECT_DOUBLE_EQ(wtm.x, 100);
    EXPECT_DOUBLE_EQ(wtm.y, 200);

    // Divided by 2.5, this is the WTM point (200000, 500000), which lies at longitude 127 and
    // latitude 38.
    const auto origin = MapCoordConverter::fromQLimToWGS84({500000, 1250000});
    EXPECT_NEAR(origin.longitude, 127, 1e-9);
    EXPECT_NEAR(origin.latitude, 38, 1e-9);
    EXPECT_NEAR(MapCoordConverter::fromWGS84ToZarvo({180, 0}).x, 20037508.342789244, 1e-6);
}

TEST_F(Registration, WarningsGoToTheLatestRegisteredLogger) {
    const auto first = std::make_shared<RecordingLogger>();
    const auto second = std::make_shared<RecordingLogger>();
    Logger::registerType(first);
    Logger::logWarn("one");
    // Registering replaces the earlier logger and does not add to it, so "two" must be missing
    // from the first one.
    Logger::registerType(second);
    Logger::logWarn("two");
    EXPECT_EQ(first->warnings, std::vector<std::string>{"one"});
    EXPECT_EQ(second->warnings, std::vector<std::string>{"two"});
}

TEST_F(Registration, TheBridgeLoggerWritesTextNotAFormat) {
    bridge::ZVLogger::load();
    const test::LogCapture log;
    // There are no arguments for %s and %d, so using the text as a format would read values that
    // were never passed. It must come out unchanged behind the prefix.
    Logger::logWarn("100%s sure %d");
    EXPECT_EQ(log.count("[W][API] 100%s sure %d"), 1);
}

}  // namespace
}  // namespace zarvo::openapi
