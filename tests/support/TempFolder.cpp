/*
 * Makes a uniquely named folder under the system's temporary directory, resolves entry names
 * against it for reading and writing, and removes the whole tree at the end.
 */
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zarvo::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::absolute(fs::temp_directory_path()) / "zarvo-XXXXXX") {
    // mkdtemp replaces the six X's inside `_path` itself, so the string holds the real name from
    // here on.
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(_path, ignored);
}

std::string TempFolder::path(std::string_view name) const {
    return _path + '/' + std::string(name);
}

std::string TempFolder::write(std::string_view name, std::string_view content) const {
    std::string file = path(name);
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush belongs to the check: without it, a full disk could go unnoticed until the stream
    // closes.
    if (!(stream << content << std::flush)) throw std::runtime_error("cannot write " + file);
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    std::ifstream stream(path(name), std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + path(name));
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace zarvo::test
