#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace zarvo::platform {

/// The application's private folders. They lie under the XDG base directories and are named after
/// the main bundle's identifier, or after the program when there is none. Main thread only.
class FileManager {
public:
    static FileManager& defaultManager();

    /// An absolute path below $XDG_CACHE_HOME. The folder is made when it is missing.
    [[nodiscard]] std::filesystem::path cachesDirectory() const;

    /// An absolute path below $XDG_DATA_HOME. The folder is made when it is missing.
    [[nodiscard]] std::filesystem::path documentsDirectory() const;

    /// The library deletes files in this folder, so it must hold nothing else. An empty path
    /// restores the default.
    void setCachesDirectory(std::filesystem::path folder) { _caches = std::move(folder); }

    /// An empty path restores the default.
    void setDocumentsDirectory(std::filesystem::path folder) { _documents = std::move(folder); }

    /// The bytes that this user may still write to the file system of the caches folder.
    [[nodiscard]] std::uint64_t freeDiskSpace() const;

    /// Marks a folder with the CACHEDIR.TAG file that backup programs look for.
    static std::error_code excludeFromBackup(const std::filesystem::path& folder);

    /// Empty when the system does not tell.
    static std::filesystem::path executablePath();

private:
    std::filesystem::path _caches;
    std::filesystem::path _documents;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
