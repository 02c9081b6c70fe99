/*
 * Checks that the GL driver's shader cache is switched off when its disk is full and left alone
 * otherwise. Small tmpfs mounts stand for full and roomy disks, and environment variables point
 * the cache at them. Each test first takes a SettingsGuard, which gives it a clean environment,
 * then mounts its disks and skips itself if that is not permitted. The last test starts GL in a
 * forked child, so that a crash in the driver shows up as an exit status and does not end the test
 * program.
 */
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/gl/DriverShaderCache.h"
#include "platform/gl/EAGLContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace zarvo::platform {
namespace {

// A variable that a test sets has to be in this list, or it would leak into the tests that follow.
constexpr const char* kSettings[] = {"XDG_CACHE_HOME",
                                     "HOME",
                                     "MESA_SHADER_CACHE_DISABLE",
                                     "MESA_SHADER_CACHE_DIR",
                                     "MESA_SHADER_CACHE_MAX_SIZE",
                                     "MESA_GLSL_CACHE_DISABLE",
                                     "MESA_GLSL_CACHE_DIR",
                                     "MESA_DISK_CACHE_SINGLE_FILE"};

/// Puts back the environment that a test changed.
class SettingsGuard {
public:
    // Clears the variables as well as saving them, so a test starts from the same state whatever
    // the machine has set.
    SettingsGuard() {
        for (const char* name : kSettings) {
            // The value is copied into a string before unsetenv, since the pointer from getenv
            // need not stay valid after the environment changes.
            if (const char* value = std::getenv(name)) _saved[name] = value;
            unsetenv(name);
        }
    }
    ~SettingsGuard() {
        for (const char* name : kSettings) {
            const auto saved = _saved.find(name);
            // A variable that was not set has to be removed again. Setting it to an empty string
            // would be a different state.
            if (saved == _saved.end()) {
                unsetenv(name);
            } else {
                setenv(name, saved->second.c_str(), 1);
            }
        }
    }

private:
    std::map<std::string, std::string> _saved;
};

/// A tmpfs of its own, mounted in a new folder; `fill` leaves no byte of it free.
class Tmpfs {
public:
    // A failed mount is recorded and not thrown, so that the test can skip itself and say why.
    explicit Tmpfs(const std::string& size) {
        const std::string options = "size=" + size + ",mode=0700";
        if (::mount("tmpfs", _folder.path().c_str(), "tmpfs", 0, options.c_str()) == 0) {
            _mounted = true;
        } else {
            _error = std::strerror(errno);
        }
    }
    ~Tmpfs() {
        // This runs before _folder is destroyed, so the mount is gone when the folder is removed.
        // MNT_DETACH lets the unmount succeed even while a file on it is still open.
        if (_mounted) ::umount2(_folder.path().c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    [[nodiscard]] bool mounted() const { return _mounted; }
    [[nodiscard]] const std::string& error() const { return _error; }
    [[nodiscard]] const std::string& path() const { return _folder.path(); }

    void fill() const {
        std::ofstream filler(_folder.path("filler"), std::ios::binary);
        const std::vector<char> block(4096, 'x');
        // Flushing after each block makes a full disk show at once, as otherwise the error could
        // wait in the stream's buffer. On a disk of 64k at most 65536 / 4096 = 16 blocks fit
        // before a write fails and ends the loop.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }

private:
    test::TempFolder _folder;
    bool _mounted = false;
    std::string _error;
};

// This has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave the helper and let the test go on.
#define MOUNT_OR_SKIP(disk)                                                                   \
    if (!(disk).mounted())                                                                    \
    GTEST_SKIP() << "this test mounts a tmpfs, which needs root with CAP_SYS_ADMIN (as CI's " \
                    "container has): "                                                        \
                 << (disk).error()

// Keeps an unset variable (nullopt) apart from one set to an empty string, which the expectations
// below depend on.
std::optional<std::string> setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

/// Starts GL in a new process and links a program there, which is when the driver writes its
/// cache. Answers the process's exit status as waitpid gives it.
int statusOfStartingGLInAChild() {
    const pid_t child = ::fork();
    if (child == 0) {
        const auto context = EAGLContext::create();
        // _exit skips the exit handlers and stream buffers that the child inherited from the test
        // program. The codes tell the failures apart: 2 for no usable context, 3 for a program
        // that did not link, 0 for success.
        if (!context || !context->makeCurrent()) ::_exit(2);
        const char* vertex = "attribute vec4 p; void main() { gl_Position = p; }";
        const char* fragment = "void main() { gl_FragColor = vec4(1.0, 0.5, 0.25, 1.0); }";
        const GLuint program = glCreateProgram();
        for (const auto& [kind, source] :
             {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        ::_exit(linked == GL_TRUE ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(DriverShaderCache, IsTurnedOffWithAWarningWhereItsDiskIsFull) {
    const SettingsGuard settings;
    const Tmpfs disk("64k");
    MOUNT_OR_SKIP(disk);
    disk.fill();

    // The folder need not exist yet: the disk below it is the one that is full.
    for (const std::string& cache : {disk.path(), disk.path() + "/not/made/yet"}) {
        SCOPED_TRACE(cache);
        // The round before has left this at "true", which would make the check below pass without
        // the call doing anything.
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        // A new capture for each round, so the count of one line is not spoiled by the warning of
        // the previous round.
        const test::LogCapture log;

        EXPECT_TRUE(disableDriverShaderCacheWithoutRoom());

        EXPECT_EQ(setting("MESA_SHADER_CACHE_DISABLE"), "true");
        ASSERT_EQ(log.lines().size(), 1U);
        EXPECT_EQ(log.count("[W][XfwCore] The GL driver's shader cache is off: 0 bytes are free "
                            "for it in " +
                            cache + "/mesa_shader_cache"),
                  1);
    }
}

TEST(DriverShaderCache, IsLeftAloneWhereThereIsRoomOrTheHostChose) {
    const SettingsGuard settings;
    const Tmpfs full("64k");
    const Tmpfs roomy("64m");
    MOUNT_OR_SKIP(full);
    MOUNT_OR_SKIP(roomy);
    full.fill();

    struct Case {
        const char* name;
        std::string cacheHome;
        const char* hostSetting;
        const char* hostValue;
    };
    // In the last three cases the default cache folder lies on the full disk, so only the host's
    // own variable can be the reason for leaving the cache alone. The first case sets no such
    // variable and relies on the free space.
    const Case cases[] = {
        {"room", roomy.path(), nullptr, nullptr},
        {"host's folder", full.path(), "MESA_SHADER_CACHE_DIR", roomy.path().c_str()},
        {"host keeps it on", full.path(), "MESA_SHADER_CACHE_DISABLE", "false"},
        {"host's old setting", full.path(), "MESA_GLSL_CACHE_DISABLE", "false"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Undoes the variables of one case before the next begins. Without it, a host setting from
        // one case would still be there in the following ones.
        const SettingsGuard restored;
        setenv("XDG_CACHE_HOME", each.cacheHome.c_str(), 1);
        if (each.hostSetting) setenv(each.hostSetting, each.hostValue, 1);
        const test::LogCapture log;

        EXPECT_FALSE(disableDriverShaderCacheWithoutRoom());

        // One case sets the very variable that the function would write. There the host's "false"
        // must survive; in the others the variable must still be unset.
        const bool hostSetIt =
            each.hostSetting && std::string_view(each.hostSetting) == "MESA_SHADER_CACHE_DISABLE";
        EXPECT_EQ(setting("MESA_SHADER_CACHE_DISABLE"),
                  hostSetIt ? std::optional<std::string>("false") : std::nullopt);
        EXPECT_TRUE(log.lines().empty());
    }
}

// The driver once died of SIGBUS here, writing its cache index to a disk with no room.
TEST(DriverShaderCache, GLStartsAndLinksAProgramWhereTheCacheDiskIsFull) {
    const SettingsGuard settings;
    const Tmpfs disk("64k");
    MOUNT_OR_SKIP(disk);
    disk.fill();
    setenv("XDG_CACHE_HOME", disk.path().c_str(), 1);

    const int status = statusOfStartingGLInAChild();

    // The signal is checked first, and fatally, because WEXITSTATUS has a meaning only for a
    // process that exited by itself.
    ASSERT_FALSE(WIFSIGNALED(status)) << "signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace zarvo::platform
