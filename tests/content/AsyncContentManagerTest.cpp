/*
 * Runs an asynchronous content manager end to end against loopback servers, with a scripted reader
 * in place of a real decoder. A load fetches its bytes, hands them to the reader for its content
 * type, perhaps by way of a worker job, and ends in a callback that runs inside excute(), which
 * the tests call as their frame loop. The fixture's load() only starts a request, while
 * outcomeOf() runs frames until the manager has let go of the callback. Replacing the manager
 * keeps the disk cache but starts with an empty memory cache, which is how tests tell the two
 * apart.
 */
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "sample/server/LoopbackServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/TestAssets.h"
#include "tests/support/WaitUntil.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/factory/ContentManagerFactory.h"
#include "zarvo/content/factory/ReaderFactory.h"
#include "zarvo/content/reader/TypeReaderBase.h"
#include "zarvo/content/reader/WrappingTypeReader.h"

namespace zarvo::content {
namespace {

using base::cache::DiskCacheType;
using base::command::ICommand;
using base::container::ByteArray;
using base::invoke::Priority;
using base::object::IObject;
using reader::ReadCompletion;
using testing::ElementsAre;
using testing::SizeIs;
using Bytes = std::shared_ptr<ByteArray>;

constexpr const char* kNullData = "<null data>";

// The object must not be null, and the cast to a reference throws std::bad_cast if a reader
// delivered something other than bytes.
std::string TextOf(const std::shared_ptr<IObject>& object) {
    return std::string(dynamic_cast<const ByteArray&>(*object).text());
}

/// Where the bodies of the test below are freed: the kept ones start with 'k'.
std::atomic<int> keptBodiesFreed = 0;
// A default thread id stands for no thread, so it doubles as "nothing freed yet". Both variables
// are atomic because the freeing may happen on another thread than the one that checks them.
std::atomic<std::thread::id> droppedBodyFreedOn;

// Serves as the deleter of a byte array's storage. It reads the mark in the first byte before
// giving the memory back, and the memory must come from new[] and hold at least one byte.
void FreeNotingWhere(std::uint8_t* bytes) {
    if (bytes[0] == 'k') {
        ++keptBodiesFreed;
    } else {
        droppedBodyFreedOn = std::this_thread::get_id();
    }
    delete[] bytes;
}

/// Reads as the test says; by default it hands the bytes through a processing job.
class ScriptedReader final : public reader::TypeReaderBase {
public:
    ScriptedReader() : TypeReaderBase("scripted") {}

    void read(const Bytes& bytes, const std::shared_ptr<ICommand>&, ReadCompletion done) override {
        // Counted before the script runs, so that a read whose script throws is counted too.
        ++reads;
        script(bytes, std::move(done));
    }
    std::shared_ptr<IObject> getNullData() const override { return _nullData; }

    /// A processing job for the read that `done` ends.
    std::shared_ptr<ICommand> defer(const ReadCompletion& done, IContentManager::Task task,
                                    IContentManager::Task completion) {
        // The read that done belongs to goes along with the job. In the tests where the task or
        // the completion throws, nobody calls done, and the load still ends with null data.
        return getContentManager()->requestProcessing(task, completion, getPriority(),
                                                      done.getRead());
    }
    using TypeReaderBase::_getOption;

    // The job itself does nothing; the answer comes from its completion, which runs in a later
    // step. Hence bytes and done are captured by value, as the references passed in may be gone by
    // then. A body of length zero is answered with the null data.
    std::function<void(const Bytes&, ReadCompletion)> script = [this](const Bytes& bytes,
                                                                      ReadCompletion done) {
        defer(
            done, [] {}, [=, this] { done(bytes->getLength() > 0 ? bytes : _nullData); });
    };
    int reads = 0;

private:
    Bytes _nullData = ByteArray::CopyOf(kNullData);
};

/// Reads through another reader, as the readers that build on an image or a model do.
class WrappedReader final : public reader::WrappingTypeReader {
public:
    explicit WrappedReader(std::shared_ptr<ITypeReader> inner)
        : WrappingTypeReader("wrapped", std::move(inner)) {}

