#pragma once

#include <gtest/gtest.h>

#include "tests/support/MapViewTest.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/TestHost.h"

namespace zarvo::test {

/// Drives the public interface over an empty map, whose one colour is `background()`.
///
///     TEST_F(Margins, ShiftTheCentre) {
///         map().setMargins({.left = 100});
///         settle();
///         EXPECT_NEAR(pointOf(place).x, 178, 0.5);
///     }
class HostTest : public testing::Test, protected ConfigServer, protected TestHost {
protected:
    explicit HostTest(const HostOptions& options = {})
        : TestHost({appInfo().serviceBaseUrl, appInfo().fontBaseUrl}, options) {}

    /// Ask for it while the top left corner is still bare.
    image::Color background() {
        map();
        return settle().at(0, 0);
    }
};

}  // namespace zarvo::test
