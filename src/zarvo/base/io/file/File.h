#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/base/io/Uri.h"

namespace zarvo::base::io::file {

enum class FileMode { Binary = 0, Text = 1 };

/// Reads or writes one file whole; misuse throws std::runtime_error. The static operations work on
/// paths and never throw.
class File {
public:
    /// Opens the file whose path is the address's text, or throws. Writing creates a missing file.
    void open(const Uri& address, FileMode mode, bool read, bool truncate);
    void close();

    /// Writes all of `data` from the start of the file. A failure shows in isOK().
    void write(const container::ByteArray& data);
    /// Reads the whole file into `out`, which needs room for getLength() bytes. Throws if fewer
    /// come.
    void read(container::ByteArray* out);

    /// False once opening, reading, writing or closing has failed.
    [[nodiscard]] bool isOK() const { return _ok; }
    /// The size of the file when it was opened, or of the last write.
    [[nodiscard]] std::uint32_t getLength() const { return _length; }

    /// The whole content of a file. Throws like open() and read().
    [[nodiscard]] static std::shared_ptr<container::ByteArray> ReadAll(const std::string& path);
    /// The whole content of a file, mapped read-only: only the pages that are read take memory.
    /// The file should not change while the bytes live. Throws std::runtime_error if it cannot be
    /// opened or mapped.
    [[nodiscard]] static std::shared_ptr<const container::ByteArray> MapAll(
        const std::string& path);

    [[nodiscard]] static bool IsExist(const std::string& path);
    static bool CreateDirectory(const std::string& path, bool recursive);
    /// True if the file is gone, also when it never existed.
    static bool DeleteFile(const std::string& path);
    static bool CopyFile(const std::string& source, const std::string& destination);
    /// Deletes everything in a directory but hidden entries. Links are not followed. Returns 0.
    static int ClearDirectory(const std::string& path);
    /// Clears the directory and removes it. Returns 0 on success, and if it cannot be opened.
    static int RemoveDirectory(const std::string& path);

private:
    struct StreamCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    using Stream = std::unique_ptr<std::FILE, StreamCloser>;

    /// Throws the text unless a file is open.
    void _requireOpen(const char* misuse) const;

    Uri _address;
    Stream _stream;
    std::uint32_t _length = 0;
    bool _ok = true;
};

}  // namespace zarvo::base::io::file