    void read(const Bytes& bytes, const std::shared_ptr<ICommand>& token,
              ReadCompletion done) override {
        // Bytes from the inner reader are passed on as they are. The outer done is handed over as
        // well as the callback, since a failing inner job has to end this read, and does so with
        // this reader's own null data.
        _readInner<ByteArray>(bytes, token, done, [done](const Bytes& read) { done(read); });
    }
    std::shared_ptr<IObject> getNullData() const override { return _nullData; }

private:
    Bytes _nullData = ByteArray::CopyOf("<wrapped null data>");
};

class ContentManager : public testing::Test {
protected:
    ContentManager() {
        // Answers with the path asked for, so a body tells which address it came from: loading
        // "/tile" gives the text "/tile". Tests that need another body, status or age override
        // single paths with serve() or route().
        server.route("/", [](const sample::Request& request) {
            return sample::Response{.body = request.path};
        });
        restart();
    }

    // Releases the old manager before making the new one and registers the same reader again, so
    // read counts and the script carry over. The check for null is for the call from the
    // constructor, when there is no manager yet.
    void restart(std::uint32_t readerWorkers = ContentManagerOption().readerWorkerCount) {
        if (manager) manager->release();
        manager = factory::CreateAsyncContentManager(
            {.networkThreadCount = 2, .readerWorkerCount = readerWorkers});
        manager->initialize();
        manager->addTypeReader(reader);
    }

    // The content type has to match the name that ScriptedReader gives its base class, as the
    // manager finds the reader by it.
    LoadingOption optionFor(const std::string& path) const {
        return {.uri = server.url(path),
                .contentType = "scripted",
                .diskCacheType = DiskCacheType::Normal,
                .useMemoryCache = true};
    }

    std::shared_ptr<ICommand> load(const LoadingOption& option) {
        return manager->load(option, [this](const auto& got) { delivered.push_back(TextOf(got)); });
    }

    bool runUntil(const std::function<bool()>& condition) {
        // The comma operator runs one frame and then gives the value of the condition, so the
        // condition is checked after each frame and at least one frame runs even if it held from
        // the start.
        return test::waitUntil([&] { return manager->excute(), condition(); });
    }

    /// Runs a load to its end, which shows in the manager letting go of its callback, and gives
    /// what the callback got.
    std::vector<std::string> outcomeOf(const LoadingOption& option) {
        // Two owners share the vector: this variable and the copy inside the callback. A use count
        // of 1 therefore means that the callback is destroyed, whether or not it was called, so a
        // load that ends in silence gives an empty vector instead of waiting in vain.
        const auto received = std::make_shared<std::vector<std::string>>();
        // Kept in the fixture so that a script can cancel the very load that it is reading for;
        // the reader is called in a later frame, when the token is already stored.
        token = manager->load(option,
                              [received](const auto& got) { received->push_back(TextOf(got)); });
        EXPECT_TRUE(runUntil([&] { return received.use_count() == 1; }));
        return *received;
    }

