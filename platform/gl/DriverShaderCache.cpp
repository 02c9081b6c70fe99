#include "platform/gl/DriverShaderCache.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "zarvo/common/Log.h"

namespace zarvo::platform {
namespace {

namespace fs = std::filesystem;

/// The driver's settings for its disk cache: where one is set, the host has chosen.
constexpr std::array<const char*, 6> kDriverCacheSettings{
    "MESA_SHADER_CACHE_DISABLE", "MESA_SHADER_CACHE_DIR", "MESA_SHADER_CACHE_MAX_SIZE",
    "MESA_GLSL_CACHE_DISABLE",   "MESA_GLSL_CACHE_DIR",   "MESA_DISK_CACHE_SINGLE_FILE"};
constexpr char kDisableSetting[] = "MESA_SHADER_CACHE_DISABLE";
constexpr char kDriverCacheFolderName[] = "mesa_shader_cache";

/// The driver maps an index of well over a megabyte at its first write and writes each program
/// beside it; with less room than this free, it may touch a page that the disk cannot hold.
constexpr std::uintmax_t kDriverCacheRoom = 4U << 20U;

bool hostChoseDriverCache() {
    for (const char* setting : kDriverCacheSettings) {
        if (std::getenv(setting) != nullptr) return true;
    }
    return false;
}

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return home;
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_dir : "";
}

/// The room free to this user on the disk that holds the folder, or where it would be created.
std::uintmax_t freeRoomFor(fs::path folder) {
    struct statvfs disk {};
    while (::statvfs(folder.c_str(), &disk) != 0) {
        if (!folder.has_relative_path()) return UINTMAX_MAX;
        folder = folder.parent_path();
    }
    return static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
}

}  // namespace

fs::path driverShaderCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] != '\0') {
        return fs::path(cache) / kDriverCacheFolderName;
    }
    const fs::path home = homeFolder();
    return home.empty() ? fs::path() : home / ".cache" / kDriverCacheFolderName;
}

bool disableDriverShaderCacheWithoutRoom() {
    if (hostChoseDriverCache()) return false;
    const fs::path folder = driverShaderCacheFolder();
    if (folder.empty()) return false;
    const std::uintmax_t room = freeRoomFor(folder);
    if (room >= kDriverCacheRoom) return false;

    setenv(kDisableSetting, "true", 0);
    common::log2Warn(common::kCoreTag,
                     "The GL driver's shader cache is off: %ju bytes are free for it in %s, "
                     "and it needs %ju",
                     room, folder.c_str(), kDriverCacheRoom);
    return true;
}

}  // namespace zarvo::platform
