#include "zarvo/base/cache/CacheFileStore.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "zarvo/base/io/file/File.h"

namespace zarvo::base::cache {
namespace {

using io::file::File;

constexpr const char* kLongTermDirectory = "longterm/";

/// Held for every read, deletion and rename of a cache file in the process.
std::recursive_mutex fileAccessLock;

/// The longest name kept whole. A file system takes 255 bytes in a name, and a temporary file
/// adds a dot and a serial number to it.
constexpr std::size_t kLongestWholeName = 200;

/// Stable across runs and builds, since stored files are found again by it.
std::uint64_t NameHash(const std::string& key) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char character : key) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211ull;
    }
    return hash;
}

/// No two keys share a name: the characters that "/" could be confused with, and the zero byte
/// that would end a path, are escaped. A name
/// too long for the file system keeps its start and ends with the key's hash instead; such a name
/// is longer than any name kept whole, so the two kinds never meet.
std::string FileName(const std::string& key) {
    std::string name;
    for (const char character : key) {
        switch (character) {
            case '%': name += "%25"; break;
            case '_': name += "%5F"; break;
            case '/': name += '_'; break;
            case '\0': name += "%00"; break;
            default: name += character;
        }
    }
    if (name.size() <= kLongestWholeName) return name;

    char hash[18];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(NameHash(key)));
    name.resize(kLongestWholeName);
    return name + hash;
}

}  // namespace

void CacheFileStore::createDirectories() const {
    File::CreateDirectory(getTempDirectory(), true);
    File::CreateDirectory(_directory + kLongTermDirectory, true);
    for (unsigned slot = 0; slot < kSlotCount; ++slot) {
        File::CreateDirectory(_directory + std::to_string(slot), true);
    }
}

std::string CacheFileStore::getFilePath(const std::string& key, DiskCacheType type,
                                        const std::string& dir) const {
    const bool longTerm = type == DiskCacheType::LongTerm;
    return _directory + (longTerm ? kLongTermDirectory : dir + "/") + FileName(key);
}

std::string CacheFileStore::NextLocation(DiskCacheType type) {
    static std::atomic<unsigned> storedCount;
    const unsigned slot = ++storedCount % kSlotCount;
    return type == DiskCacheType::LongTerm ? "" : std::to_string(slot);
}

std::optional<std::string> CacheFileStore::writeTemp(const std::string& key,
                                                     const container::ByteArray& data) const {
    // Two views may download one key at once, and neither may rename the other's unfinished file.
    static std::atomic<unsigned> serial;
    const std::string path = getTempDirectory() + FileName(key) + "." + std::to_string(++serial);
    try {
        File file;
        file.open(path, io::file::FileMode::Binary, /*read=*/false, /*truncate=*/true);
        file.write(data);
        file.close();
        if (file.isOK()) return path;
    } catch (const std::exception&) {
        // Reported by the result, like a short write.
    }
    Remove(path);
    return std::nullopt;
}

bool CacheFileStore::place(const std::string& key, const std::string& tempPath,
                           const std::string& path) const {
    const std::scoped_lock lock(fileAccessLock);
    removeKey(key);
    return std::rename(tempPath.c_str(), path.c_str()) == 0;
}

std::shared_ptr<container::ByteArray> CacheFileStore::Read(const std::string& path) {
    const std::scoped_lock lock(fileAccessLock);
    try {
        auto data = File::ReadAll(path);
        return data->getLength() > 0 ? data : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void CacheFileStore::Remove(const std::string& path) {
    const std::scoped_lock lock(fileAccessLock);
    File::DeleteFile(path);
}

void CacheFileStore::removeKey(const std::string& key) const {
    Remove(getFilePath(key, DiskCacheType::LongTerm, ""));
    for (unsigned slot = 0; slot < kSlotCount; ++slot) {
        Remove(getFilePath(key, DiskCacheType::Normal, std::to_string(slot)));
    }
}

void CacheFileStore::clearTemp() const {
    const std::scoped_lock lock(fileAccessLock);
    File::ClearDirectory(getTempDirectory());
}

void CacheFileStore::clearStored() const {
    clearStored(DiskCacheType::LongTerm);
    clearStored(DiskCacheType::Normal);
}

void CacheFileStore::clearStored(DiskCacheType type) const {
    const std::scoped_lock lock(fileAccessLock);
    if (type == DiskCacheType::LongTerm) {
        File::ClearDirectory(_directory + kLongTermDirectory);
        return;
    }
    for (unsigned slot = 0; slot < kSlotCount; ++slot) {
        File::ClearDirectory(_directory + std::to_string(slot));
    }
}

void CacheFileStore::clear() const {
    const std::scoped_lock lock(fileAccessLock);
    File::ClearDirectory(_directory);
    createDirectories();
}

}  // namespace zarvo::base::cache
