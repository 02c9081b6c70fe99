// The client's decisions, over a channel whose every event and timer the test triggers itself.
#include <deque>
#include <map>
#include <utility>

#include <gmock/gmock.h>

#include "tests/support/ClientTimeOuts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/TempFolder.h"
#include "zarvo/base/cache/DiskCache.h"
#include "zarvo/base/compression/Zip.h"
#include "zarvo/base/io/net/HttpClient.h"

namespace zarvo::base::io::net {
namespace {

using namespace std::chrono_literals;
using container::ByteArray;
using testing::ElementsAre;
using Timer = IChannel::Timer;

// Stops before the blank line, so each user adds its remaining headers and the empty line that
// ends the head.
const std::string kKeptHead = "HTTP/1.1 200 OK\r\nConnection: keep-alive\r\n";
const std::string kHello = kKeptHead + "Content-Length: 5\r\n\r\nhello";
const std::string kDate = "Last-Modified: Thu, 01 Jan 1970 00:16:40 GMT\r\n";
// The same moment as kDate: 16 minutes 40 seconds after the epoch is 16 * 60 + 40 = 1000. Change
// both together, since tests compare one with the other.
constexpr std::int64_t kDateSeconds = 1000;
// Starts like gzip but cannot be inflated. Its 2 + 38 = 40 bytes are announced literally as
// "Content-Length: 40" further down.
const std::string kBrokenGzip = "\x1F\x8B" + std::string(38, 'x');
const std::error_code kReset = std::make_error_code(std::errc::connection_reset);

/// Connects and writes without fail, unless told that the name does not resolve yet, or that an
/// operation throws.
class FakeChannel final : public IChannel {
public:
    // Only queues the task. Nothing the client posts runs until the test drains the queue, which
    // lets a test act between a request and its start.
    void post(Task task) override { _tasks.push_back(std::move(task)); }
    // Setting a timer that is already set replaces its delay and task, so the map holds at most
    // one entry for each timer.
    void startTimer(Timer timer, std::chrono::milliseconds delay, Task task) override {
        timers[timer] = {delay, std::move(task)};
    }
    void stopTimer(Timer timer) override { timers.erase(timer); }
    void resolve(const std::string&, const std::string&, Handler handler) override {
        _mayThrow("resolve");
        // When resolves is false the handler is dropped, so the lookup stays open and only a timer
        // or a cancel can end the request.
        if (resolves) _succeed(std::move(handler));
    }
    void connect(Handler handler) override {
        _mayThrow("connect");
        ++connections;
        _succeed(std::move(handler));
    }
    void handshake(Handler handler) override {
        _mayThrow("handshake");
        _succeed(std::move(handler));
    }
    const std::string& certificateFault() const override { return _certificateFault; }
    void write(std::string, Handler handler) override {
        _mayThrow("write");
        _succeed(std::move(handler));
    }
    void read(ReadHandler handler) override { _reader = std::move(handler); }
    std::uint64_t receivedByteCount() const override { return received; }
    bool awaitsRestOfRecord() const override { return inRecord; }
    // Drops the waiting reader without calling it, so closing reports no error to the client.
    void close() override { _reader = nullptr; }

    void run() {
        // The pop follows the call so that the running task stays alive in the queue. Tasks it
        // posts go to the back, which leaves the reference to the front valid, and they run in
        // this same loop.
        for (; !_tasks.empty(); _tasks.pop_front()) {
            _tasks.front()();
        }
    }
    // Draining first lets the client get as far as its read. The count grows before the reader is
    // called, as it would on a real socket, and the slot is emptied before the call so that the
    // reader can register the next read from inside. Clearing it afterwards would lose that read.
    void receive(std::string_view bytes, std::error_code error = {}) {
        run();
        received += bytes.size();
        std::exchange(_reader, nullptr)(error, bytes);
        run();
    }
    /// Gives the delay that the timer was set to.
    std::chrono::milliseconds expire(Timer timer) {
        run();
        // Copies the entry and erases it before the call, because the task may set the same timer
        // again. A timer that is not set makes at() throw, which fails the test.
        const auto [delay, task] = timers.at(timer);
        timers.erase(timer);
        task();
        run();
        return delay;
    }

