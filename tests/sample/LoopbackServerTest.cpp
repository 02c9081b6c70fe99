/*
 * Runs a LoopbackServer inside the test and talks to it with httplib clients over real
 * connections. The tests register answers with serve, turn on misbehaviour with setFaults, and
 * check what the client receives along with two counts: connectionCount adds up over the server's
 * life, while openConnectionCount falls as connections end. The server learns of a client's
 * hang-up with a delay, so those checks go through waitUntil.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include "sample/server/LoopbackServer.h"
#include "tests/support/WaitUntil.h"

namespace zarvo::sample {
namespace {

/// Each open connection holds its stream in the server until it closes, however it ends.
TEST(LoopbackServer, LetsGoOfEachConnectionAsItCloses) {
    constexpr std::size_t kClients = 3;
    LoopbackServer server;
    server.serve("/", {.body = "up"});
    server.serve("/dropped", {.body = "never sent"});

    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (std::size_t i = 0; i < kClients; ++i) {
        clients.push_back(std::make_unique<httplib::Client>(server.url()));
        // Keeps the connection open after the answer, so three clients hold three open
        // connections.
        clients.back()->set_keep_alive(true);
        const auto response = clients.back()->Get("/");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->body, "up");
    }
    EXPECT_EQ(server.connectionCount(), kClients);
    EXPECT_EQ(server.openConnectionCount(), kClients);

    // The client hangs up.
    clients[0].reset();
    EXPECT_TRUE(test::waitUntil([&] { return server.openConnectionCount() == kClients - 1; }));

    // The client asks the server to close after its answer.
    const auto last = clients[1]->Get("/", {{"Connection", "close"}});
    ASSERT_TRUE(last);
    EXPECT_EQ(last->body, "up");
    EXPECT_TRUE(test::waitUntil([&] { return server.openConnectionCount() == kClients - 2; }));

    // The server drops the connection instead of answering.
    server.setFaults({.dropShare = 1});
    // The path has an answer registered, so the failure comes from the dropped connection and not
    // from an unknown path.
    EXPECT_FALSE(clients[2]->Get("/dropped"));
    EXPECT_TRUE(test::waitUntil([&] { return server.openConnectionCount() == 0; }));
    // Without this reset the new clients below would be dropped as well.
    server.setFaults({});

    // Stopping closes the connections that are still open.
    for (auto& client : clients) {
        client = std::make_unique<httplib::Client>(server.url());
        client->set_keep_alive(true);
        ASSERT_TRUE(client->Get("/"));
    }
    EXPECT_EQ(server.openConnectionCount(), kClients);
    server.stop();
    // Read without waiting: the connections have to be closed by the time stop returns.
    EXPECT_EQ(server.openConnectionCount(), 0U);
    // The total never falls, so it is 3 from the first round and 3 from the second, 6 in all.
    EXPECT_EQ(server.connectionCount(), 2 * kClients);
}

/// The bytes of a stream that inflates from `raw`, or -1 if it is broken.
long long InflatedLength(const std::string& raw) {
    z_stream stream{};
    // Adding 32 to the window bits lets zlib detect by itself whether the header is gzip or zlib.
    inflateInit2(&stream, MAX_WBITS + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    stream.avail_in = static_cast<uInt>(raw.size());
    // Each pass overwrites this one mebibyte, since just the length matters; a gigabyte of output
    // never has to fit in memory.
    std::string window(1 << 20, '\0');
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(window.data());
        stream.avail_out = static_cast<uInt>(window.size());
        // Returns Z_OK while it makes progress. A stream that is cut short ends in Z_BUF_ERROR
        // once the input is used up, so the loop stops there too and the result is -1.
        status = inflate(&stream, Z_NO_FLUSH);
    }
    const long long length = static_cast<long long>(stream.total_out);
    inflateEnd(&stream);
    return status == Z_STREAM_END ? length : -1;
}

TEST(LoopbackServer, HostileAnswersAreWhatTheyClaimAndEndWithTheirClient) {
    LoopbackServer server;
    server.serve("/", {.body = "sound"});
    // Makes one request under the given fault and collects the body until `enough` bytes are in.
    // The client lives for this call alone, so its connection ends on return.
    const auto answer = [&](Hostility hostility, std::size_t enough) {
        server.setFaults({.hostileShare = 1, .hostility = hostility});
        httplib::Client client(server.url());
        std::string received;
        auto response = client.Get("/", [&](const char* data, std::size_t length) {
            received.append(data, length);
            // Returning false makes httplib abort the transfer, which is how an answer without an
            // end is left. The last piece can take the body beyond `enough`.
            return received.size() < enough;
        });
        return std::pair(std::move(response), std::move(received));
    };

    constexpr std::size_t kEnough = 4 << 20;
    const auto [huge, hugeBody] = answer(Hostility::HugeBody, kEnough);
    // The transfer was broken off on purpose, so the amount received is checked and not the
    // response.
    EXPECT_GE(hugeBody.size(), kEnough);
    const auto [endless, endlessBody] = answer(Hostility::EndlessChunks, kEnough);
    EXPECT_GE(endlessBody.size(), kEnough);

    const auto [bomb, bombBody] = answer(Hostility::GzipBomb, kEnough);
    ASSERT_TRUE(bomb);
    // The body stays below the 4 MiB limit, so it arrives whole and still packed; unpacked it
    // comes to 1 << 30 bytes.
    EXPECT_LT(bombBody.size(), 2u << 20);
    EXPECT_EQ(InflatedLength(bombBody), 1LL << 30);

    const auto [choices, choicesBody] = answer(Hostility::MultipleChoices, kEnough);
    ASSERT_TRUE(choices);
    EXPECT_EQ(choices->status, 300);
    EXPECT_EQ(choicesBody, "sound");
    EXPECT_TRUE(test::waitUntil([&] { return server.openConnectionCount() == 0; }));
}

TEST(LoopbackServer, ListensWhereItsEndpointSaysOrRefusesToStartSayingWhy) {
    // Has to stay alive through the loop, since it occupies the port that the first refusal is
    // about.
    LoopbackServer first;
    const struct {
        Endpoint endpoint;
        std::string why;
    } refusals[] = {
        {{.port = first.port()},
         "port " + std::to_string(first.port()) + ": Address already in use"},
        {{.host = "nosuch.invalid"},
         "cannot listen on nosuch.invalid port 0: the address nosuch.invalid does not resolve ("},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.why);
        // Matches a part of the message, because the resolver's own words after the bracket differ
        // between systems.
        EXPECT_THAT([&] { LoopbackServer(Protocol::Http, Identity::Loopback, refusal.endpoint); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(refusal.why)));
    }

    LoopbackServer named(Protocol::Https, Identity::Loopback, {.host = "127.0.0.1"});
    named.serve("/", {.body = "named"});
    // No port was asked for, so the server picks a free one, and the address is built from what
    // port() reports.
    EXPECT_EQ(named.url("/a"), "https://127.0.0.1:" + std::to_string(named.port()) + "/a");
    httplib::Client client(named.url());
    const auto response = client.Get("/");
    ASSERT_TRUE(response) << httplib::to_string(response.error());
    EXPECT_EQ(response->body, "named");
}

TEST(LoopbackServer, ListensOnItsPortAgainAtOnceAfterItStopped) {
    auto first = std::make_unique<LoopbackServer>(Protocol::Http);
    first->serve("/", {.body = "first"});
    // Read before the server goes, as the second one has to ask for the same port.
    const int port = first->port();
    // The server closes the kept connection first, so its side of it waits out its time.
    httplib::Client client(first->url());
    ASSERT_TRUE(client.Get("/"));
    // `client` still holds its connection here, so it is the server that closes first.
    first.reset();

    LoopbackServer again(Protocol::Http, Identity::Loopback, {.port = port});
    again.serve("/", {.body = "again"});
    httplib::Client next(again.url());
    const auto response = next.Get("/");
    ASSERT_TRUE(response) << httplib::to_string(response.error());
    // The different body proves that the new server answered, not a remnant of the first.
    EXPECT_EQ(response->body, "again");
}

}  // namespace
}  // namespace zarvo::sample
