// The clients over real sockets.
#include <cstdio>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <unistd.h>
#include <zlib.h>

#include "sample/server/Certificates.h"
#include "sample/server/LoopbackServer.h"
#include "tests/base/io/net/ScriptedServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShapedLink.h"
#include "tests/support/WaitUntil.h"
#include "zarvo/base/compression/Zip.h"
#include "zarvo/base/io/net/AsyncDownloader.h"
#include "zarvo/base/io/net/NetworkLoop.h"

namespace zarvo::base::io::net {
namespace {

using sample::Identity;
using sample::LoopbackServer;
using sample::Protocol;
using test::ScriptedServer;
using Ending = ScriptedServer::Ending;

// Ends after the status line, so a test adds the headers and the empty line itself; with just one
// more line break it is a response without headers.
const std::string kOk = "HTTP/1.1 200 OK\r\n";

// Writes the size of a chunk: 255 gives "ff". The count that snprintf returns leaves out the
// closing null, and 20 characters hold the 16 digits of a 64-bit number.
std::string ToHex(std::size_t number) {
    char digits[20];
    return {digits, static_cast<std::size_t>(std::snprintf(digits, sizeof digits, "%zx", number))};
}

/// With a gzip header rather than a zlib one.
std::string Gzip(const std::string& text) {
    z_stream stream{};
    // zlib reads 15 as the largest window, and 16 on top of it as a request for the gzip wrapper.
    constexpr int kGzipWindowBits = 15 + 16;
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                 Z_DEFAULT_STRATEGY);
    // Asked for after deflateInit2(), the bound allows for the gzip wrapper, so one call with
    // Z_FINISH completes the stream. The string is then cut to what was written.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// Running numbers make a lost, doubled or swapped piece visible; a count of 3 gives "0 1 2 ".
std::string CountingText(int count) {
    std::string text;
    for (int number = 0; number < count; ++number) {
        text += std::to_string(number) + ' ';
    }
    return text;
}

// start() sends a request and hands back a future, and fetch() waits for it. The callback may come
// on another thread, so a test reads the outcome through the future.
class Downloading : public testing::Test {
protected:
    struct Outcome {
        std::string body;
        DownloaderInfo info;
    };

    Downloading() { sample::TrustSampleCertificates(); }
    // Lets go of the downloader while the loop and the log are still alive.
    ~Downloading() override { downloader.release(); }

    /// A second callback would throw on the network thread, which logs it.
    std::future<Outcome> start(const std::string& address, std::uint32_t timeout = 60'000) {
        // Shared with the callback, because start() may return before the answer has come, and its
        // locals are gone by then.
        const auto outcome = std::make_shared<std::promise<Outcome>>();
        auto future = outcome->get_future();
        downloader.request({.uri = address,
                            .callback =
                                [outcome](const auto& body, const DownloaderInfo& info) {
                                    outcome->set_value({std::string(body->text()), info});
                                },
                            .timeout = timeout});
        return future;
    }

    Outcome fetch(const std::string& address) { return start(address).get(); }

    // A second set_value() on the promise would throw, and the entry this leaves in the log fails
    // the test here.
    void TearDown() override { EXPECT_FALSE(log.contains("network thread")); }