    std::map<Timer, std::pair<std::chrono::milliseconds, Task>> timers;
    bool resolves = true;
    int connections = 0;
    /// Bytes that came, those of TLS records not yet whole included.
    std::uint64_t received = 0;
    bool inRecord = false;
    /// The operation that throws, and what.
    std::string throwingOperation;
    std::function<void()> throwing;

private:
    void _mayThrow(const std::string& operation) const {
        // An empty throwingOperation matches no operation, so clearing it turns the throwing off.
        if (operation == throwingOperation) throwing();
    }

    // Posts the handler instead of calling it, so a step never finishes inside the call that
    // started it. This is also why an exception from an operation surfaces in the handler of the
    // step before.
    void _succeed(Handler handler) { post(std::bind_front(std::move(handler), std::error_code{})); }

    std::deque<Task> _tasks;
    std::string _certificateFault;
    ReadHandler _reader;
};

class HttpClientSteps : public testing::Test {
protected:
    struct Outcome {
        std::string body;
        DownloaderInfo info;
    };

    ~HttpClientSteps() override {
        // The callback appends to outcomes through this, and outcomes is declared last and so is
        // destroyed first. Releasing the client and draining the queue here leaves no callback to
        // run after that.
        client->release();
        channel->run();
    }

    void request(cache::DiskCacheItem cached = {},
                 const char* address = "http://maps.test/tile?app_info=SECRET",
                 std::uint32_t maxBodyLength = RequestParam::kDefaultMaxBodyLength) {
        client->request({.uri = address,
                         .callback =
                             [this](const auto& body, const DownloaderInfo& info) {
                                 outcomes.push_back({std::string(body->text()), info});
                             },
                         .diskCacheType = cache::DiskCacheType::Normal,
                         .cacheItem = std::move(cached),
                         .maxBodyLength = maxBodyLength});
    }

    // Drains the queue, then checks that the request ended exactly once and left no timer behind.
    // Taking the outcomes away lets the next request in the same test start from none.
    Outcome onlyOutcome() {
        channel->run();
        EXPECT_EQ(outcomes.size(), 1u);
        EXPECT_TRUE(channel->timers.empty());
        return std::exchange(outcomes, {}).at(0);
    }

    // Looks up the key that the default address is stored under. Null data in the result means
    // that nothing was stored.
    cache::DiskCacheItem confirmedItem() {
        diskCache->confirmCache("http://maps.test/tile?", true);
        diskCache->flush();
        return diskCache->getCache("http://maps.test/tile?");
    }

