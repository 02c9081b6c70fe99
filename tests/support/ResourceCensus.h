#pragma once

#include <map>
#include <optional>
#include <string>

namespace zarvo::test {

/// What the process holds at one moment, to tell a leak from a steady state.
struct ResourceCensus {
    long threads = 0;
    long openFiles = 0;
    long residentKiB = 0;
    /// What the allocator has handed out and not had back; a truer measure than resident memory,
    /// which keeps pages that were freed.
    long heapKiB = 0;
    /// What the allocator has taken from the system, in use or free, whether or not its pages are
    /// resident: resident memory that grows with this, while the heap in use stays, is kept by the
    /// allocator rather than leaked.
    long heapHeldKiB = 0;
    /// Textures, buffers, render buffers, frame buffers, shaders and programs that the current
    /// OpenGL ES context can see; empty without a current context.
    std::optional<long> glObjects{};
    /// How many threads have each name, and how many files each kind of target, to tell which
    /// ones are new.
    std::map<std::string, int> threadNames{};
    std::map<std::string, int> fileKinds{};

    /// Counts on the calling thread, whose GL context, if any, is the one looked into.
    static ResourceCensus take();

    /// The threads, less two kinds that stay once made: the writers of the GL driver's shader
    /// cache (the driver adds one whenever they fall behind, as they do on a loaded machine) and a
    /// sample server's connection threads (one for each connection that was open at once).
    [[nodiscard]] long threadsBesidesDriverAndServer() const;

    /// Such as "threads 12, files 40, resident 81234 KiB, heap 20480 KiB of 24576 KiB held, GL
    /// objects 310", then the names and kinds.
    [[nodiscard]] std::string describe() const;
};

}  // namespace zarvo::test
