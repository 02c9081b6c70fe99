#include "tests/support/ResourceCensus.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <malloc.h>
#include <unistd.h>

#include "sample/server/LoopbackServer.h"

namespace zarvo::test {
namespace {

/// What the GL driver's shader-cache writers have in their names, after the program's.
constexpr std::string_view kShaderCacheWriter = ":disk$";

/// Names may be handed out again, so the search runs this far beyond the newest.
constexpr GLuint kNamesBeyondNewest = 4096;

long entriesOf(const char* folder) {
    return static_cast<long>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

/// A thread's name, as the system knows it.
std::string nameOfThread(const std::filesystem::path& task) {
    std::string name;
    std::getline(std::ifstream(task / "comm"), name);
    return name;
}

/// "socket", "pipe", "anon_inode" or the file's path, whose digits are dropped so that files of
/// one kind meet.
std::string kindOfFile(const std::filesystem::path& descriptor) {
    std::error_code error;
    std::string target = std::filesystem::read_symlink(descriptor, error).string();
    if (const auto colon = target.find(':'); colon != std::string::npos) target.resize(colon);
    std::erase_if(target, [](char c) { return c >= '0' && c <= '9'; });
    return target;
}

template <class Describe>
std::map<std::string, int> tally(const char* folder, Describe describe) {
    std::map<std::string, int> counts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++counts[describe(entry.path())];
    }
    return counts;
}

long measureResidentKiB() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Small blocks from the arenas and large ones mapped on their own: in use, and held.
std::pair<long, long> measureHeapKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return {static_cast<long>((heap.uordblks + heap.hblkhd) / 1024),
            static_cast<long>((heap.arena + heap.hblkhd) / 1024)};
}

/// The live objects of one kind, from GL's glGen..., glDelete... and glIs... functions.
long countNamed(void (*generate)(GLsizei, GLuint*), void (*remove)(GLsizei, const GLuint*),
                GLboolean (*is)(GLuint)) {
    GLuint newest = 0;
    generate(1, &newest);
    remove(1, &newest);
    long count = 0;
    for (GLuint name = 1; name < newest + kNamesBeyondNewest; ++name) {
        count += is(name) ? 1 : 0;
    }
    return count;
}

/// Shaders and programs share their names.
long countShadersAndPrograms() {
    const GLuint newest = glCreateShader(GL_VERTEX_SHADER);
    glDeleteShader(newest);
    long count = 0;
    for (GLuint name = 1; name < newest + kNamesBeyondNewest; ++name) {
        count += glIsShader(name) || glIsProgram(name) ? 1 : 0;
    }
    return count;
}

long countGLObjects() {
    return countNamed(glGenTextures, glDeleteTextures, glIsTexture) +
           countNamed(glGenBuffers, glDeleteBuffers, glIsBuffer) +
           countNamed(glGenRenderbuffers, glDeleteRenderbuffers, glIsRenderbuffer) +
           countNamed(glGenFramebuffers, glDeleteFramebuffers, glIsFramebuffer) +
           countShadersAndPrograms();
}

}  // namespace

ResourceCensus ResourceCensus::take() {
    const auto [heapInUse, heapHeld] = measureHeapKiB();
    ResourceCensus census{.threads = entriesOf("/proc/self/task"),
                          .openFiles = entriesOf("/proc/self/fd"),
                          .residentKiB = measureResidentKiB(),
                          .heapKiB = heapInUse,
                          .heapHeldKiB = heapHeld,
                          .threadNames = tally("/proc/self/task", nameOfThread),
                          .fileKinds = tally("/proc/self/fd", kindOfFile)};
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) census.glObjects = countGLObjects();
    return census;
}

long ResourceCensus::threadsBesidesDriverAndServer() const {
    long staying = 0;
    for (const auto& [name, count] : threadNames) {
        if (name.find(kShaderCacheWriter) != std::string::npos ||
            name == sample::LoopbackServer::kThreadName) {
            staying += count;
        }
    }
    return threads - staying;
}

std::string ResourceCensus::describe() const {
    std::string text = "threads " + std::to_string(threads) + ", files " +
                       std::to_string(openFiles) + ", resident " + std::to_string(residentKiB) +
                       " KiB, heap " + std::to_string(heapKiB) + " KiB of " +
                       std::to_string(heapHeldKiB) + " KiB held";
    if (glObjects) text += ", GL objects " + std::to_string(*glObjects);
    for (const auto* counts : {&threadNames, &fileKinds}) {
        text += "\n ";
        for (const auto& [name, count] : *counts) {
            text += " " + name + " x" + std::to_string(count);
        }
    }
    return text;
}

}  // namespace zarvo::test
