/*
 * Checks the log functions by looking at where their lines end up: in a LogCapture, on the
 * standard streams or in a sink set by the test. Captures nest, and lines go their former way
 * again once a capture's scope ends, which is why some tests open an inner block around one. The
 * stream captures have to be started before the lines they are to hold and are read back after the
 * last of them.
 */
#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::common {
namespace {

using testing::ElementsAre;

TEST(Log, WritesLetterTagAndAtMost1999Characters) {
    const test::LogCapture log;
    log2Info(kApiTag, "view %s", "main");
    log2Warn(kCoreTag, "code [%d]", 21);
    // 2500 characters go in and 1999 come out; the count leaves out the [E][T] prefix, which the
    // expectation adds in front.
    log2Error("T", "%s", std::string(2500, 'x').c_str());
    log2Debug(kCoreTag, "unseen");
    EXPECT_THAT(log.lines(), ElementsAre("[I][API] view main", "[W][XfwCore] code [21]",
                                         "[E][T] " + std::string(1999, 'x')));
}

TEST(Log, WritesARecurringErrorOnceAndAsItStands) {
    const test::LogCapture log;
    // The percent signs show that the message is not used as a format. The third message equals
    // the first and adds no line, although another came between them.
    for (const char* message : {"100%s a", "100%s b", "100%s a"}) {
        logErrorOnce(message);
    }
    EXPECT_THAT(log.lines(), ElementsAre("[E][XfwCore] 100%s a", "[E][XfwCore] 100%s b"));
}

TEST(Log, OverlappingCapturesEachHearEveryLineAndOnlyAnObservingOneLetsThemThrough) {
    testing::internal::CaptureStderr();
    {
        const test::LogCapture watching(test::LogCapture::Mode::observe);
        log2Info("T", "first");
        {
            // While this capture is open, a line goes to both captures but not to standard error,
            // hence no "second" in the text compared at the end.
            const test::LogCapture keeping;
            log2Info("T", "second");
            EXPECT_THAT(keeping.lines(), ElementsAre("[I][T] second"));
        }
        log2Info("T", "third");
        EXPECT_THAT(watching.lines(), ElementsAre("[I][T] first", "[I][T] second", "[I][T] third"));
    }
    log2Info("T", "fourth");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[I][T] first\n[I][T] third\n[I][T] fourth\n");
}

TEST(Log, GoesToStandardErrorUnlessTheDebugConsoleIsOn) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    setUseDebugConsole(true);
    log2Info("T", "console");
    setUseDebugConsole(false);
    log2Info("T", "sink");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[I][T] sink\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[I][T] console\n");
}

// The sink is called one line at a time from every thread; a line it logs itself goes to standard
// error, and it may hand over to another sink, so that each line reaches exactly one of them.
TEST(Log, SinkThatLogsAndReplacesItselfGetsEachLineOnceWhileOtherThreadsLog) {
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::atomic<int> first{0}, second{0};
    int inside = 0;  // guarded by the sink's one call at a time
    const LogSink secondSink = [&](LogSeverity, std::string_view) { ++second; };
    const LogSink previous = setLogSink([&](LogSeverity, std::string_view) {
        ++inside;
        // The post-increment compares the number of earlier calls, so the 201st call does the
        // handing over, and later calls that still arrive here do not repeat it.
        if (first++ == kLines) {
            log2Info("T", "from inside the sink");
            (void)setLogSink(secondSink);
        }
    });
    testing::internal::CaptureStderr();
    {
        // The threads join when this block ends, so all 800 lines are logged before the text is
        // read and the counters are compared.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([] {
                for (int line = 0; line < kLines; ++line)
                    log2Info("T", "line %d", line);
            });
        }
    }
    const std::string written = testing::internal::GetCapturedStderr();
    (void)setLogSink(previous);
    EXPECT_EQ(first + second, kThreads * kLines);
    // Lines that were on their way when it handed over still reach it.
    EXPECT_GT(first, kLines);
    EXPECT_GT(second, 0);
    EXPECT_EQ(inside, first);
    EXPECT_EQ(written, "[I][T] from inside the sink\n");
}

TEST(Log, ATextFromOutsideIsShownWholeOnOneLine) {
    const struct {
        std::string text;
        LogTextForm form;
        std::string shown;
    } cases[]{
        {std::string("ca\0fe\0", 6), {}, "ca\\x00fe\\x00"},
        {"one\ntwo\r\tthree\x1b\x7f", {}, "one\\ntwo\\r\\tthree\\x1b\\x7f"},
        // A C1 control, a byte that starts no character and one cut short, around a Hangul letter.
        {"\xc2\x85\xff\xea\xb0\x80\xea", {}, "\\xc2\\x85\\xff\xea\xb0\x80\\xea"},
        {"say \"hi\" \\ ok", {.quoted = true}, "\"say \\\"hi\\\" \\\\ ok\""},
        {"say \"hi\"", {}, "say \"hi\""},
        {"\xea\xb0\x80\xea\xb0\x80", {.shownBytes = 4}, "\xea\xb0\x80\xea\xb0\x80"},
        {"\xea\xb0\x80\xea\xb0\x80x", {.shownBytes = 4}, "\xea\xb0\x80\xea\xb0\x80..."},
        {"", {.quoted = true}, "\"\""},
    };
    // With shownBytes at 4, the cut falls inside the second three-byte letter, which is still
    // shown whole; dots follow only if something is left out, here the x.
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.shown);
        EXPECT_EQ(LogText(tried.text, tried.form), tried.shown);
    }
}

TEST(Log, LevelStartsAt300) {
    EXPECT_TRUE(LogUtils::IsEnabled(300));
    EXPECT_FALSE(LogUtils::IsEnabled(299));
}

}  // namespace
}  // namespace zarvo::common
