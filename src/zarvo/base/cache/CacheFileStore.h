#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zarvo/base/cache/DiskCacheType.h"
#include "zarvo/base/container/ByteArray.h"

namespace zarvo::base::cache {

/// The directory tree that holds the disk cache's bodies. A body is written whole into "temp/" and
/// then renamed, so a file in its final place is never partial. Any thread may use it, and several
/// stores of one process may share a directory.
class CacheFileStore {
public:
    /// Ordinary bodies are spread over this many directories.
    static constexpr unsigned kSlotCount = 20;

    /// `directory` ends in "/". Nothing is created yet.
    explicit CacheFileStore(std::string directory) : _directory(std::move(directory)) {}

    void createDirectories() const;
    [[nodiscard]] const std::string& getDirectory() const { return _directory; }
    [[nodiscard]] std::string getTempDirectory() const { return _directory + "temp/"; }
    [[nodiscard]] std::string getFilePath(const std::string& key, DiskCacheType type,
                                          const std::string& dir) const;
    /// Where the next stored body goes: ordinary ones take turns among the slot directories.
    [[nodiscard]] static std::string NextLocation(DiskCacheType type);

    /// The path of a new temporary file that holds the data; nothing if it could not be written.
    [[nodiscard]] std::optional<std::string> writeTemp(const std::string& key,
                                                       const container::ByteArray& data) const;
    /// Moves a temporary file to `path`, in place of every earlier file of the key.
    [[nodiscard]] bool place(const std::string& key, const std::string& tempPath,
                             const std::string& path) const;
    /// Null when the file is missing, unreadable or empty.
    [[nodiscard]] static std::shared_ptr<container::ByteArray> Read(const std::string& path);

    static void Remove(const std::string& path);
    /// Removes the key's file wherever it lies.
    void removeKey(const std::string& key) const;
    void clearTemp() const;
    /// Removes every stored body, but not those that wait in "temp/".
    void clearStored() const;
    /// Removes the stored bodies of one type.
    void clearStored(DiskCacheType type) const;
    void clear() const;

private:
    std::string _directory;
};

}  // namespace zarvo::base::cache