    // Members are destroyed in reverse order, so the fixture lets go of the manager before the
    // reader, the server, the assets and the log capture. Keep the manager below them.
    test::LogCapture log;
    test::TestAssets assets;
    sample::LoopbackServer server;
    std::shared_ptr<ScriptedReader> reader = std::make_shared<ScriptedReader>();
    std::shared_ptr<IContentManager> manager;
    std::shared_ptr<ICommand> token;
    std::vector<std::string> delivered;
};

TEST_F(ContentManager, MemoryCacheHitIsDeliveredByTheNextFrameUnlessCancelled) {
    EXPECT_THAT(outcomeOf(optionFor("/tile")), ElementsAre("/tile"));
    EXPECT_EQ(reader->_getOption()->downloaderInfo->code, 200);

    int events = 0;
    const auto listening = manager->subscribe(ContentManagerEvent::Delivered, [&] { ++events; });
    const test::SteppedClock clock;
    // Both loads hit the memory cache, but only the second may be delivered. The two frames
    // further down then show one delivery and one event, so the second frame repeats nothing, and
    // the read count stays at 1.
    load(optionFor("/tile"))->cancel();
    load(optionFor("/tile"));
    EXPECT_TRUE(delivered.empty());
    manager->excute();
    manager->excute();
    EXPECT_THAT(delivered, ElementsAre("/tile"));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(reader->reads, 1);

    // Only the memory cache is emptied, so the next load has to go through the reader again.
    manager->clearMemoryCache();
    outcomeOf(optionFor("/tile"));
    EXPECT_EQ(reader->reads, 2);
}

TEST_F(ContentManager, ServesFreshAndStaleCopiesAfterARestartWithTheServerDown) {
    // An age of 0 makes this copy stale at once. With the server stopped there is no newer one to
    // be had, and the old copy is still expected, unpacked to its 5000 characters.
    server.serve("/stale", {.body = std::string(5000, 's'), .maxAge = 0, .gzip = true});
    outcomeOf(optionFor("/fresh"));
    manager->loadSync(optionFor("/stale"));
    server.stop();
    restart();

    EXPECT_EQ(manager->getDiskCacheCount(), 2);
    EXPECT_THAT(outcomeOf(optionFor("/fresh")), ElementsAre("/fresh"));
    EXPECT_EQ(TextOf(manager->loadSync(optionFor("/stale"))), std::string(5000, 's'));
    EXPECT_TRUE(reader->_getOption()->downloaderInfo->fromDiskCache);
    EXPECT_THAT(outcomeOf(optionFor("/never")), ElementsAre(kNullData));

    reader->script = [](const Bytes& bytes, ReadCompletion done) { done(bytes); };
    EXPECT_EQ(TextOf(manager->loadSyncFromDiskCache(optionFor("/stale"))), std::string(5000, 's'));
    EXPECT_EQ(manager->loadSyncFromDiskCache(optionFor("/never")), reader->getNullData());
}

TEST_F(ContentManager, CachedCopyThatTheReaderRefusesIsFetchedAnewEvenIfNotModified) {
    // With age 0 the copy has to be checked with the server, and with 86400 seconds it counts as
    // fresh for a day. The refused copy must be given up in both cases.
    for (const int maxAge : {0, 86400}) {
        SCOPED_TRACE(maxAge);
        manager->clearDiskCache();
        const std::string path = "/tile" + std::to_string(maxAge);
        LoadingOption option = optionFor(path);
        // Otherwise the later loads could be answered from memory without reaching the reader or
        // the disk copy.
        option.useMemoryCache = false;
        server.serve(path, {.body = "first", .maxAge = maxAge});
        reader->script = [](const Bytes& bytes, ReadCompletion done) { done(bytes); };
        EXPECT_THAT(outcomeOf(option), ElementsAre("first"));
        restart();

        // The same date says that the copy is still current.
        server.serve(path, {.body = "second", .maxAge = maxAge});
        // Refuses only the old body. The next load therefore ends with null data from the disk
        // copy, and the one after that must fetch "second" from the server.
        reader->script = [this](const Bytes& bytes, ReadCompletion done) {
            done(bytes->text() == "first" ? reader->getNullData() : bytes);
        };
        EXPECT_THAT(outcomeOf(option), ElementsAre(kNullData));
        EXPECT_TRUE(reader->_getOption()->downloaderInfo->fromDiskCache);
        EXPECT_THAT(outcomeOf(option), ElementsAre("second"));
        EXPECT_FALSE(reader->_getOption()->downloaderInfo->fromDiskCache);
    }
}

TEST_F(ContentManager, LogsEachAddressThatFailsOnceWithItsCause) {
    server.serve("/missing", {.status = 404});
    server.route("/slow", [](const sample::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return sample::Response{.body = "late"};
    });
    sample::LoopbackServer plain(sample::Protocol::Http);
    sample::LoopbackServer expired(sample::Protocol::Https, sample::Identity::Expired);
    sample::LoopbackServer gone;
    const std::string goneAddress = gone.url("/gone");
    // The address is taken while the server runs, and stopping it leaves a port that refuses
    // connections.
    gone.stop();

    LoadingOption slow = optionFor("/slow");
    // The route sleeps for 400 ms, so this load runs out of time long before the answer comes.
    slow.timeout = 100;
    // Three rounds load the same six addresses. Each load still has to call back exactly once,
    // while the log may mention a failing address only the first time.
    for (int round = 0; round < 3; ++round) {
        for (const LoadingOption& option :
             {optionFor("/missing?x=1&app_info=secret"), slow, optionFor("/fine"),
              LoadingOption{.uri = goneAddress, .contentType = "scripted"},
              LoadingOption{.uri = "https://" + plain.authority() + "/plain",
              .contentType = "scripted"},
              LoadingOption{.uri = expired.url("/expired"), .contentType = "scripted"}}) {
            EXPECT_THAT(outcomeOf(option), testing::SizeIs(1));
        }
    }

    // Both parts have to be in the same line, so other messages that happen to contain the address
    // are not counted.
    const auto linesWith = [&](const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& line : log.lines()) {
            if (line.find("cannot load") != std::string::npos &&
                line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    };
    // Each line gives the whole address, without its credential, and the cause in words.
    EXPECT_THAT(linesWith(server.url("/missing?x=1") + ": the server answered with status 404"),
                SizeIs(1));
    EXPECT_THAT(linesWith(server.url("/slow") + ": no whole answer within 100 ms"), SizeIs(1));
    EXPECT_THAT(linesWith(goneAddress + ": error 111 (Connection refused) in handle_connect"),
                SizeIs(1));
    EXPECT_THAT(linesWith("https://" + plain.authority() +
                          "/plain: wrong version number (SSL routines) (handle_handshake)"),
                SizeIs(1));
    EXPECT_THAT(linesWith(expired.url("/expired") + ": the server's certificate expired on 20"),
                SizeIs(1));
    EXPECT_FALSE(log.contains("in handle_handshake"));
    EXPECT_THAT(linesWith("/fine"), testing::IsEmpty());
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(ContentManager, NamesEachAddressWhoseBodyTheReaderRefusesOnce) {
    // Giving the null data is how a reader says that it cannot use the bytes.
    const auto refuse = [this](const Bytes&, ReadCompletion done) { done(reader->getNullData()); };
    server.serve("/missing", {.status = 404});
    server.serve("/empty", {.body = ""});
    const struct {
        std::string path;
        decltype(reader->script) script;
        bool blocking = false;
        bool logsItsOwnFailure = false;
        int lines = 0;
    } cases[] = {
        {.path = "/refused", .script = refuse, .lines = 1},
        {.path = "/refused", .script = refuse, .blocking = true, .lines = 1},
        {.path = "/blocking", .script = refuse, .blocking = true, .lines = 1},
        {.path = "/cancelled",
         .script =
             [&](const Bytes&, ReadCompletion done) {
                 token->cancel();
                 done(reader->getNullData());
             }},
        {.path = "/read", .script = [](const Bytes& bytes, ReadCompletion done) { done(bytes); }},
        {.path = "/own", .script = refuse, .logsItsOwnFailure = true},
        {.path = "/empty", .script = refuse},
        {.path = "/missing", .script = refuse},
    };
    // The log is shared by all cases and never emptied, so the count for "/refused" is still 1
    // after its second, blocking load: the line is written once per address, not once per load.
    // The last two cases expect no such line, although the reader refuses there too.
    for (const auto& [path, script, blocking, logsItsOwnFailure, lines] : cases) {
        SCOPED_TRACE(path);
        reader->script = script;
        LoadingOption option = optionFor(path);
        option.logsItsOwnFailure = logsItsOwnFailure;
        if (blocking) {
            manager->loadSync(option);
        } else {
            outcomeOf(option);
        }
        EXPECT_EQ(log.count(path + ": the scripted reader"), lines);
    }
    // The body is the path itself, and "/refused" has 8 characters.
    EXPECT_TRUE(log.contains("cannot load " + server.url("/refused") +
                             ": the scripted reader could not use its 8 bytes"));
}

TEST_F(ContentManager, EveryMisbehavingReaderEndsItsLoadOnceAndCachesNothing) {
    const auto fail = [] { throw std::runtime_error("bad tile"); };
    const auto nothing = [] {};
    const struct {
        decltype(reader->script) script;
        std::vector<std::string> outcome;
    } cases[] = {
        {[&](auto, auto done) { done(reader->getNullData()); }, {kNullData}},
        {[&](auto, auto) { fail(); }, {kNullData}},
        {[&](auto bytes, auto done) { reader->defer(done, fail, [=] { done(bytes); }); },
         {kNullData}},
        {[&](auto, auto done) { reader->defer(done, nothing, fail); }, {kNullData}},
        {[&](auto bytes, auto done) { done(reader->getNullData()), done(bytes); }, {kNullData}},
        {[&](auto, auto done) { done(nullptr); }, {}},
        {[&](auto, auto done) { reader->defer(done, nothing, [done] {}); }, {}},
    };
    // A result that is thrown away or fails ends with the null data, and the first call of done
    // wins over a second. If done gets a null pointer, or its last copy vanishes uncalled, the
    // callback is not called at all, which the empty outcome stands for. The blocking load gives
    // the null data in every case.
    for (const auto& [script, outcome] : cases) {
        reader->script = script;
        EXPECT_EQ(outcomeOf(optionFor("/tile")), outcome) << "read " << reader->reads;
        EXPECT_EQ(manager->loadSync(optionFor("/tile")), reader->getNullData());
    }
    // Each case reads once for outcomeOf() and once for loadSync(), so the seven cases give 14
    // reads. A result kept in memory would have spared one.
    EXPECT_EQ(reader->reads, 2 * std::ssize(cases));

    const auto temp = assets.cachePath() + "/vectormap/cache/diskCacheFiles/temp";
    // The temporary files may vanish a little after the loads end, hence the wait instead of a
    // single look.
    EXPECT_TRUE(test::waitUntil([&] { return std::filesystem::is_empty(temp); }));
    restart();
    EXPECT_EQ(manager->getDiskCacheCount(), 0);
}

TEST_F(ContentManager, AFailingJobOfAnInnerReaderEndsTheOuterReadWithTheOuterNullData) {
    manager->addTypeReader(std::make_shared<WrappedReader>(reader));
    const auto fail = [] { throw std::runtime_error("bad tile"); };
    const auto nothing = [] {};
    const struct {
        decltype(reader->script) script;
        std::vector<std::string> outcome;
    } cases[] = {
        {[&](auto bytes, auto done) { reader->defer(done, nothing, [=] { done(bytes); }); },
         {"/tile"}},
        {[&](auto bytes, auto done) { reader->defer(done, fail, [=] { done(bytes); }); },
         {"<wrapped null data>"}},
        {[&](auto, auto done) { reader->defer(done, nothing, fail); }, {"<wrapped null data>"}},
    };
    // The caches are emptied after each case, because the first one succeeds and its result for
    // "/tile" could otherwise answer the cases that should fail.
    for (const auto& [script, outcome] : cases) {
        reader->script = script;
        auto wrapped = optionFor("/tile");
        wrapped.contentType = "wrapped";
        EXPECT_EQ(outcomeOf(wrapped), outcome) << "read " << reader->reads;
        manager->clearMemoryCache();
        manager->clearDiskCache();
    }
}

TEST_F(ContentManager, ReaderRemovedWithAJobInFlightOutlivesItButIsNotCalledBack) {
    const std::weak_ptr<ScriptedReader> watched = reader;
    std::atomic<bool> removed = false;
    std::atomic<bool> aliveDuringTask = false;
    // The task holds its worker until the reader has been removed, and only then looks whether the
    // reader still exists. The unary plus reads the atomic as a plain value, which the lambda
    // returns.
    reader->script = [&](const Bytes& bytes, ReadCompletion done) {
        reader->defer(
            done,
            [&] { aliveDuringTask = test::waitUntil([&] { return +removed; }) && watched.lock(); },
            [=] { done(bytes); });
    };
    load(optionFor("/tile"));
    // The script reaches the reader through the fixture's pointer, so it must have run before that
    // pointer is emptied below.
    ASSERT_TRUE(runUntil([&] { return reader->reads == 1; }));

    manager->removeTypeReader("scripted");
    // Gives up the test's own reference, so from here on the reader lives only as long as
    // something else, such as the waiting job, holds it.
    std::exchange(reader, nullptr)->release();
    removed = true;
    ASSERT_TRUE(runUntil([&] { return watched.expired(); }));
    EXPECT_TRUE(aliveDuringTask);
    // The completion would have delivered "/tile"; the null data shows that it was not called.
    EXPECT_THAT(delivered, ElementsAre(kNullData));
}

TEST_F(ContentManager, LoadCancelledWhileBeingReadStillFillsTheCaches) {
    reader->script = [&](const Bytes& bytes, ReadCompletion done) {
        token->cancel();
        done(bytes);
    };
    EXPECT_THAT(outcomeOf(optionFor("/tile")), ElementsAre());
    // This load can only succeed from the memory cache: had it reached the reader, the script
    // would have cancelled it as well.
    EXPECT_THAT(outcomeOf(optionFor("/tile")), ElementsAre("/tile"));
    restart();
    EXPECT_EQ(manager->getDiskCacheCount(), 1);
}

TEST_F(ContentManager, CancelsAtEveryStageSilenceExactlyTheirOwnLoads) {
    constexpr int kLoads = 120;
    // Every callback holds a copy of this pointer, so the use count falls to 1 once all 120 loads
    // have ended, delivered or not.
    const auto calls = std::make_shared<std::vector<int>>(kLoads);
    std::vector<std::shared_ptr<ICommand>> tokens;
    for (int i = 0; i < kLoads; ++i) {
        tokens.push_back(manager->load(optionFor("/" + std::to_string(i)), [=](const auto& got) {
            EXPECT_EQ(TextOf(got), "/" + std::to_string(i));
            ++(*calls)[i];
        }));
    }

    // Each frame cancels one of the foremost loads, a different distance from delivery each time.
    std::vector<int> expected(kLoads, 1);
    int frame = 0;
    ASSERT_TRUE(runUntil([&] {
        // Cancelling begins once the reader has been called. Loads that were delivered, that are
        // cancelled already or whose index is divisible by 3 are passed over and do not use up
        // skip, as the conditions stop at the first that holds. With skip at 5, the sixth
        // remaining load is cancelled. At least 40 loads are never cancelled.
        int skip = frame++ % 12;
        for (int i = 0; i < kLoads && reader->reads > 0; ++i) {
            if ((*calls)[i] > 0 || expected[i] == 0 || i % 3 == 0 || skip-- > 0) continue;
            tokens[i]->cancel();
            expected[i] = 0;
            break;
        }
        return calls.use_count() == 1;
    }));
    EXPECT_EQ(*calls, expected);
}

TEST_F(ContentManager, ResetAndReleaseDropLoadsInFlightWithoutCallingBack) {
    // The order matters: release() comes last, since the manager accepts no more loads after it.
    for (const auto drop : {&IContentManager::reset, &IContentManager::release}) {
        const auto calls = std::make_shared<int>();
        for (int i = 0; i < 60; ++i) {
            // The read count makes the addresses of the second round differ from those of the
            // first, so that they are not answered from a cache.
            auto option = optionFor("/" + std::to_string(reader->reads) + "/" + std::to_string(i));
            manager->load(option, [calls](const auto&) { ++*calls; });
        }
        // Waits for the first callback, so that the drop comes in the middle of the loads and not
        // before they get anywhere.
        ASSERT_TRUE(runUntil([&] { return *calls > 0; }));
        const int before = *calls;
        std::invoke(drop, *manager);
        ASSERT_TRUE(runUntil([&] { return calls.use_count() == 1; }));
        EXPECT_EQ(*calls, before);
    }
    EXPECT_EQ(reader->getContentManager(), nullptr);
    // After release() a load is still accepted as a call, but its token comes back cancelled
    // already.
    EXPECT_TRUE(load(optionFor("/late"))->isCancelled());
}

TEST_F(ContentManager, CallbackMayDestroyTheManager) {
    // Empties the fixture's pointer first and then releases the manager, all while that manager is
    // still inside excute().
    manager->load(optionFor("/a"), [&](const auto&) { std::exchange(manager, {})->release(); });
    // The callback empties the pointer, so the frame loop needs a reference of its own. It must
    // not be used again after the pointer is null; the loop ends right there.
    IContentManager& running = *manager;
    EXPECT_TRUE(test::waitUntil([&] { return running.excute(), !manager; }));
}

TEST_F(ContentManager, SlowStepsAreSpreadOverFrames) {
    test::SteppedClock clock;
    const auto step = std::chrono::milliseconds(1);
    reader->script = [&](const Bytes& bytes, ReadCompletion done) {
        clock.advance(step);
        done(bytes);
    };
    // Time moves only when a read or a callback advances the clock, by 1 ms each, so a single one
    // of them uses up the frame's budget of 1 ms.
    manager->setExcutionTime(1);
    int callbacks = 0;
    for (int i = 0; i < 3; ++i) {
        manager->load({.uri = "no server", .contentType = "scripted"}, [&](const auto&) {
            clock.advance(step);
            ++callbacks;
        });
    }

    ASSERT_TRUE(runUntil([&] { return reader->reads > 0; }));
    // The pairs are reads and callbacks. One step is done per frame, first the three reads and
    // then the three callbacks, and each pair is compared before the next frame runs.
    for (const auto& progress : {std::pair{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}}) {
        EXPECT_EQ(std::pair(reader->reads, callbacks), progress);
        manager->excute();
    }
}

TEST_F(ContentManager, BodiesThatNobodyKeepsAreFreedOffTheFrameThread) {
    keptBodiesFreed = 0;
    droppedBodyFreedOn = std::thread::id();
    reader->script = [](const Bytes& bytes, ReadCompletion done) {
        // The result is a single byte, which tells the deleter which of the two bodies it is
        // freeing.
        const auto mark = static_cast<std::uint8_t>(bytes->text().ends_with("kept") ? 'k' : 'd');
        done(std::make_shared<ByteArray>(
            ByteArray::Storage(new std::uint8_t[1]{mark}, FreeNotingWhere), 1));
    };
    std::shared_ptr<IObject> kept;
    for (const char* path : {"/kept", "/dropped"}) {
        LoadingOption option = optionFor(path);
        // With the memory cache on, the cache could hold the body too, and it would not be freed
        // when the callback is done with it.
        option.useMemoryCache = false;
        manager->load(option, [&](const auto& got) {
            if (TextOf(got) == "k") kept = got;
        });
    }

    ASSERT_TRUE(runUntil([] { return droppedBodyFreedOn.load() != std::thread::id(); }));
    EXPECT_NE(droppedBodyFreedOn.load(), std::this_thread::get_id());
    ASSERT_TRUE(kept);
    EXPECT_EQ(TextOf(kept), "k");
    EXPECT_EQ(keptBodiesFreed, 0);
    // The test holds the last reference, so the body is freed right here, on this thread, and can
    // be counted at once.
    kept.reset();
    EXPECT_EQ(keptBodiesFreed, 1);
}

TEST_F(ContentManager, FirstReaderOfATypeStaysAndNoReaderGivesEmptyBytes) {
    const auto second = std::make_shared<ScriptedReader>();
    // The name is already taken, so lookups keep giving the first reader, yet the second is told
    // its manager as well.
    manager->addTypeReader(second);
    EXPECT_EQ(manager->getTypeReader("scripted"), reader);
    EXPECT_EQ(second->getContentManager(), manager.get());

    manager->removeTypeReader("scripted");
    EXPECT_THROW((void)manager->getTypeReader("scripted"), std::runtime_error);
    EXPECT_THAT(outcomeOf(optionFor("/tile")), ElementsAre(""));
    EXPECT_EQ(TextOf(manager->loadSync(optionFor("/tile"))), "");
    restart();
    EXPECT_EQ(manager->getDiskCacheCount(), 0);
}

TEST_F(ContentManager, JobsTakeTurnsAmongTheWorkersAndCompleteOnTheCallersThread) {
    const auto here = std::this_thread::get_id();
    std::atomic<bool> go = false;
    std::array<std::thread::id, 4> ranOn;
    std::set<int> completed;
    for (int i = 0; i < 4; ++i) {
        // Each pass overwrites the token, so after the loop it belongs to the last job, number 3.
        token = manager->requestProcessing(
            [&, i] {
                // Holds the workers back until the last job has been cancelled; otherwise it might
                // have run by then.
                if (test::waitUntil([&] { return +go; })) ranOn[i] = std::this_thread::get_id();
            },
            [&, i] {
                EXPECT_EQ(std::this_thread::get_id(), here);
                completed.insert(i);
            },
            Priority::Normal);
    }
    token->cancel();
    go = true;
    ASSERT_TRUE(runUntil([&] { return completed.size() == 3; }));
    manager->release();

    EXPECT_THAT(completed, ElementsAre(0, 1, 2));
    // Jobs 0 and 1 run on different workers, and job 2 comes back to that of job 0. The default id
    // in the last place shows that the cancelled job never ran.
    EXPECT_THAT(ranOn,
                ElementsAre(testing::Ne(here), testing::Ne(ranOn[0]), ranOn[0], std::thread::id()));
}

TEST_F(ContentManager, WithoutWorkersJobsRunAtOnceAndCompleteInALaterFrame) {
    restart(0);
    const auto here = std::this_thread::get_id();
    std::thread::id ranOn;
    int completions = 0;
    // With no worker to take it, the task runs inside this call on the calling thread, but its
    // completion still waits for a frame, so a caller never sees it before the call returns.
    manager->requestProcessing([&] { ranOn = std::this_thread::get_id(); }, [&] { ++completions; },
                               Priority::Normal);
    EXPECT_EQ(ranOn, here);
    EXPECT_EQ(completions, 0);
    manager->excute();
    EXPECT_EQ(completions, 1);

    // Reads that hand their work to a job end as they do with workers.
    EXPECT_THAT(outcomeOf(optionFor("/tile")), ElementsAre("/tile"));
    const auto fail = [] { throw std::runtime_error("bad tile"); };
    reader->script = [&](auto bytes, auto done) {
        reader->defer(done, fail, [=] { done(bytes); });
    };
    EXPECT_THAT(outcomeOf(optionFor("/bad")), ElementsAre(kNullData));
}

TEST_F(ContentManager, ArrivalsGetTheExecutionTimeLessAMillisecondButAtLeastOne) {
    test::SteppedClock clock;
    manager = factory::CreateAsyncContentManager({.readerWorkerCount = 1});
    manager->initialize();
    constexpr int kJobs = 20;
    // Each completion takes 1 ms on the stepped clock. With 10 ms the frame stops after 9 of them,
    // and with 0, 1 or 2 ms a single one runs. The 20 jobs are more than a frame can complete, so
    // the time sets the limit and not the supply.
    for (const auto& [executionTime, ranInOneFrame] :
         {std::pair{0u, 1}, {1u, 1}, {2u, 1}, {10u, 9}}) {
        manager->setExcutionTime(executionTime);
        int completed = 0;
        for (int i = 0; i < kJobs; ++i) {
            manager->requestProcessing([] {},
                                       [&] {
                                           clock.advance(std::chrono::milliseconds(1));
                                           ++completed;
                                       },
                                       Priority::Normal);
        }
        // One worker runs the jobs in turn, so once the last has begun, every other one has
        // handed its completion back.
        std::atomic<bool> lastBegun = false;
        manager->requestProcessing([&] { lastBegun = true; }, [] {}, Priority::Normal);
        ASSERT_TRUE(test::waitUntil([&] { return +lastBegun; }));

        manager->excute();
        EXPECT_EQ(completed, ranInOneFrame) << executionTime;
        // Completes the rest, so that the next execution time starts with no jobs left over.
        ASSERT_TRUE(runUntil([&] { return completed == kJobs; }));
    }
}

TEST_F(ContentManager, ByteReadersRefuseWhatIsTooShort) {
    const auto bytes = factory::ReaderFactory::CreateReaderToByteArray();
    const auto font = factory::ReaderFactory::CreateFontTypeReader("font");
    // The second number is the shortest body that the reader accepts. One byte less has to give
    // its null data: 0 bytes for the plain reader and 1000 for the font reader.
    for (const auto& [tried, shortest] : {std::pair{bytes, 1u}, {font, 1001u}}) {
        manager->addTypeReader(tried);
        const LoadingOption option{.uri = server.url("/f"), .contentType = tried->getContentType()};
        server.serve("/f", {.body = std::string(shortest - 1, 'f')});
        EXPECT_EQ(manager->loadSync(option), tried->getNullData());
        server.serve("/f", {.body = std::string(shortest, 'f')});
        EXPECT_EQ(TextOf(manager->loadSync(option)).size(), shortest);
    }
}

}  // namespace
}  // namespace zarvo::content