    test::LogCapture log;
    test::TempFolder folder;
    // Declared after the folder and so destroyed before it, which lets the cache go while its
    // directory is still there.
    std::shared_ptr<cache::DiskCache> diskCache =
        std::make_shared<cache::DiskCache>(folder.path(), "", cache::DiskCacheSpec::Small);
    std::shared_ptr<FakeChannel> channel = std::make_shared<FakeChannel>();
    // Starting from 6 makes this client number 7, the number expected in the log line below.
    HttpClientBase::ClientCounter clients{6};
    std::shared_ptr<IDownloader> client = [this] {
        auto made = std::make_shared<HttpClientBase>(channel, diskCache, clients);
        made->initialize();
        return made;
    }();
    std::vector<Outcome> outcomes;
};

TEST_F(HttpClientSteps, SilentServerGetsFiveAttemptsThenOneFailure) {
    request();
    std::vector<std::chrono::milliseconds> waits;
    // Each expiry drains the queue, so the next attempt has already set its own timer when the
    // loop comes round. The waits add up to 500 + 500 + 3 * 3000 = 10000 ms.
    while (outcomes.empty()) {
        waits.push_back(channel->expire(Timer::Connection));
    }
    EXPECT_THAT(waits, ElementsAre(500ms, 500ms, 3000ms, 3000ms, 3000ms));
    EXPECT_EQ(onlyOutcome().info, (DownloaderInfo{ECANCELED, "handle_read_status_line 5"}));
    // A failed request gives 404 when there was no stored copy to deliver, and 2 when there was
    // one.
    EXPECT_EQ(client->getStatusCode(), 404);
    EXPECT_EQ(log.count("connection time out"), 5);
    // The tests that allow for attempts given up on a busy machine count them by path.
    EXPECT_EQ(test::connectionTimeOuts(log, "/tile"), 5);
    // A path that is merely the beginning of the requested one must not be counted.
    EXPECT_EQ(test::connectionTimeOuts(log, "/til"), 0);
}

TEST_F(HttpClientSteps, TimeOutAndCancelEndARequestThatIsStillResolving) {
    channel->resolves = false;
    request();
    // While the name is still being resolved, the connection's time running out does not end the
    // request. Only the request's own time does, or a cancel once the request has started.
    channel->expire(Timer::Connection);
    EXPECT_TRUE(outcomes.empty());
    channel->expire(Timer::Request);
    EXPECT_EQ(onlyOutcome().info, (DownloaderInfo{ECANCELED, "handle_resolve"}));

    request();
    channel->run();
    client->cancel();
    EXPECT_EQ(onlyOutcome().info, (DownloaderInfo{ECANCELED, "handle_resolve"}));
}

TEST_F(HttpClientSteps, CancelBeforeTheStartConnectsNowhereAndSparesTheNextRequest) {
    request();
    // The start is still queued here, so the request ends with -1 and the step "request", unlike a
    // cancel after run(), which names the step under way.
    client->cancel();
    EXPECT_EQ(onlyOutcome().info, (DownloaderInfo{-1, "request"}));
    EXPECT_EQ(channel->connections, 0);

    request();
    channel->receive(kHello);
    EXPECT_EQ(onlyOutcome().body, "hello");

    // Nothing is pending now, and this cancel must not be remembered and applied to the request
    // that follows.
    client->cancel();
    request();
    channel->receive(kHello);
    EXPECT_EQ(onlyOutcome().body, "hello");
}

TEST_F(HttpClientSteps, ReleasedClientDoesNotCallBack) {
    request();
    channel->run();
    client->release();
    channel->run();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(channel->timers.empty());
}

TEST_F(HttpClientSteps, StatusOfTheLastRequestLastsUntilTheNextAttemptStarts) {
    request();
    channel->receive("", kReset);
    onlyOutcome();
    EXPECT_EQ(client->getStatusCode(), 404);

    request();
    // The new request is only queued, so the old 404 still shows. Draining the queue starts the
    // attempt, which sets the status to 0, and success leaves it there.
    EXPECT_EQ(client->getStatusCode(), 404);
    channel->run();
    EXPECT_EQ(client->getStatusCode(), 0);
    channel->receive(kHello);
    EXPECT_EQ(onlyOutcome().body, "hello");
    EXPECT_EQ(client->getStatusCode(), 0);
}

TEST_F(HttpClientSteps, ExceptionEndsTheRequestNamingTheStepThatWasFinishing) {
    const std::function<void()> runtimeError = [] { throw std::runtime_error("no socket"); };
    const std::function<void()> other = [] { throw 7; };
    // Every operation is started by the handler of the step before it, so that handler is the one
    // named: connect throws inside handle_resolve, handshake inside handle_connect and write
    // inside handle_handshake. Only the connect cases tell a std::exception, whose text is added,
    // from anything else.
    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"resolve", runtimeError, "handle_resolve in request"},
        {"connect", runtimeError, "handle_resolve(std exception): no socket"},
        {"connect", other, "handle_resolve(exception): unknown"},
        {"handshake", runtimeError, "handle_connect"},
        {"handshake", other, "handle_connect"},
        {"write", runtimeError, "handle_handshake"},
    };
    for (const auto& [operation, throwing, step] : cases) {
        channel->throwingOperation = operation;
        channel->throwing = throwing;
        // With a copy at hand the failure still delivers "old", marked as coming from the disk
        // cache, with code 0 and status 2.
        request({.ctime = kDateSeconds, .data = ByteArray::CopyOf("old")});
        const Outcome outcome = onlyOutcome();
        EXPECT_EQ(outcome.info.message, step) << operation;
        EXPECT_EQ(outcome.info, (DownloaderInfo{0, step, true})) << operation;
        EXPECT_EQ(outcome.body, "old");
        EXPECT_EQ(client->getStatusCode(), 2);
    }
    EXPECT_FALSE(log.contains("network error")) << "an exception carries no error to log";

