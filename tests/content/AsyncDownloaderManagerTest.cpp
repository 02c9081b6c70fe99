/*
 * Runs AsyncDownloaderManager against loopback HTTP servers and a disk cache in a temporary
 * folder, and checks the order, cap, cancellation and caching of its loads. A test calls start()
 * first, queues loads, and then lets completes() pump the manager and the invoker in turns, so
 * completions run on the test thread. The callbacks append to bodies and infos, which the tests
 * read back without a lock. Since nothing is pumped before completes(), a test can queue or cancel
 * several loads before any of them has ended.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "sample/server/LoopbackServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"
#include "zarvo/base/cache/DiskCache.h"
#include "zarvo/base/invoke/InvokableWorker.h"
#include "zarvo/content/AsyncDownloaderManager.h"
#include "zarvo/content/LoadingOption.h"

namespace zarvo::content {
namespace {

using base::cache::DiskCache;
using base::cache::DiskCacheType;
using base::command::CommandStatus;
using base::container::ByteArray;
using base::invoke::Priority;
using base::io::net::DownloaderInfo;
using testing::ElementsAre;

// Members are destroyed in reverse order, so the manager goes before the invoker and the server it
// works with, and the fixture lets go of the disk cache before the temporary folder is removed.
class DownloaderManager : public testing::Test {
protected:
    // The tests rely on a route also answering the paths below it: a request for /low reaches this
    // handler and gets the body "/low", which tells the loads apart in bodies.
    DownloaderManager() {
        server.route("/", [](const sample::Request& request) {
            return sample::Response{.body = request.path};
        });
    }

    // Has to run before download() or completes(), as manager is null until then. The second count
    // is that of the network threads, and zero is a case with its own test.
    void start(std::uint32_t downloaderCount, std::uint32_t threadCount = 2) {
        manager = std::make_unique<AsyncDownloaderManager>(diskCache, downloaderCount, threadCount);
        manager->setInvoker(*invoker);
        manager->start();
    }

    std::shared_ptr<base::command::ICommand> download(const LoadingOption& option) {
        // The option is copied to the heap, so callers may pass a temporary.
        return manager->download(std::make_shared<LoadingOption>(option),
                                 [this](const auto& bytes, const DownloaderInfo& info) {
                                     // Network threads start downloads, but never complete one.
                                     EXPECT_EQ(std::this_thread::get_id(), testThread);
                                     // Loads that were cancelled or failed arrive here too, a
                                     // cancelled one with an empty text. Both lists grow by one
                                     // for each completion, so an index found in bodies is valid
                                     // for infos.
                                     bodies.emplace_back(bytes->text());
                                     infos.push_back(info);
                                 });
    }

    // The load's address is also its cache key: entries stored under server.url(path) are the ones
    // such a load finds.
    LoadingOption cached(const char* path) const {
        return {.uri = server.url(path), .diskCacheType = DiskCacheType::Normal};
    }

    // The count is the total since the test began, not the number of new completions. After
    // completes(2), a call of completes(6) waits for four more.
    bool completes(std::size_t count) {
        return test::waitUntil([&] {
            manager->excute();
            invoker->excute();
            return bodies.size() >= count;
        });
    }

    test::LogCapture log;
    test::TempFolder folder;
    sample::LoopbackServer server{sample::Protocol::Http};
    std::shared_ptr<DiskCache> diskCache =
        std::make_shared<DiskCache>(folder.path(), "", base::cache::DiskCacheSpec::Small);
    std::unique_ptr<base::invoke::IInvokable> invoker =
        std::make_unique<base::invoke::InvokableWorker>(/*drainOnRelease=*/true);
    std::unique_ptr<AsyncDownloaderManager> manager;
    std::vector<std::string> bodies;
    std::vector<DownloaderInfo> infos;
    // Taken while the fixture is constructed, which googletest does on the thread that runs the
    // test body.
    const std::thread::id testThread = std::this_thread::get_id();
};

// One downloader makes the loads run one by one, so the order of the bodies is the order of the
// starts. The low load is queued first and the high one last, yet the high one must come first.
TEST_F(DownloaderManager, StartsByPriorityThenByArrival) {
    start(1);
    download({.uri = server.url("/low"), .priority = Priority::Low});
    // This load and the next keep the default priority, which ranks between Low and High, so only
    // their arrival decides between them.
    download({.uri = server.url("/first")});
    download({.uri = server.url("/second")});
    download({.uri = server.url("/high"), .priority = Priority::High});
    ASSERT_TRUE(completes(4));
    EXPECT_THAT(bodies, ElementsAre("/high", "/first", "/second", "/low"));
}

