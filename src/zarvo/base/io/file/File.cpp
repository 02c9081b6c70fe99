/*
 * Wraps C streams for reading or writing one file whole, and offers path operations that stand
 * apart from any object. `open` measures the file and keeps the stream only on success; `read`,
 * `write` and `close` need that stream and throw without it, and a failed transfer clears `_ok`.
 * `ReadAll` goes through such an object, while `MapAll` maps the file and ties the mapping to the
 * returned pointer. Removing a directory and deleting its entries call each other for nested
 * folders. A mutex-guarded set shared by the process limits repeated messages about directories
 * that cannot be made.
 */
#include "zarvo/base/io/file/File.h"

#include <cerrno>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::base::io::file {
namespace {

namespace fs = std::filesystem;
using common::kCoreTag;

constexpr mode_t kSingleDirectoryMode = 0771;
constexpr mode_t kNestedDirectoryMode = 0755;
constexpr std::size_t kCopyBlockSize = 1024;

// Writing without truncation tries "r+" first, which keeps the content but needs an existing file;
// "w" then creates a missing one.
std::FILE* openStream(const std::string& path, FileMode mode, bool read, bool truncate) {
    const auto tryOpen = [&](std::string access) {
        if (mode != FileMode::Text) access += 'b';
        return std::fopen(path.c_str(), access.c_str());
    };
    if (read) return tryOpen("r");
    std::FILE* stream = tryOpen(truncate ? "w+" : "r+");
    return stream ? stream : tryOpen("w");
}

/// Empty for a directory, and for a file too large for a ByteArray.
std::optional<std::uint32_t> sizeOf(std::FILE* stream) {
    struct stat status {};
    // The directory check is needed because `fopen` with "r" succeeds on a directory on Linux.
    if (fstat(fileno(stream), &status) != 0 || S_ISDIR(status.st_mode) ||
        status.st_size > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(status.st_size);
}

bool isDirectory(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

/// False if the directory cannot be opened.
bool deleteVisibleEntries(const std::string& directory) {
    std::error_code error;
    fs::directory_iterator entry(directory, error);
    if (error) return false;
    // On an error `increment` turns the iterator into the end iterator, so the loop stops instead
    // of throwing.
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.filename().native().starts_with('.')) continue;
        // Looks at the link itself, so a link to a directory is unlinked and its target is not
        // entered.
        const fs::file_status status = entry->symlink_status(error);
        if (fs::is_directory(status)) {
            File::RemoveDirectory(path);
        } else if (fs::is_symlink(status) || access(path.c_str(), R_OK) == 0) {
            File::DeleteFile(path);
        }
    }
    return true;
}

}  // namespace

void File::open(const Uri& address, FileMode mode, bool read, bool truncate) {
    const std::string& path = address.getText();
    if (_stream) {
        common::log2Info(kCoreTag, "Already opened: %s", common::LogText(path).c_str());
        throw std::runtime_error("Already opened: " + path);
    }
    _address = address;

    // A local owner until the checks pass: a throw closes the stream and leaves the object without
    // one, so `open` can be called again.
    Stream stream(openStream(path, mode, read, truncate));
    const auto size = stream ? sizeOf(stream.get()) : std::nullopt;
    _ok = size.has_value();
    if (!_ok) {
        common::log2Debug(kCoreTag, "Can't open a file: %s", path.c_str());
        throw std::runtime_error("Can't open a file: " + path);
    }
    _stream = std::move(stream);
    _length = *size;
}

void File::close() {
    _requireOpen("need to open a file before close");
    // `release` empties `_stream` first, so the closer cannot close it twice and the object counts
    // as closed even if `fclose` fails.
    if (std::fclose(_stream.release()) != 0) _ok = false;
}

void File::write(const container::ByteArray& data) {
    _requireOpen("need to open a file before write");
    _length = data.getLength();
    if (_length == 0) {
        common::log2Warn(kCoreTag, "write data length is zero. %s",
                         common::LogText(_address.getText()).c_str());
        throw std::runtime_error("write data length is zero");
    }
    // Rewinding lets a second write start at the first byte again. Flushing brings a full disk to
    // light here rather than at close.
    std::rewind(_stream.get());
    if (std::fwrite(data.getBegin(), 1, _length, _stream.get()) != _length ||
        std::fflush(_stream.get()) != 0) {
        _ok = false;
    }
}

void File::read(container::ByteArray* out) {
    _requireOpen("need to open a file before read");
    if (out->getCapacity() - out->getPosition() < _length) {
        throw std::runtime_error("bytes'length is too short.");
    }
    std::rewind(_stream.get());
    if (_length != 0 && std::fread(out->getBegin(), 1, _length, _stream.get()) != _length) {
        _ok = false;
        throw std::runtime_error("Can't read a file: " + _address.getText());
    }
    out->setLength(_length);
}

void File::_requireOpen(const char* misuse) const {
    if (!_stream) throw std::runtime_error(misuse);
}

std::shared_ptr<container::ByteArray> File::ReadAll(const std::string& path) {
    File file;
    file.open(path, FileMode::Binary, /*read=*/true, /*truncate=*/false);
    auto content = std::make_shared<container::ByteArray>(file.getLength());
    file.read(content.get());
    return content;
}

