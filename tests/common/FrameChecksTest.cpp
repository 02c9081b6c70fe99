/*
 * Drives FrameChecks through made-up frames and looks at the test failures it reports. The fixture
 * brackets each frame with frameBegins() and frameEnded() while a fake reporter diverts failures
 * into an array, so a check that fires does not fail the test around it. The tests then assert on
 * the number and wording of the collected failures. That array lives as long as the fixture, so
 * failures add up over several calls of run() in one test.
 */
#include <thread>

#include <GLES2/gl2.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "tests/support/FrameChecks.h"
#include "tests/support/GLSurface.h"
#include "zarvo/common/Log.h"

namespace zarvo::test {
namespace {

/// The failures that the checks of some frames give, instead of failing this test.
class Frames : public testing::Test {
protected:
    /// Runs `frames` frames, calling `during(frame)` inside each.
    template <typename During>
    void run(int frames, During during) {
        // Interception ends with this scope, so the assertions that follow run() reach the real
        // reporter again.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        for (int frame = 0; frame < frames; ++frame) {
            checks.frameBegins();
            during(frame);
            checks.frameEnded();
        }
    }

    [[nodiscard]] std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (int index = 0; index < failures.size(); ++index) {
            texts.emplace_back(failures.GetTestPartResult(index).message());
        }
        return texts;
    }

    GLSurface surface{4, 4};
    FrameChecks checks;
    testing::TestPartResultArray failures;
};

TEST_F(Frames, ALineInMoreThanThreeFramesInARowFailsTheTestOnce) {
    run(10, [](int) { common::log2Warn("T", "still wrong"); });
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(messages().front(),
                testing::EndsWith("frames 1 to 4 each logged \"[W][T] still wrong\""));
}

TEST_F(Frames, ThreeFramesInARowOrLinesThatChangeOrComeFromElsewhereAreNoFlood) {
    run(12, [](int frame) {
        // Frames 3, 7 and 11 stay silent, so no run of this line is longer than three.
        if (frame % 4 != 3) common::log2Warn("T", "three in a row");
        common::log2Info("T", "frame %d", frame);
        std::thread([] { common::log2Warn("T", "from a worker"); }).join();
    });
    for (int frame = 0; frame < 6; ++frame) {
        common::log2Warn("T", "between frames");
        run(1, [](int) {});
    }
    EXPECT_EQ(failures.size(), 0) << testing::PrintToString(messages());
}

TEST_F(Frames, ARepeatTheTestAllowsPasses) {
    checks.allowRepeatedLine("expected");
    run(8, [](int) { common::log2Error("T", "as expected"); });
    EXPECT_EQ(failures.size(), 0);
}

TEST_F(Frames, AGLErrorFailsTheTestUnlessAllowed) {
    run(3, [](int frame) {
        // Passes 0 and 2 raise the error, but only the first is reported, as frame 1 because
        // reports count from 1.
        if (frame != 1) glEnable(GL_FALSE);
    });
    ASSERT_EQ(failures.size(), 1) << testing::PrintToString(messages());
    EXPECT_THAT(messages().front(), testing::EndsWith("frame 1 raised GL error 0x500"));

    checks.allowGLError(GL_INVALID_ENUM);
    run(2, [](int) { glEnable(GL_FALSE); });
    EXPECT_EQ(failures.size(), 1);
}

}  // namespace
}  // namespace zarvo::test
