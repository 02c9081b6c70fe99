#include <algorithm>
#include <atomic>
#include <ctime>
#include <ranges>
#include <thread>

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <httplib.h>
#include <sqlite3.h>

#include "sample/server/LoopbackServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAssets.h"
#include "zarvo/base/invoke/InvokableWorker.h"
#include "zarvo/content/AsyncDownloaderManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/factory/ContentManagerFactory.h"
#include "zarvo/content/factory/ReaderFactory.h"

namespace zarvo::content {
namespace {

double threadCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

/// The SQLite statements that this thread has run, counted in front of the library; each runs in
/// a transaction of its own or in one that it begins or ends.
thread_local long sqliteStatements = 0;

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace
}  // namespace zarvo::content

extern "C" int sqlite3_step(sqlite3_stmt* statement) {
    static const auto step = zarvo::content::next<decltype(&sqlite3_step)>("sqlite3_step");
    ++zarvo::content::sqliteStatements;
    return step(statement);
}

extern "C" int sqlite3_exec(sqlite3* database, const char* text,
                            int (*callback)(void*, int, char**, char**), void* argument,
                            char** error) {
    static const auto exec = zarvo::content::next<decltype(&sqlite3_exec)>("sqlite3_exec");
    ++zarvo::content::sqliteStatements;
    return exec(database, text, callback, argument, error);
}

namespace zarvo::content {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kBodyCount = 2000;
constexpr std::size_t kBodySize = 30'000;
constexpr std::uint32_t kConnections = 8;

struct TileServer : sample::LoopbackServer {
    TileServer() { serve("/", {.body = std::string(kBodySize, 't')}); }
};

std::string TilePath(int index) {
    return "/tiles/" + std::to_string(index);
}

/// Gives the number of bytes that arrived.
std::size_t FetchWithManager(const TileServer& server, std::uint32_t threadCount) {
    base::invoke::InvokableWorker invoker(/*drainOnRelease=*/false);
    AsyncDownloaderManager manager(nullptr, kConnections, threadCount);
    manager.setInvoker(invoker);
    manager.start();

    int ended = 0;
    std::size_t received = 0;
    for (int i = 0; i < kBodyCount; ++i) {
        manager.download(std::make_shared<LoadingOption>(LoadingOption{server.url(TilePath(i))}),
                         [&](const auto& bytes, const auto&) {
                             ++ended;
                             received += bytes->getLength();
                         });
    }
    while (ended < kBodyCount) {
        manager.excute();
        invoker.excute();
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    return received;
}

std::size_t FetchWithHttplibThreads(const TileServer& server, std::uint32_t threadCount) {
    std::atomic<int> next = 0;
    std::atomic<std::size_t> received = 0;
    std::vector<std::jthread> threads;
    while (threads.size() < threadCount) {
        threads.emplace_back([&] {
            httplib::Client client(server.url());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            for (int i = next++; i < kBodyCount; i = next++) {
                if (const auto response = client.Get(TilePath(i)))
                    received += response->body.size();
            }
        });
    }
    threads.clear();
    return received;
}

/// The downloader manager against as many blocking client threads as it has network threads.
void DownloadOverTls(benchmark::State& state) {
    const TileServer server;
    const auto threadCount = static_cast<std::uint32_t>(state.range(0));
    const auto timeOf = [&](auto fetch) {
        const auto start = Clock::now();
        const std::size_t received = fetch(server, threadCount);
        if (received != kBodyCount * kBodySize) state.SkipWithError("bodies were lost");
        return Milliseconds(Clock::now() - start);
    };

    Milliseconds own{};
    Milliseconds reference{};
    for (auto _ : state) {
        const Milliseconds time = timeOf(FetchWithManager);
        state.SetIterationTime(std::chrono::duration<double>(time).count());
        own += time;
        reference += timeOf(FetchWithHttplibThreads);
    }
    state.counters["httplib_ms"] = {reference.count(), benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = own / reference;
}
BENCHMARK(DownloadOverTls)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(kConnections)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

/// What one frame spends in `excute` while 500 loads are pending, from the network or from disk,
/// and the SQLite statements that the loads and frames run on the engine thread.
void FrameWithLoadsPending(benchmark::State& state) {
    constexpr int kLoads = 500;
    const bool fromDisk = state.range(0) != 0;
    const test::LogCapture quiet;
    const test::TestAssets assets;
    const TileServer server;
    const auto manager = factory::CreateAsyncContentManager(
        {.downloaderCount = kConnections, .networkThreadCount = 2});
    // Opening the cache's index is start-up work, counted apart from the frames.
    const long statementsBeforeStart = sqliteStatements;
    manager->initialize();
    const long statementsAtStart = sqliteStatements - statementsBeforeStart;
    manager->setExcutionTime(1);
    manager->addTypeReader(factory::ReaderFactory::CreateReaderToByteArray());

    std::vector<double> frames;
    std::vector<double> cpu;
    long statementsOnEngineThread = 0;
    const auto loadAll = [&](int first) {
        int delivered = 0;
        const long statementsBefore = sqliteStatements;
        for (int i = first; i < first + kLoads; ++i) {
            manager->load({.uri = server.url(TilePath(i)),
                           .contentType = "byteArray",
                           .diskCacheType = base::cache::DiskCacheType::Normal},
                          [&](const auto&) { ++delivered; });
        }
        while (delivered < kLoads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            const double cpuStart = threadCpuMilliseconds();
            const auto start = Clock::now();
            manager->excute();
            frames.push_back(Milliseconds(Clock::now() - start).count());
            cpu.push_back(threadCpuMilliseconds() - cpuStart);
        }
        statementsOnEngineThread += sqliteStatements - statementsBefore;
    };

    loadAll(0);
    // Downloads end faster than the disk cache commits their bodies, and a body that is not yet
    // committed is fetched again; the rounds from disk wait until every body is there.
    const auto isOnDisk = [&](int i) {
        const auto found = manager->loadSyncFromDiskCache(
            {.uri = server.url(TilePath(i)), .contentType = "byteArray"});
        const auto* bytes = dynamic_cast<const base::container::ByteArray*>(found.get());
        return bytes && bytes->getLength() == kBodySize;
    };
    const auto allOnDisk = [&] {
        for (int i = 0; i < kLoads; ++i) {
            if (!isOnDisk(i)) return false;
        }
        return true;
    };
    while (fromDisk && !allOnDisk()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    frames.clear();
    cpu.clear();
    statementsOnEngineThread = 0;
    int round = 0;
    for (auto _ : state) {
        loadAll(fromDisk ? 0 : ++round * kLoads);
    }
    std::ranges::sort(frames);
    std::ranges::sort(cpu);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    // What the engine thread itself spent: on a loaded machine a frame that waited for a core
    // shows in the time of the frames, not here.
    state.counters["p99_cpu_ms"] = cpu[cpu.size() * 99 / 100];
    state.counters["sqlite_on_engine_thread"] = static_cast<double>(statementsOnEngineThread);
    state.counters["sqlite_at_start"] = static_cast<double>(statementsAtStart);
}
// Enough rounds for a few hundred frames, so that the 99th percentile is not merely the slowest.
BENCHMARK(FrameWithLoadsPending)
    ->ArgName("fromDisk")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace
}  // namespace zarvo::content
