/*
 * Chooses the application's own folders for caches and documents and creates them when they are
 * asked for. A folder set on the manager is used as it is; otherwise the XDG variable, or a folder
 * below the home directory, gives the base and the application's name is added. File system errors
 * are not thrown: they come back as a zero, an empty path or an error code.
 */
#include "zarvo/platform/FileManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include <pwd.h>
#include <unistd.h>

#include "zarvo/platform/Bundle.h"

namespace zarvo::platform {
namespace {

namespace fs = std::filesystem;

constexpr char kCacheTagName[] = "CACHEDIR.TAG";
// Backup tools that honour the tag compare this signature, so its text must stay exactly as it is.
constexpr char kCacheTagContent[] = "Signature: 8a477f597d28d172789f06886806bc55\n";

/// The XDG rules say to ignore a relative path.
fs::path absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

fs::path homeDirectory() {
    if (fs::path home = absolutePathIn("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_dir : "/";
}

/// Always one whole path segment: the library deletes files below it, so it must never name the
/// folder that all applications share.
std::string applicationFolderName() {
    std::string name = Bundle::mainBundle().bundleIdentifier();
    if (name.empty()) name = FileManager::executablePath().filename();
    std::ranges::replace(name, '/', '_');
    // A name that is empty or all dots would mean the base folder or its parent, so it gets a
    // prefix: ".." becomes "zarvo..", and an empty one "zarvo". A slash was replaced before: "a/b"
    // is "a_b".
    return name.find_first_not_of('.') == std::string::npos ? "zarvo" + name : name;
}

fs::path defaultFolder(const char* variable, const char* belowHome) {
    const fs::path base = absolutePathIn(variable);
    return (base.empty() ? homeDirectory() / belowHome : base) / applicationFolderName();
}

fs::path makePrivateFolder(const fs::path& path) {
    std::error_code error;
    fs::path folder = fs::absolute(path, error);
    // True only when the folder is new, so one that already exists keeps the permissions it has. A
    // failure is not reported here, and the path is returned all the same.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    return folder;
}

}  // namespace

FileManager& FileManager::defaultManager() {
    static FileManager manager;
    return manager;
}

fs::path FileManager::cachesDirectory() const {
    return makePrivateFolder(_caches.empty() ? defaultFolder("XDG_CACHE_HOME", ".cache") : _caches);
}

fs::path FileManager::documentsDirectory() const {
    return makePrivateFolder(_documents.empty() ? defaultFolder("XDG_DATA_HOME", ".local/share")
                                                : _documents);
}

std::uint64_t FileManager::freeDiskSpace() const {
    std::error_code error;
    // Asking for the space also creates the caches folder, as it needs an existing path to
    // measure.
    const fs::space_info space = fs::space(cachesDirectory(), error);
    return error ? 0 : space.available;
}

std::error_code FileManager::excludeFromBackup(const fs::path& folder) {
    std::ofstream tag(folder / kCacheTagName);
    tag << kCacheTagContent;
    // Closing flushes the text, so a full disk shows up in the test below.
    tag.close();
    return tag ? std::error_code() : std::error_code(errno, std::generic_category());
}

fs::path FileManager::executablePath() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

}  // namespace zarvo::platform
