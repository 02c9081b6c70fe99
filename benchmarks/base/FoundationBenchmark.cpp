/*
 * Times three basic operations separately: typed reads from a byte array, dispatch of an event to
 * its listeners, and a command passed through a worker.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/support/AllocationCount.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/base/invoke/InvokableWorker.h"

namespace zarvo::base {
namespace {

void TypedReads(benchmark::State& state) {
    constexpr int kRecords = 1000;
    // A record is 1 + 2 + 4 = 7 bytes, so the reads of one round use up the 7,000 bytes exactly.
    const auto bytes = container::ByteArray::CopyOf(std::string(kRecords * 7, '\1'));
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = allocationCount;
        // Back to the start, as the previous round has read to the end.
        bytes->setPosition(0);
        for (int i = 0; i < kRecords; ++i) {
            benchmark::DoNotOptimize(bytes->readUint8());
            benchmark::DoNotOptimize(bytes->readInt16());
            benchmark::DoNotOptimize(bytes->readFloat32());
        }
        allocations += allocationCount - before;
    }
    if (allocations > 0) state.SkipWithError("the reads allocate");
    state.SetItemsProcessed(state.iterations() * kRecords * 3);
}
BENCHMARK(TypedReads);

void DispatchToListeners(benchmark::State& state) {
    event::EventDispatcherBase<> dispatcher;
    const event::Event event(&dispatcher, 1);
    for (int i = 0; i < state.range(0); ++i) {
        // The listener is a bare compiler barrier, which leaves the dispatch itself as the cost.
        // It is registered under the event's own type so that the dispatch reaches it.
        dispatcher.addEventListener(event.type, event::makeListener(benchmark::ClobberMemory));
    }
    for (auto _ : state) {
        dispatcher.dispatch(event);
    }
}
BENCHMARK(DispatchToListeners)->Arg(1)->Arg(100);

void InvokeAndRunCommand(benchmark::State& state) {
    invoke::InvokableWorker worker(/*drainOnRelease=*/true);
    for (auto _ : state) {
        worker.invoke(command::makeCommand(benchmark::ClobberMemory));
        // Called once per invoke, from the benchmark's own thread.
        worker.excute();
    }
}
BENCHMARK(InvokeAndRunCommand);

}  // namespace
}  // namespace zarvo::base