    test::LogCapture log;
    NetworkLoop loop{2};
    AsyncDownloader downloader{loop, nullptr};
};

TEST_F(Downloading, BodiesArriveIntactOverOneConnectionOfEitherScheme) {
    const std::string text = CountingText(50'000);
    for (const Protocol protocol : {Protocol::Http, Protocol::Https}) {
        LoopbackServer server(protocol);
        server.serve("/plain", {.body = text});
        server.serve("/packed", {.body = text, .gzip = true});
        server.serve("/a b", {.body = "x"});
        server.serve("/empty", {});

        EXPECT_TRUE(fetch(server.url("/plain")).body == text);
        // The count is of bytes as they came over the wire, and for the last request alone: the
        // packed text gives less than half of its length.
        EXPECT_EQ(downloader.getDownloadBodyCount(), text.size());
        EXPECT_TRUE(fetch(server.url("/packed")).body == text);
        EXPECT_LT(downloader.getDownloadBodyCount(), text.size() / 2);

        const std::size_t connections = server.connectionCount();
        EXPECT_EQ(fetch(server.url("/a b")).body, "x");
        EXPECT_EQ(fetch(server.url("/empty")).info, (DownloaderInfo{200, "success"}));
        EXPECT_EQ(downloader.getStatusCode(), 200);
        EXPECT_EQ(server.connectionCount(), connections);
    }
}

TEST_F(Downloading, BodyOverASlowOrPausingLinkArrivesWholeOverOneConnection) {
    using namespace std::chrono_literals;
    const struct {
        const char* name;
        test::LinkShape shape;
    } links[] = {
        {"1 KB every 150 ms", {.pieceSize = 1024, .interval = 150ms}},
        {"1 KB every 400 ms", {.pieceSize = 1024, .interval = 400ms}},
        {"a pause of 1 s", {.pauseAt = 2000, .pauseFor = 1s}},
        {"a pause of 3 s", {.pauseAt = 2000, .pauseFor = 3s}},
        {"8 KB a second", {.bytesPerSecond = 8192}},
    };
    const std::string text = CountingText(1200);
    // Numbers of one to four digits, each with a space, add up to 20 + 270 + 3600 + 1000 = 4890
    // bytes. That is more than the 2000 at which a link pauses and the 3000 at which one is cut.
    ASSERT_GT(text.size(), 4000u);
    for (const auto& [name, shape] : links) {
        LoopbackServer server;
        server.serve("/tile", {.body = text});
        const test::ShapedLink link(server.port(), shape);
        // The request's own deadline, which a body that keeps coming outlasts.
        const Outcome outcome = start("https://" + link.authority() + "/tile", 2000).get();
        EXPECT_EQ(outcome.info, (DownloaderInfo{200, "success"})) << name << outcome.info.message;
        EXPECT_TRUE(outcome.body == text) << name;
        EXPECT_EQ(link.connectionCount(), 1u) << name;
    }
    EXPECT_EQ(log.count("connection time out"), 0);

    // A connection cut in the middle of the body gives no part of it.
    LoopbackServer server;
    server.serve("/tile", {.body = text});
    const test::ShapedLink cut(server.port(), {.cutAfter = 3000});
    const Outcome outcome = fetch("https://" + cut.authority() + "/tile");
    EXPECT_NE(outcome.info.code, DownloaderInfo::kSuccess);
    EXPECT_EQ(outcome.body, "");
}

TEST_F(Downloading, EachSchemeKeepsItsOwnClientAndConnection) {
    LoopbackServer secure(Protocol::Https);
    LoopbackServer plain(Protocol::Http);
    secure.serve("/", {.body = "s"});
    plain.serve("/", {.body = "p"});
    downloader.initialize();
    // The schemes take turns, so a client that was shared between them and reconnected on each
    // change would show as more than one connection.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(fetch(secure.url("/tile")).body, "s");
        ASSERT_EQ(fetch(plain.url("/tile")).body, "p");
    }
    EXPECT_EQ(secure.connectionCount(), 1u);
    EXPECT_EQ(plain.connectionCount(), 1u);
}

TEST_F(Downloading, NewConnectionToTheSameServerResumesTheTlsSession) {
    LoopbackServer server(Protocol::Https);
    server.serve("/", {.body = "x"});
    // A kept connection serves sixty requests; the next one needs a new connection.
    for (int use = 0; use <= 60; ++use) {
        ASSERT_EQ(fetch(server.url("/tile")).body, "x");
    }
    EXPECT_EQ(server.connectionCount(), 2u);
    EXPECT_EQ(server.resumedSessionCount(), 1u);
}

TEST_F(Downloading, EveryFramingArrivesWholeOrByteByByte) {
    const std::string text = CountingText(40);
    // The packed bodies are sent without a Content-Encoding header, so the client has to recognise
    // zlib and gzip data by the bytes themselves.
    const std::string deflated(
        compression::Zip::Compress(container::ByteArray::CopyOf(text).get(), 6)->text());
    const auto withLength = [](const std::string& body) {
        return kOk + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    // The 110 bytes of plain text go out as two chunks of 55, hexadecimal 37. The second size
    // carries an extension, ";x=y", which must not end up in the number or the body.
    const auto chunked = [](const std::string& body) {
        const std::size_t half = body.size() / 2;
        return kOk + "Transfer-Encoding: chunked\r\n\r\n" + ToHex(half) + "\r\n" +
               body.substr(0, half) + "\r\n" + ToHex(body.size() - half) + ";x=y\r\n" +
               body.substr(half) + "\r\n0\r\n\r\n";
    };
    // A server that stays silent keeps the connection open, so the client must find the end by the
    // length or by the last chunk. Where the response has neither, closing is what ends the body.
    const std::pair<std::string, Ending> cases[] = {
        {withLength(text), Ending::StaySilent},       {withLength(deflated), Ending::StaySilent},
        {withLength(Gzip(text)), Ending::StaySilent}, {chunked(text), Ending::StaySilent},
        {chunked(Gzip(text)), Ending::StaySilent},    {kOk + "\r\n" + text, Ending::Close},
    };
    for (const bool byteByByte : {false, true}) {
        for (const auto& [response, ending] : cases) {
            const ScriptedServer server({response, byteByByte, ending});
            EXPECT_EQ(fetch(server.url()).body, text) << byteByByte << response.substr(0, 60);
        }
    }
}

// Each refused certificate names its own fault, on the whole address; only a certificate from an
// unknown authority is worth looking for in the trust store.
TEST_F(Downloading, HandshakeNeedsTlsAndACertificateTrustedForTheHost) {
    // The dates are matched by the first two digits of the year only, so the sample certificates
    // can be renewed without a change here.
    const struct {
        Identity identity;
        const char* host;
        const char* fault;
    } cases[] = {
        {Identity::Untrusted, "localhost",
         "comes from an authority that this system does not trust"},
        {Identity::OtherHost, "localhost", "is for another host than localhost"},
        {Identity::OtherHost, "127.0.0.1", "is for another host than 127.0.0.1"},
        {Identity::Expired, "localhost", "the server's certificate expired on 20"},
        {Identity::NotYetValid, "127.0.0.1", "the server's certificate is not valid before 20"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.fault);
        log.clear();
        LoopbackServer server(Protocol::Https, refused.identity);
        server.serve("/", {.body = "forged"});
        const std::string address =
            "https://" + std::string(refused.host) + ":" + std::to_string(server.port()) + "/p";
        // The query is there to be kept out of the log, while the address before it has to appear.
        const Outcome outcome = fetch(address + "?app_info=SECRET");
        EXPECT_EQ(outcome.info.message, "handle_handshake");
        EXPECT_NE(outcome.info.reason.find(refused.fault), std::string::npos)
            << outcome.info.reason;
        EXPECT_EQ(outcome.info.reason.find("SSL_CERT_FILE") != std::string::npos,
                  refused.identity == Identity::Untrusted)
            << outcome.info.reason;
        EXPECT_EQ(outcome.body, "");
        EXPECT_TRUE(server.requests().empty());

        ASSERT_EQ(log.count(" network error"), 1);
        // The space after the address shows that nothing of the query follows it.
        EXPECT_EQ(log.count("uri:" + address + " "), 1);
        EXPECT_EQ(log.count(refused.fault), 1);
        EXPECT_FALSE(log.contains("SECRET"));
    }

    // The reason names the protocol, so that nobody is sent to look for a certificate.
    LoopbackServer plain(Protocol::Http);
    plain.serve("/", {.body = "plain"});
    const Outcome refused = fetch("https://" + plain.authority() + "/");
    EXPECT_EQ(refused.info.message, "handle_handshake");
    EXPECT_NE(refused.info.reason.find("wrong version number"), std::string::npos)
        << refused.info.reason;

    LoopbackServer server;
    server.serve("/", {.body = "genuine"});
    EXPECT_EQ(fetch("https://127.0.0.1:" + std::to_string(server.port())).body, "genuine");
}

/// A TLS server of the kind that is still about: it speaks 1.0 and 1.1 only, on one connection.
class OldTlsServer {
public:
    OldTlsServer() : _context(sample::MakeServerContext(sample::Identity::Loopback)) {
        SSL_CTX* const context = _context.get();
        // OpenSSL bars TLS 1.0 and 1.1 at its higher security levels, so level 0 is set for the
        // context and again in the cipher list. Otherwise the server could fail for a reason of
        // its own, before the two sides compare versions.
        SSL_CTX_set_security_level(context, 0);
        SSL_CTX_set_min_proto_version(context, TLS1_VERSION);
        SSL_CTX_set_max_proto_version(context, TLS1_1_VERSION);
        SSL_CTX_set_cipher_list(context, "DEFAULT@SECLEVEL=0");

        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // Port 0 asks the system for a free port, and getsockname() writes the chosen one back
        // into address. The order matters: the port is known after bind(), and the listener is
        // open before the URL is handed out.
        if (::bind(_listener, generic, size) != 0 || ::listen(_listener, 1) != 0 ||
            ::getsockname(_listener, generic, &size) != 0) {
            throw std::runtime_error("cannot listen on a loopback port");
        }
        _url = "https://localhost:" + std::to_string(ntohs(address.sin_port)) + "/";
        // Started last, because the thread uses the context and the listener from its first line
        // on. It also holds this, so the object must stay where it is.
        _thread = std::thread([this] {
            const int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) return;
            SSL* const tls = SSL_new(_context.get());
            SSL_set_fd(tls, connection);
            SSL_accept(tls);
            SSL_free(tls);
            ::close(connection);
        });
    }
    // On Linux shutdown() makes a waiting accept() return. The thread is joined before the
    // listener is closed, so it cannot be using a descriptor that is already gone or given out
    // anew.
    ~OldTlsServer() {
        ::shutdown(_listener, SHUT_RDWR);
        _thread.join();
        ::close(_listener);
    }
    OldTlsServer(const OldTlsServer&) = delete;
    OldTlsServer& operator=(const OldTlsServer&) = delete;

    [[nodiscard]] const std::string& url() const { return _url; }

private:
    std::shared_ptr<SSL_CTX> _context;
    int _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string _url;
    std::thread _thread;
};

// TLS 1.0 and 1.1 are refused even where the system's settings still allow them.
TEST_F(Downloading, ServerOfTlsOlderThanOnePointTwoIsRefused) {
    const OldTlsServer server;
    const Outcome outcome = fetch(server.url());
    EXPECT_EQ(outcome.info.message, "handle_handshake");
    EXPECT_NE(outcome.info.reason.find("protocol version"), std::string::npos)
        << outcome.info.reason;
    EXPECT_EQ(outcome.body, "");
}

TEST_F(Downloading, ServerThatBreaksOffGivesNoPartialBody) {
    // Each script stops at some step of the response, and the message names that step. The fourth
    // has no length, so a plain close would be its proper end, and the reset alone shows that
    // "part" is not the whole. In the last, one chunk is complete but the final empty one never
    // comes.
    const std::pair<ScriptedServer::Script, const char*> cases[] = {
        {{.ending = Ending::Reset}, "handle_read_status_line 5"},
        {{.bytes = kOk + "Content-Le"}, "handle_read_headers"},
        {{.bytes = kOk + "Content-Length: 99\r\n\r\nshort"}, "handle_read_body"},
        {{.bytes = kOk + "\r\npart", .ending = Ending::Reset}, "handle_read_body"},
        {{.bytes = kOk + "Transfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n"},
         "handle_read_chunked_content#1"},
    };
    for (const auto& [script, step] : cases) {
        const ScriptedServer server(script);
        const Outcome outcome = fetch(server.url());
        EXPECT_EQ(outcome.info.message, step);
        // What had arrived, such as "short", "part" or "hi", is not passed on.
        EXPECT_EQ(outcome.body, "");
    }
}

TEST_F(Downloading, SilentServerIsLeftOnTimeOutOrCancel) {
    const ScriptedServer server({.ending = Ending::StaySilent});
    EXPECT_EQ(start(server.url(), 50).get().info.code, ECANCELED);

    LoopbackServer stalling;
    std::promise<void> finished;
    // The handler waits on this future, so the request stays unanswered until the test lets it go.
    // It is a shared future so that the handler can be copied.
    stalling.route("/", [done = finished.get_future().share()](const sample::Request&) {
        done.wait();
        return sample::Response{};
    });
    auto outcome = start(stalling.url("/"));
    // Makes sure that cancel() meets a request already under way at the server, not one still to
    // be sent.
    EXPECT_TRUE(test::waitUntil([&] { return !stalling.requests().empty(); }));
    downloader.cancel();
    EXPECT_EQ(outcome.get().info.code, ECANCELED);
    // Lets the handler return, so its thread is not held up when the server is destroyed.
    finished.set_value();
}

TEST_F(Downloading, StoppedServerFailsTheNextRequest) {
    LoopbackServer server;
    server.serve("/", {.body = "up"});
    EXPECT_EQ(fetch(server.url("/")).body, "up");
    // The client keeps its connection; stopping closes it and waits for its thread.
    EXPECT_EQ(server.openConnectionCount(), 1U);
    // The client's kept connection is dead after this and nothing listens on the port, so the next
    // request must end in an error instead of waiting.
    server.stop();
    EXPECT_EQ(server.openConnectionCount(), 0U);
    const Outcome outcome = fetch(server.url("/"));
    EXPECT_NE(outcome.info.code, 200);
    EXPECT_EQ(outcome.body, "");
}

TEST_F(Downloading, FileAddressIsAnsweredAtOnceWithoutAClient) {
    for (const char* address : {"/etc/hostname", "files://etc/hostname", ""}) {
        auto outcome = start(address);
        // Waiting for zero seconds succeeds only if the callback ran before start() returned. An
        // empty address counts as a file as well.
        ASSERT_EQ(outcome.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        EXPECT_EQ(outcome.get().info, (DownloaderInfo{0, "null client"}));
    }
}

}  // namespace
}  // namespace zarvo::base::io::net