std::shared_ptr<const container::ByteArray> File::MapAll(const std::string& path) {
    /// Owns the mapping that its bytes borrow.
    struct Mapping {
        Mapping(void* address, std::uint32_t length)
            : address(address), length(length), bytes(address, length, /*external=*/true) {}
        Mapping(const Mapping&) = delete;
        Mapping& operator=(const Mapping&) = delete;
        ~Mapping() {
            // An empty file has no mapping, and `munmap` rejects a length of zero.
            if (length != 0) munmap(address, length);
        }

        void* address;
        std::uint32_t length;
        container::ByteArray bytes;
    };

    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("cannot open " + path);
    struct stat status {};
    // The size has to fit 32 bits, so 4294967295 bytes is the most. Pipes, devices and directories
    // are refused.
    const bool sized =
        fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= std::numeric_limits<std::uint32_t>::max();
    const auto length = sized ? static_cast<std::uint32_t>(status.st_size) : 0;
    // The mapping keeps the file open by itself.
    void* address = sized && length != 0
                        ? mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, 0)
                        : nullptr;
    ::close(descriptor);
    // An empty file passes, since its address is null, which differs from `MAP_FAILED`.
    if (!sized || address == MAP_FAILED) throw std::runtime_error("cannot map " + path);

    const auto mapping = std::make_shared<Mapping>(address, length);
    // Points at the bytes but shares ownership of the whole `Mapping`, so `munmap` runs when the
    // last copy goes.
    return {mapping, &mapping->bytes};
}

bool File::IsExist(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

namespace {

/// The directories that could not be made, each told once until it can be: every cache and
/// writer of a folder that is a file would otherwise tell it again.
class UnmadeDirectories {
public:
    /// Whether this failure is the first since the directory could last be made.
    bool isNew(const std::string& path) {
        const std::lock_guard guard(_mutex);
        return _paths.insert(path).second;
    }
    /// The directory and all above it exist now.
    void made(const std::string& path) {
        const std::lock_guard guard(_mutex);
        // Making "/a/b/c" forgets "/a/" and "/a/b/", so a later failure there is logged again.
        std::erase_if(_paths, [&](const std::string& unmade) { return path.starts_with(unmade); });
    }

private:
    std::mutex _mutex;
    std::set<std::string, std::less<>> _paths;
};

UnmadeDirectories& unmadeDirectories() {
    // Never destroyed: caches write on their way out.
    static auto& instance = *new UnmadeDirectories;
    return instance;
}

}  // namespace

bool File::CreateDirectory(const std::string& path, bool recursive) {
    if (!recursive) return mkdir(path.c_str(), kSingleDirectoryMode) == 0;

    // Each prefix that ends in a separator is made in turn, then the whole: "a/b/c" gives "a/",
    // "a/b/" and "a/b/c". An empty path makes nothing and returns true.
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '/' && path[i] != '\\' && i + 1 != path.size()) continue;
        const std::string prefix = path.substr(0, i + 1);
        // Asked afterwards, since another thread may be making the same directory.
        if (mkdir(prefix.c_str(), kNestedDirectoryMode) != 0 && !isDirectory(prefix)) {
            if (unmadeDirectories().isNew(prefix)) {
                common::log2Error(kCoreTag, "cannot create directory : %s",
                                  common::LogText(prefix).c_str());
            }
            return false;
        }
    }
    unmadeDirectories().made(path);
    return true;
}

bool File::DeleteFile(const std::string& path) {
    if (unlink(path.c_str()) == 0) return true;
    // Saved before logging, which may change `errno`.
    const int error = errno;
    common::log2Debug(kCoreTag, "Failed to delete. errno=%d : '%s'", error, path.c_str());
    // `ENOTDIR` means that a parent is not a directory, so nothing can exist at the path.
    return error == ENOENT || error == ENOTDIR;
}

bool File::CopyFile(const std::string& source, const std::string& destination) {
    const Stream from(std::fopen(source.c_str(), "rb"));
    if (!from) {
        common::log2Error(kCoreTag, "copyFile failed to open source file. errno=%d : '%s'", errno,
                          common::LogText(source).c_str());
        return false;
    }
    // Opened after the source, since "w+b" empties the destination: a missing source leaves it
    // untouched.
    const Stream to(std::fopen(destination.c_str(), "w+b"));
    if (!to) {
        common::log2Error(kCoreTag, "copyFile failed to open destination file. errno=%d : '%s'",
                          errno, common::LogText(destination).c_str());
        return false;
    }

    char block[kCopyBlockSize];
    // A 2500-byte file comes as 1024, 1024 and 452 bytes. Zero ends the loop at the end of the
    // file and on an error alike, so `ferror` decides afterwards.
    while (const std::size_t count = std::fread(block, 1, sizeof block, from.get())) {
        if (std::fwrite(block, 1, count, to.get()) != count) break;
    }
    if (std::ferror(from.get())) {
        common::log2Error(kCoreTag, "copyFile failed to read from source file. errno=%d", errno);
        return false;
    }
    // The closer ignores what `fclose` returns, so buffered bytes are forced out here, while a
    // failure can still be reported.
    if (std::ferror(to.get()) || std::fflush(to.get()) != 0) {
        common::log2Error(kCoreTag, "copyFile failed to write to destination file. errno=%d",
                          errno);
        return false;
    }
    return true;
}

int File::ClearDirectory(const std::string& path) {
    deleteVisibleEntries(path);
    return 0;
}

int File::RemoveDirectory(const std::string& path) {
    // Hidden entries were left in place; if there are some, `std::remove` fails and the result is
    // not 0.
    return deleteVisibleEntries(path) ? std::remove(path.c_str()) : 0;
}

}  // namespace zarvo::base::io::file
