/*
 * Feeds literal responses to the parser and checks the body, the stage and the head that come out.
 * A refused response leaves the parser at the stage of the fault, which is how the tests tell a
 * bad status line from a bad header or chunk. Every case uses a parser of its own, since one
 * parser reads one response.
 */
#include <gtest/gtest.h>

#include "zarvo/base/io/net/HttpResponseParser.h"

namespace zarvo::base::io::net {
namespace {

using Stage = HttpResponseParser::Stage;

// Ends right after the status line, so each case adds its headers and the blank line itself.
const std::string kOk = "HTTP/1.1 200 OK\r\n";
const std::string kChunked = kOk + "Transfer-Encoding: chunked\r\n\r\n";

// Stops at the first refused piece or once the response is complete. The last piece may be
// shorter, as substr cuts it at the end. A pieceSize of 0 would never advance.
bool FeedInPieces(HttpResponseParser& parser, std::string_view bytes, std::size_t pieceSize) {
    for (std::size_t at = 0; at < bytes.size() && parser.stage() != Stage::Complete;
         at += pieceSize) {
        if (!parser.feed(bytes.substr(at, pieceSize))) return false;
    }
    return true;
}

// Takes the header lines without their final line break, which is added here with the blank line.
HttpResponseHead HeadOf(const std::string& headers) {
    HttpResponseParser parser;
    EXPECT_TRUE(parser.feed(kOk + headers + "\r\n\r\n"));
    return parser.head();
}

TEST(HttpResponseParser, FindsTheBodyWhereverTheBytesAreCut) {
    // A chunk's size is hexadecimal, so A announces ten bytes, and what follows a semicolon is
    // skipped. In the last case chunked wins over a Content-Length of 1, which would have cut "hi"
    // short.
    const std::pair<std::string, std::string> cases[] = {
        {kOk + "Content-Length: 7\r\n\r\na\r\n\r\nbc", "a\r\n\r\nbc"},
        {kOk + "content-length:0\r\n\r\n", ""},
        {"HTTP/1.0 200\r\nCONTENT-LENGTH: \t2 \r\n\r\nhi", "hi"},
        {kChunked + "3;name=value\r\na\r\n\r\nA\r\n0123456789\r\n0\r\n\r\n", "a\r\n0123456789"},
        {kChunked + "0\r\n\r\n", ""},
        {kOk + "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0\r\n\r\n", "hi"},
    };
    for (const auto& [response, body] : cases) {
        // Tries every cut, from single bytes to the whole response at once, so each line break
        // gets split somewhere.
        for (std::size_t pieceSize = 1; pieceSize <= response.size(); ++pieceSize) {
            HttpResponseParser parser;
            ASSERT_TRUE(FeedInPieces(parser, response, pieceSize)) << response;
            ASSERT_EQ(parser.stage(), Stage::Complete) << response;
            ASSERT_EQ(parser.body(), body);
        }
    }
}

TEST(HttpResponseParser, OnlyABodyWithoutFramingEndsWithTheStream) {
    // Without a length or chunks, the end of the stream is the end of the body. The chunked case
    // has its whole chunk but not the closing chunk of size 0, so it counts as cut off.
    const std::pair<std::string, bool> cases[] = {
        {kOk + "\r\nbody", true},
        {kOk + "Content-Length: 5\r\n\r\nbody", false},
        {kChunked + "4\r\nbody\r\n", false},
        {kOk + "Server: cut", false},
    };
    for (const auto& [response, complete] : cases) {
        HttpResponseParser parser;
        ASSERT_TRUE(FeedInPieces(parser, response, 1));
        EXPECT_EQ(parser.finish(), complete) << response;
        EXPECT_EQ(parser.body(), parser.stage() == Stage::Headers ? "" : "body");
    }
}

TEST(HttpResponseParser, RefusesMalformedResponsesAtTheStageOfTheFault) {
    // Some numbers are chosen to overflow: 4294967296 is 2^32, one more than 32 bits hold, and
    // hexadecimal 10000000000000001 is 2^64 + 1, which would wrap to 1. In the last case a chunk
    // of two bytes is followed by "ng" instead of a line break.
    const std::pair<std::string, Stage> cases[] = {
        {"HTTP/1.1 304 Not Modified\r\n", Stage::StatusLine},
        {"HTTP/1.1 300 Multiple Choices\r\n", Stage::StatusLine},
        {"HTTP/1.1 302 Found\r\n", Stage::StatusLine},
        {"HTTP/1.1 204 No Content\r\n", Stage::StatusLine},
        {"HTTP/1.1 2000\r\n", Stage::StatusLine},
        {"ICY 200 OK\r\n", Stage::StatusLine},
        {std::string(HttpResponseParser::kMaxHeadSize + 1, 'x'), Stage::StatusLine},
        {kOk + "Content-Length: -1\r\n", Stage::Headers},
        {kOk + "Content-Length: 12abc\r\n", Stage::Headers},
        {kOk + "Content-Length:\r\n", Stage::Headers},
        {kOk + "Content-Length: 4294967296\r\n", Stage::Headers},
        {kOk + "Content-Length: 1\r\nContent-Length: 2\r\n", Stage::Headers},
        {kChunked + "-5\r\n", Stage::Body},
        {kChunked + "zz\r\n", Stage::Body},
        {kChunked + "10000000000000001\r\n", Stage::Body},
        {kChunked + "2\r\nlonger\r\n", Stage::Body},
    };
    for (const auto& [response, stage] : cases) {
        HttpResponseParser parser;
        EXPECT_FALSE(parser.feed(response)) << response.substr(0, 80);
        EXPECT_EQ(parser.stage(), stage) << response.substr(0, 80);
    }
}

TEST(HttpResponseParser, TellsWhetherTheConnectionIsLeftAtAResponseBoundary) {
    // Bytes left over after a complete body, or a closing chunk without its blank line, would be
    // taken for the start of the next response.
    const std::pair<std::string, bool> cases[] = {
        {kOk + "Content-Length: 2\r\n\r\nhi", true},
        {kOk + "Content-Length: 2\r\n\r\nhi there", false},
        {kChunked + "0\r\n\r\n", true},
        {kChunked + "0\r\n", false},
    };
    for (const auto& [response, clean] : cases) {
        HttpResponseParser parser;
        ASSERT_TRUE(parser.feed(response));
        EXPECT_EQ(parser.endedCleanly(), clean) << response;
    }
}

TEST(HttpResponseParser, ReadsMaxAgeFromItsOwnDirective) {
    // The s-maxage directive comes first and must not be mistaken for max-age. Without the
    // directive the age is 1.
    EXPECT_EQ(HeadOf("Cache-Control: s-maxage=5, max-age=600, public").maxAge, 600);
    EXPECT_EQ(HeadOf("Cache-Control:max-age=7").maxAge, 7);
    EXPECT_EQ(HeadOf("Cache-Control: no-transform").maxAge, 1);
}

TEST(HttpResponseParser, ReadsDatesAsUtcAndBadOnesAsAbsent) {
    // Read as local time, the result would shift with the time zone of the machine.
    EXPECT_EQ(HeadOf("Last-Modified: Sun, 06 Nov 1994 08:49:37 GMT").lastModified, 784111777);
    EXPECT_EQ(HeadOf("Last-Modified: yesterday").lastModified, std::nullopt);
    EXPECT_EQ(HeadOf("Last-Modified: Sun, 06 Nov 1994").lastModified, std::nullopt);
}

}  // namespace
}  // namespace zarvo::base::io::net
