/*
 * Checks the sentences that explain why a view configuration could not be downloaded.
 * DescribeFetchFailure turns the code, step and reason of a DownloaderInfo into a cause and names
 * the setting where the address can be changed. DescribeStandIn gives the same kind of cause when
 * a cached copy takes the place of the download.
 */
#include <cerrno>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "zarvo/app/config/FetchFailure.h"
#include "zarvo/base/io/net/DownloaderInfo.h"

namespace zarvo::app::config {
namespace {

using base::io::net::DownloaderInfo;
using testing::AllOf;
using testing::HasSubstr;

// The steps and codes are those the HTTP client ends a failed download with.
TEST(FetchFailure, NamesTheCauseAndWhereToLook) {
    struct Case {
        DownloaderInfo info;
        // The start of the text expected right after the address. What follows it is left open.
        std::string cause;
    };
    // The step alone does not decide the cause: failures at handle_handshake differ by code and
    // reason, and ECANCELED means that time ran out at whichever of the two steps listed here it
    // occurs. A step without wording of its own, such as _endContent, is named as it stands.
    const std::vector<Case> kCases{
        {{.code = ENOENT, .message = "handle_resolve", .reason = "Host not found"},
         "its host name is unknown (Host not found)"},
        {{.code = ECONNREFUSED, .message = "handle_connect", .reason = "Connection refused"},
         "nothing listens at its port"},
        {{.code = ENETUNREACH, .message = "handle_connect"}, "the server cannot be reached"},
        {{.code = 167772294,
          .message = "handle_handshake",
          .reason = "the server's certificate expired on 2024-01-31 12:00 UTC"},
         "the secure connection was refused (the server's certificate expired on 2024-01-31 12:00 "
         "UTC). Check the address"},
        {{.code = 167772427,
          .message = "handle_handshake",
          .reason = "wrong version number (SSL routines)"},
         "the server does not speak TLS, as a plain HTTP server on an https address does (wrong "
         "version number (SSL routines)). Check the address"},
        {{.code = 167773198,
          .message = "handle_handshake",
          .reason = "tlsv1 alert protocol version (SSL routines)"},
         "the server speaks only a TLS version older than 1.2, which is refused (tlsv1 alert "
         "protocol version (SSL routines)). Check the address"},
        {{.code = 0, .message = "handle_read_status_line 2", .reason = "status 401"},
         "the server answered with status 401, not 200; 401 means"},
        {{.code = ECANCELED, .message = "handle_handshake"}, "no answer came in time"},
        {{.code = ECANCELED, .message = "handle_read_status_line"}, "no answer came in time"},
        {{.code = 0, .message = "_endContent"}, "the download failed at _endContent"},
    };
    for (const Case& failure : kCases) {
        // The last argument is false for the service address, so the text points to
        // ZARVO_SERVICE_ADDRESS.
        EXPECT_THAT(DescribeFetchFailure(failure.info, "https://s.test/v1/zarvomap/map",
                                         "zarvomap/map", false),
                    AllOf(HasSubstr("from https://s.test/v1/zarvomap/map: " + failure.cause),
                          HasSubstr("ZARVO_SERVICE_ADDRESS")))
            << failure.info.message;
    }
    // Takes the server's address without the path, as the configuration is named separately at the
    // start of the sentence.
    EXPECT_THAT(DescribeStandIn({.code = ECONNREFUSED, .message = "handle_connect"},
                                "https://s.test:8443", "zarvomap/map"),
                testing::StartsWith("the view configuration zarvomap/map is the copy cached "
                                    "earlier from https://s.test:8443, which cannot give it now: "
                                    "nothing listens at its port"));
    // The same failure with the last argument true points to the development setting instead.
    EXPECT_THAT(DescribeFetchFailure({.code = ECONNREFUSED, .message = "handle_connect"},
                                     "https://x/zarvomap/map", "zarvomap/map", true),
                HasSubstr("ZARVO_DEVELOPMENT_ADDRESS"));
}

}  // namespace
}  // namespace zarvo::app::config
