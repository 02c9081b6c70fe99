/*
 * Checks how FailedLoadLog counts and words the loads that went wrong. Reports go through static
 * functions into a record shared by the process, so the test reads the count first and asks for
 * what was added since; the log lines are compared in full, because one line per address is part
 * of the contract.
 */
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "zarvo/base/io/Uri.h"
#include "zarvo/base/io/net/DownloaderInfo.h"
#include "zarvo/content/FailedLoadLog.h"

namespace zarvo::content {
namespace {

using base::io::net::DownloaderInfo;

TEST(FailedLoadLog, CountsOnlyLoadsThatGaveNothingAndTellsEachAddressOnce) {
    test::LogCapture log;
    const std::size_t before = FailedLoadLog::ReportedSince(0).count;
    const std::string cut = "https://loads.example/cut.json";
    const std::string failed = "https://loads.example/failed.json";

    // Three equal reports must give one line, and the query is cut off the address, so its value
    // never reaches the log.
    for (int time = 0; time < 3; ++time) {
        FailedLoadLog::ReportPartial(cut + "?app_info=secret", "it breaks off at byte 9",
                                     "2 labels in 1 category");
    }
    EXPECT_EQ(FailedLoadLog::ReportedSince(before).count, 0u) << "part of it is drawn";
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[W][XfwCore] loaded only part of " + cut +
                                                     ": it breaks off at byte 9; kept 2 labels "
                                                     "in 1 category"}));

    // Only the log lines are cleared. The addresses already told are remembered, yet cut gets a
    // new line below because a partial load and a failed one are kept apart.
    log.clear();
    FailedLoadLog::Report(failed, "it breaks off at byte 1");
    FailedLoadLog::Report(failed, "it breaks off at byte 1");
    // The same address that gave nothing later is a failure of its own.
    FailedLoadLog::Report(cut, "nothing came");
    // Three reports were made, but the repeated one does not count, which leaves two. The first is
    // the earliest address after the given count.
    const auto reports = FailedLoadLog::ReportedSince(before);
    EXPECT_EQ(reports.count, 2u);
    EXPECT_EQ(reports.first, failed);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[E][XfwCore] cannot load " + failed + ": it breaks off at byte 1",
                               "[E][XfwCore] cannot load " + cut + ": nothing came"}));
    EXPECT_FALSE(log.contains("secret"));
}

TEST(FailedLoadLog, DescribesWhyADownloadEndedWithoutABody) {
    // The error code picks the wording. ECANCELED is told as the time limit running out, ETIMEDOUT
    // and EMSGSIZE pass on their own message, and 0 means that the server did answer, with the
    // status in the message. Another code is printed as a number, such as 111 for ECONNREFUSED on
    // Linux. The step name is kept in each case.
    const struct {
        DownloaderInfo info;
        std::string described;
    } cases[] = {
        {{ECANCELED, "handle_read_status_line 5", false, "Operation canceled"},
         "no whole answer within 12000 ms (handle_read_status_line 5)"},
        {{ETIMEDOUT, "handle_read_body", false,
          "the body stalled after 40 of 80 bytes in each of 5 attempts"},
         "the body stalled after 40 of 80 bytes in each of 5 attempts (handle_read_body)"},
        {{EMSGSIZE, "handle_read_headers", false,
          "the body is past the limit of 4194304 bytes: 5000000 bytes announced"},
         "the body is past the limit of 4194304 bytes: 5000000 bytes announced "
         "(handle_read_headers)"},
        {{0, "handle_read_status_line 2", false, "status 404"},
         "the server answered with status 404 (handle_read_status_line 2)"},
        {{ECONNREFUSED, "handle_connect", false, "Connection refused"},
         "error 111 (Connection refused) in handle_connect"},
    };
    // The 12000 is the time limit in milliseconds and shows up only in the text for ECANCELED.
    for (const auto& [info, described] : cases) {
        EXPECT_EQ(FailedLoadLog::DescribeDownloadFailure(info, 12000), described) << info.message;
    }
}

}  // namespace
}  // namespace zarvo::content