// Four urgent loads compete for three downloaders. If they could take all three, /labels and
// /buildings would have to wait for answers that are held back until both have come, and
// completes(2) could not succeed in time.
TEST_F(DownloaderManager, KeepsOneDownloaderForLessUrgentRequestsWhileUrgentOnesHang) {
    // The urgent answers wait until the less urgent ones have come.
    const auto released = std::make_shared<std::atomic<bool>>(false);
    server.route("/urgent", [released](const sample::Request& request) {
        // The wait is bounded at 1000 rounds of 5 ms, about five seconds, so a failed assertion
        // before the release cannot block the server's threads for good. The flag is shared
        // because the handler belongs to the fixture's server, which outlives the test body.
        for (int wait = 0; !*released && wait < 1000; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return sample::Response{.body = request.path};
    });
    start(3);
    for (const char* path : {"/urgent/1", "/urgent/2", "/urgent/3", "/urgent/4"}) {
        download({.uri = server.url(path), .priority = Priority::High});
    }
    download({.uri = server.url("/labels"), .priority = Priority::Normal});
    download({.uri = server.url("/buildings"), .priority = Priority::Low});

    // One downloader is free for both, so they run in turn, and Normal goes before Low.
    ASSERT_TRUE(completes(2));
    EXPECT_THAT(bodies, ElementsAre("/labels", "/buildings"));
    *released = true;
    ASSERT_TRUE(completes(6));
    // The first two bodies were checked above. The urgent loads overlap, so their order is left
    // open.
    EXPECT_THAT(std::vector(bodies.begin() + 2, bodies.end()),
                testing::UnorderedElementsAre("/urgent/1", "/urgent/2", "/urgent/3", "/urgent/4"));
}

// Ten loads go to each of two servers under a cap of three, so the cap has to hold for the sum and
// not for each server.
TEST_F(DownloaderManager, CapsDownloadsOverAllServersAndKeepsTheirPortsApart) {
    // Counted where the requests arrive, since the network threads start the waiting downloads.
    // The servers' threads may still be leaving the handler when the test ends.
    struct Count {
        std::atomic<int> now = 0;
        std::atomic<int> most = 0;
    };
    const auto inFlight = std::make_shared<Count>();
    const auto answer = [inFlight](std::string body) {
        return [inFlight, body](const sample::Request&) {
            // The increment returns this handler's own new count, so two handlers entering
            // together cannot both read the same value.
            const int now = ++inFlight->now;
            int most = inFlight->most;
            // Raises the peak without losing a higher one. A failed exchange reloads most: with
            // now at 3 and most read as 1, another handler may store 2 first; the exchange then
            // fails, most becomes 2, and the next round stores 3.
            while (now > most && !inFlight->most.compare_exchange_weak(most, now)) {
            }
            // Holds the request open so that others overlap with it. With instant answers the peak
            // might stay below the cap.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --inFlight->now;
            return sample::Response{.body = body};
        };
    };
    sample::LoopbackServer other(sample::Protocol::Http);
    server.route("/own", answer("/own"));
    // Both servers are asked for the same path and differ only in port. A load sent to the wrong
    // port would shift the two counts of ten below.
    other.route("/", answer("other"));
    start(3);

    for (int i = 0; i < 10; ++i) {
        download({.uri = server.url("/own")});
        download({.uri = other.url("/own")});
    }
    ASSERT_TRUE(completes(20));
    // Equality checks both sides: the cap is not exceeded, and it is fully used.
    EXPECT_EQ(inFlight->most, 3);
    EXPECT_EQ(std::ranges::count(bodies, "other"), 10);
    EXPECT_EQ(std::ranges::count(bodies, "/own"), 10);
}

// The token is cancelled before the first pump, so the load is still at its cache lookup. It has
// to call back all the same, or completes(1) would never be satisfied.
TEST_F(DownloaderManager, TokenCancelledDuringTheDiskCheckStaysCancelled) {
    start(1);
    const auto token = download(cached("/tile"));
    token->cancel();
    ASSERT_TRUE(completes(1));
    EXPECT_THAT(infos, ElementsAre(DownloaderInfo{0, "canceled _doExcuteCommand"}));
    EXPECT_TRUE(token->isCancelled());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(DownloaderManager, TokenCancelledWhileWaitingForADownloaderEndsOnceUnrequested) {
    start(1);
    download({.uri = server.url("/first")});
    download({.uri = server.url("/cancelled")})->cancel();
    download({.uri = server.url("/last")});
    ASSERT_TRUE(completes(3));
    // The cancelled load may end before the one ahead of it does, or when its turn comes.
    EXPECT_THAT(bodies, testing::UnorderedElementsAre("/first", "", "/last"));
    // Cancelling the load between them must not change the order of the two that remain.
    EXPECT_LT(std::ranges::find(bodies, "/first"), std::ranges::find(bodies, "/last"));
    const auto cancelled = std::ranges::find(bodies, "") - bodies.begin();
    // Guards the index: if no body were empty, cancelled would equal the size of bodies and point
    // past the end of infos.
    ASSERT_LT(cancelled, std::ssize(infos));
    EXPECT_EQ(infos[cancelled], (DownloaderInfo{0, "canceled _doExcuteCommand"}));
    EXPECT_THAT(
        server.requests(),
        testing::Not(testing::Contains(testing::Field(&sample::Request::path, "/cancelled"))));
}

TEST_F(DownloaderManager, OnlyAFreshAndSoundCopySparesTheNetwork) {
    // The entries are dated 1000 units back. With a maxage of 5000, /fresh has about 4000 left;
    // with 1000, /expired has just used up its age, and reaching the limit already counts as
    // expired.
    const std::int64_t then = base::toolkit::Timer::GetCurrentTimeT() - 1000;
    const auto store = [&](const char* path, std::int64_t maxage, const std::string& body) {
        const std::string key = server.url(path);
        diskCache->addCache(key,
                            {.atime = then, .maxage = maxage, .data = ByteArray::CopyOf(body)});
        diskCache->confirmCache(key, true);
    };
    store("/fresh", 5000, "copy");
    store("/expired", 1000, "copy");
    // This entry is as young as /fresh, so only its content can send the load to the network.
    store("/corrupt", 5000, "\x1F\x8B" + std::string(40, 'x'));
    diskCache->flush();

    start(1);
    const auto fromDisk = download(cached("/fresh"));
    download(cached("/expired"));
    download(cached("/corrupt"));
    ASSERT_TRUE(completes(3));
    // A body that equals its path came from the server, while "copy" came from the cache.
    EXPECT_THAT(bodies, ElementsAre("copy", "/expired", "/corrupt"));
    EXPECT_EQ(infos[0], (DownloaderInfo{2, "disk cache", true}));
    EXPECT_EQ(fromDisk->getStatus(), CommandStatus::Ready);
}

TEST_F(DownloaderManager, ConfirmingFromWithinTheCompletionDecidesWhatIsStored) {
    start(2);
    for (const bool keep : {true, false}) {
        const auto option = std::make_shared<LoadingOption>(cached(keep ? "/kept" : "/dropped"));
        // The option and keep are captured by value because the loop variables are gone when the
        // callback runs. Passing the same option object back is what ties the confirmation to its
        // load.
        manager->download(option, [=, this](const auto& bytes, const DownloaderInfo&) {
            manager->confirmDiskCache(option, keep);
            bodies.emplace_back(bytes->text());
        });
    }
    ASSERT_TRUE(completes(2));
    // Flushed first, so that the lookups below see the outcome of both confirmations.
    diskCache->flush();
    EXPECT_TRUE(diskCache->getCache(server.url("/kept")).data);
    EXPECT_FALSE(diskCache->getCache(server.url("/dropped")).data);
}

// With no thread to serve them, loads must end with an error instead of waiting. There is one
// downloader for two loads, so the failed first one also has to make way for the second.
TEST_F(DownloaderManager, WithoutNetworkThreadsEveryDownloadStillEnds) {
    start(1, 0);
    download({.uri = server.url("/a")});
    download({.uri = server.url("/b")});
    ASSERT_TRUE(completes(2));
    EXPECT_THAT(infos, testing::Each(DownloaderInfo{0, "exception _doDownload"}));
}

}  // namespace
}  // namespace zarvo::content
