/*
 * Points standard output at an unlinked temporary file while the object lives, so that stdio and
 * direct writes land together, and reads that file back on request.
 */
#include "tests/support/StandardOutputCapture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace zarvo::test {

StandardOutputCapture::StandardOutputCapture() {
    // Text buffered before the capture still belongs to the old output, so it is flushed before
    // the descriptor changes.
    std::fflush(stdout);
    char name[] = "/tmp/zarvo-stdout-XXXXXX";
    _file = ::mkstemp(name);
    if (_file < 0) throw std::runtime_error("cannot make a file for standard output");
    ::unlink(name);
    _kept = ::dup(STDOUT_FILENO);
    ::dup2(_file, STDOUT_FILENO);
}

StandardOutputCapture::~StandardOutputCapture() {
    std::fflush(stdout);
    ::dup2(_kept, STDOUT_FILENO);
    ::close(_kept);
    ::close(_file);
}

std::string StandardOutputCapture::text() const {
    std::fflush(stdout);
    std::string text;
    char buffer[4096];
    for (off_t offset = 0;;) {
        // The file and standard output share one offset after dup2. pread leaves it alone, so
        // reading does not move the place of the next write.
        const ssize_t read = ::pread(_file, buffer, sizeof buffer, offset);
        if (read <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(read));
        offset += read;
    }
}

}  // namespace zarvo::test