    channel->throwingOperation.clear();
    request();
    channel->receive(kHello);
    EXPECT_EQ(onlyOutcome().body, "hello");

    // What the callback throws is its owner's business, and does not end the request twice.
    client->request({.uri = "http://maps.test/", .callback = [](const auto&, const auto&) {
                         throw std::runtime_error("owner");
                     }});
    EXPECT_THROW(channel->receive(kHello), std::runtime_error);
    // A second call of the callback would throw out of this run and fail the test.
    channel->run();
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(HttpClientSteps, LogsTheErrorsThatSayWhatWentWrongWithTheClientsNumber) {
    // Cancelling, a closed descriptor and a number without a meaning still reach the caller as
    // codes, but write no log line.
    const std::pair<std::error_code, bool> cases[] = {
        {std::make_error_code(std::errc::connection_refused), true},
        {kReset, true},
        {std::error_code(ECANCELED, std::system_category()), false},
        {std::error_code(EBADF, std::system_category()), false},
        {std::error_code(99'999, std::system_category()), false},
    };
    for (const auto& [error, logged] : cases) {
        log.clear();
        request();
        channel->receive("", error);
        EXPECT_EQ(onlyOutcome().info.code, error.value());
        EXPECT_EQ(log.count("network error"), logged ? 1 : 0) << error.message();
    }

    log.clear();
    request();
    channel->receive("", kReset);
    onlyOutcome();
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    // Compared to the last space. The address appears without its query, and the 5 belongs to the
    // step's name: it is there after this single reset as well.
    EXPECT_EQ(lines[0], "[E][XfwCore] 7 network error \n\turi:http://maps.test/tile \n\t "
                        "function:handle_read_status_line "
                        "5 \n\t error:" +
                            kReset.message());
}

TEST_F(HttpClientSteps, AnswerThatKeepsComingIsNeverCutOff) {
    request();
    // The first bytes of a TLS record that holds the status line begin the answer, which from
    // then on has the stall budget instead of the connection's time and the request's.
    channel->run();
    // Whole records, such as session tickets, are no answer, but they are a sign of life.
    channel->received += 500;
    EXPECT_EQ(channel->expire(Timer::Connection), 500ms);
    EXPECT_EQ(channel->timers.at(Timer::Connection).first, 500ms);
    EXPECT_TRUE(channel->timers.contains(Timer::Request));
    channel->received += 700;
    // Bytes that came and a record still incomplete together count as the start of the answer. The
    // connection and request timers go, and ReadInterval takes over with 10 s.
    channel->inRecord = true;
    EXPECT_EQ(channel->expire(Timer::Connection), 500ms);
    EXPECT_FALSE(channel->timers.contains(Timer::Connection));
    EXPECT_FALSE(channel->timers.contains(Timer::Request));
    channel->received += 300;
    EXPECT_EQ(channel->expire(Timer::ReadInterval), 10s);

    channel->inRecord = false;
    channel->receive(kKeptHead + "Content-Length: 30\r\n\r\n");
    EXPECT_FALSE(channel->timers.contains(Timer::Connection));
    EXPECT_FALSE(channel->timers.contains(Timer::Request)) << "a body has no deadline";
    // 29 pieces here and one after the loop make the 30 bytes announced. Every round adds to the
    // received count, so none of the 29 expiries counts as a stall, though together they stand for
    // 290 s.
    for (int piece = 0; piece < 29; ++piece) {
        channel->receive("b");
        // Part of the next TLS record came, which the reading hears of only once it is whole.
        channel->received += 1000;
        EXPECT_EQ(channel->expire(Timer::ReadInterval), 10s);
    }
    channel->receive("b");
    EXPECT_EQ(onlyOutcome().body, std::string(30, 'b'));
    EXPECT_EQ(channel->connections, 1);
    EXPECT_EQ(log.count("connection time out"), 0);

    // A short body that stalls is not worth asking for again.
    request();
    channel->receive(kKeptHead + "Content-Length: 29\r\n\r\n");
    channel->expire(Timer::ReadInterval);
    EXPECT_EQ(onlyOutcome().info.message, "handle_read_body");
    // The kept connection served this request too, so a count still at 1 shows both that it was
    // reused and that the stall led to no new attempt.
    EXPECT_EQ(channel->connections, 1);
}

TEST_F(HttpClientSteps, StalledBodyGetsTheAttemptsOfASilentServerThenOneQuietFailure) {
    const std::string stalled = kKeptHead + "Content-Length: 100\r\n\r\n" + std::string(40, 's');
    request();
    std::vector<std::chrono::milliseconds> waits;
    // Every attempt gets the same 40 of 100 bytes and then silence. The cap of 10 rounds keeps the
    // loop from running forever if the client never gave up.
    while (outcomes.empty() && waits.size() < 10) {
        channel->receive(stalled);
        waits.push_back(channel->expire(Timer::ReadInterval));
        // Each attempt after a stall has the request's time to get an answer again.
        if (outcomes.empty()) {
            EXPECT_TRUE(channel->timers.contains(Timer::Request));
        }
    }
    EXPECT_THAT(waits, ElementsAre(10s, 10s, 10s, 10s, 10s));
    EXPECT_EQ(channel->connections, 5);
    const Outcome outcome = onlyOutcome();
    // A stalled body is reported as ETIMEDOUT, while a server that never answers gives ECANCELED.
    // The 40 in the reason counts bytes of the body only, not of the head.
    EXPECT_EQ(outcome.info.code, ETIMEDOUT);
    EXPECT_EQ(outcome.info.message, "handle_read_body");
    EXPECT_EQ(outcome.info.reason, "the body stalled after 40 of 100 bytes in each of 5 attempts");
    // The loader tells the address once, however often it is asked for.
    EXPECT_EQ(log.count("network error"), 0);
}

TEST_F(HttpClientSteps, DroppedKeptConnectionIsReplacedOnce) {
    request();
    channel->receive(kHello);
    onlyOutcome();

    request();
    // The second request went out on the kept connection. A reset before any answer there is not
    // reported but leads to a new connection, the second. The next reset hits that fresh one and
    // ends the request.
    channel->receive("", kReset);
    EXPECT_EQ(channel->connections, 2);
    channel->receive("", kReset);
    EXPECT_EQ(onlyOutcome().info, (DownloaderInfo{ECONNRESET, "handle_read_status_line 5"}));
    EXPECT_TRUE(log.contains("uri:http://maps.test/tile "));
    EXPECT_FALSE(log.contains("SECRET"));
}

TEST_F(HttpClientSteps, ConnectionIsKeptOnlyWithinItsLimits) {
    test::SteppedClock clock;
    // Performs one whole request and gives the number of connections opened so far, so an
    // unchanged number means that the connection was reused.
    const auto connectionsAfter = [&](const std::string& response,
                                      const char* address = "http://maps.test/") {
        request({}, address);
        channel->receive(response);
        EXPECT_EQ(onlyOutcome().body, "hello");
        return channel->connections;
    };

    // One connection serves 60 requests. The 61st, just below, opens the second although the
    // server would keep the first.
    for (int use = 1; use <= 60; ++use) {
        ASSERT_EQ(connectionsAfter(kHello), 1);
    }
    EXPECT_EQ(connectionsAfter(kHello), 2);
    // An idle time of 4999 ms still allows reuse, while the 5000 ms further down do not and lead
    // to connection 3.
    clock.advance(4999ms);
    EXPECT_EQ(connectionsAfter("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"), 2);
    EXPECT_EQ(connectionsAfter(kHello), 2) << "the last Connection header still holds";
    clock.advance(5000ms);
    // The bytes after the declared five leave connection 3 unfit for another response, so the next
    // request opens the fourth. The last one goes to another port and needs a fifth.
    EXPECT_EQ(connectionsAfter(kHello + " and more than was declared"), 3);
    EXPECT_EQ(connectionsAfter(kHello), 4);
    EXPECT_EQ(connectionsAfter(kHello, "http://maps.test:81/"), 5);
}

TEST_F(HttpClientSteps, FreshBodyGoesToTheDiskCacheWithItsTimes) {
    request({.requestTime = 5000});
    channel->receive(kKeptHead + kDate +
                     "Cache-Control: max-age=60\r\nContent-Length: 2\r\n\r\nhi");
    EXPECT_EQ(onlyOutcome().info, (DownloaderInfo{200, "success"}));

    const auto item = confirmedItem();
    ASSERT_TRUE(item.data);
    EXPECT_EQ(item.data->text(), "hi");
    // The copy's ctime comes from Last-Modified, its atime from the request's own time and its
    // maxage from Cache-Control.
    EXPECT_EQ(std::tie(item.ctime, item.atime, item.maxage), std::tuple(kDateSeconds, 5000, 60));
}

TEST_F(HttpClientSteps, UnchangedDateRenewsTheCopyWithoutReadingTheBody) {
    diskCache->addCache("http://maps.test/tile?",
                        {.ctime = kDateSeconds, .data = ByteArray::CopyOf("old")});
    auto stale = confirmedItem();
    stale.requestTime = 7000;

    request(stale);
    // Three bytes are announced but none sent. The request ends all the same, because the date
    // equals the copy's ctime of 1000 and the body is not waited for.
    channel->receive(kKeptHead + kDate + "Content-Length: 3\r\n\r\n");
    const Outcome outcome = onlyOutcome();
    EXPECT_EQ(outcome.body, "old");
    // The code is ECANCELED although the request delivered a body, since the rest of the answer
    // was given up. Callers have to look at the body and the disk cache flag too.
    EXPECT_EQ(outcome.info, (DownloaderInfo{ECANCELED, "update disk cache access time", true}));
    EXPECT_EQ(confirmedItem().atime, 7000);
}

TEST_F(HttpClientSteps, CopyThatIsUndatedOrCorruptIsNeverCurrent) {
    // Neither the copy nor the answer has a usable date, and two missing dates must not count as
    // equal. In the second half the dates do match, but the copy cannot be inflated, so the new
    // body is read.
    request({.ctime = -1, .data = ByteArray::CopyOf("old")});
    channel->receive(kKeptHead + "Last-Modified: soon\r\nContent-Length: 3\r\n\r\nnew");
    EXPECT_EQ(onlyOutcome().body, "new");

    request({.ctime = kDateSeconds, .data = ByteArray::CopyOf(kBrokenGzip)});
    channel->receive(kKeptHead + kDate + "Content-Length: 3\r\n\r\nnew");
    EXPECT_EQ(onlyOutcome().body, "new");
}

TEST_F(HttpClientSteps, BadResponseDeliversTheStaleCopyAndStoresNothing) {
    // The step shows how far each answer got. The first three are refused by their status alone,
    // redirects included, and the last is complete with its 40 bytes but fails when it is
    // inflated.
    const std::pair<std::string, const char*> cases[] = {
        {"HTTP/1.1 404 Not Found\r\n\r\n", "handle_read_status_line 2"},
        {"HTTP/1.1 300 Multiple Choices\r\nContent-Length: 2\r\n\r\nhi",
         "handle_read_status_line 2"},
        {"HTTP/1.1 301 Moved\r\nLocation: /elsewhere\r\n\r\n", "handle_read_status_line 2"},
        {kKeptHead + "Content-Length: -4\r\n\r\n", "handle_read_headers"},
        {kKeptHead + "Transfer-Encoding: chunked\r\n\r\n-1\r\n", "handle_read_chunked_content#3"},
        {kKeptHead + "Content-Length: 40\r\n\r\n" + kBrokenGzip, "_endContent"},
    };
    for (const auto& [response, step] : cases) {
        request({.ctime = kDateSeconds, .data = ByteArray::CopyOf("old")});
        channel->receive(response);
        const Outcome outcome = onlyOutcome();
        EXPECT_EQ(outcome.body, "old");
        EXPECT_EQ(outcome.info.message, step);
        EXPECT_TRUE(outcome.info.fromDiskCache);
        EXPECT_EQ(client->getStatusCode(), 2);
        // The old copy was only handed to the request and never added to the disk cache, so data
        // found here would come from the bad response.
        EXPECT_FALSE(confirmedItem().data);
    }
}

TEST_F(HttpClientSteps, BodyPastItsLimitFailsAtOnceAndStoresNothing) {
    constexpr std::uint32_t kLimit = 256;
    ByteArray zeros(100'000);
    zeros.setLength(100'000);
    zeros.clearBuffer();
    const auto bomb = compression::Zip::Compress(&zeros, 9);
    const std::string gzipped(bomb->text());
    ASSERT_TRUE(compression::Zip::CheckHeader(bomb.get()));
    // The compressed form has to fit the limit itself. Otherwise the last case would fail on its
    // announced length and never reach the inflating.
    ASSERT_LE(gzipped.size(), kLimit);
    const std::string fits(kLimit, 'f');

    // Each case goes over the limit by another way: 257 bytes announced, a 257th byte in a body
    // without a length, a chunk of hexadecimal 100, which is 256, followed by the size line of one
    // more, and a small body that inflates to 100000 bytes.
    const std::pair<std::string, const char*> cases[] = {
        {kKeptHead + "Content-Length: 257\r\n\r\n", "handle_read_headers"},
        {"HTTP/1.1 200 OK\r\n\r\n" + fits + "!", "handle_read_body"},
        {kKeptHead + "Transfer-Encoding: chunked\r\n\r\n100\r\n" + fits + "\r\n1\r\n",
         "handle_read_chunked_content#3"},
        {kKeptHead + "Content-Length: " + std::to_string(gzipped.size()) + "\r\n\r\n" + gzipped,
         "_endContent"},
    };
    for (const auto& [response, step] : cases) {
        request({}, "http://maps.test/tile?", kLimit);
        channel->receive(response);
        const Outcome outcome = onlyOutcome();
        EXPECT_EQ(outcome.body, "");
        EXPECT_EQ(outcome.info.message, step);
        EXPECT_EQ(client->getStatusCode(), 404);
        EXPECT_FALSE(confirmedItem().data);
    }
    EXPECT_EQ(log.count("the body is past the limit of 256 bytes: 257 bytes announced"), 1);
    // Once for the body without a length and once for the chunked one.
    EXPECT_EQ(log.count("the body is past the limit of 256 bytes: more came"), 2);
    EXPECT_EQ(log.count("the body of " + std::to_string(gzipped.size()) +
                        " bytes inflates past the limit of 256 bytes"),
              1);

    // The limit is inclusive: exactly 256 bytes are delivered.
    request({}, "http://maps.test/tile?", kLimit);
    channel->receive(kKeptHead + "Content-Length: 256\r\n\r\n" + fits);
    EXPECT_EQ(onlyOutcome().body, fits);
}

}  // namespace
}  // namespace zarvo::base::io::net
