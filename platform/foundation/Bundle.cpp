/*
 * Keeps texts by key for the host application and for the library, and finds resource files on
 * disk. The two bundles are built on first use and live as long as the process. Values come from
 * `setValue` or from a JSON file through `loadValues`, and the later one wins for a key that both
 * set. Resource lookup does not touch the values: it tries a list of folders in order and returns
 * the first hit.
 */
#include "zarvo/platform/Bundle.h"

#include <utility>
#include <vector>

#include <dlfcn.h>

#include "platform/foundation/StringTable.h"
#include "zarvo/platform/FileManager.h"

namespace zarvo::platform {
namespace {

namespace fs = std::filesystem;

fs::path libraryPath() {
    // The address of this variable lies in whichever binary this code was linked into, which is
    // how the loader can name that file.
    static const char anchor = 0;
    Dl_info info{};
    return dladdr(&anchor, &info) != 0 && info.dli_fname ? info.dli_fname : "";
}

std::vector<fs::path> defaultResourceFolders() {
    std::vector<fs::path> folders;
    for (const fs::path& binary : {FileManager::executablePath(), libraryPath()}) {
        // Skips a path that could not be found, which is empty, and a bare file name, which says
        // nothing of its folder.
        if (!binary.has_parent_path()) continue;
        const fs::path folder = binary.parent_path();
        folders.insert(folders.end(), {folder, folder / "..", folder / "../share/zarvo",
                                       folder / "../../share/zarvo"});
    }
    return folders;
}

}  // namespace

Bundle& Bundle::mainBundle() {
    static Bundle bundle;
    return bundle;
}

const Bundle& Bundle::libraryBundle() {
    static const Bundle bundle = [] {
        Bundle library;
        library.setValue(kShortVersionKey, ZARVO_VERSION);
        return library;
    }();
    return bundle;
}

std::optional<std::string> Bundle::value(std::string_view key) const {
    const auto entry = _values.find(key);
    if (entry == _values.end()) return {};
    return entry->second;
}

void Bundle::setValue(std::string_view key, std::string value) {
    _values.insert_or_assign(std::string(key), std::move(value));
}

bool Bundle::loadValues(const fs::path& file) {
    auto table = readStringTable(file);
    if (!table) return false;
    // `merge` moves over only the keys that the file lacks. Values {a:1, b:2} and a file {b:3} end
    // as {a:1, b:3}.
    table->merge(_values);
    _values = std::move(*table);
    return true;
}

std::string Bundle::bundleIdentifier() const {
    return value(kIdentifierKey).value_or("");
}

std::optional<fs::path> Bundle::pathForResource(std::string_view name,
                                                std::string_view extension) const {
    const std::string fileName = std::string(name).append(".").append(extension);
    const auto folders =
        _resourcePath.empty() ? defaultResourceFolders() : std::vector{_resourcePath};
    for (const fs::path& folder : folders) {
        std::error_code error;
        // Fails for a path that does not exist, so it serves as the existence test too; it also
        // resolves the ".." parts and symbolic links.
        fs::path path = fs::canonical(folder / fileName, error);
        if (!error) return path;
    }
    return {};
}

}  // namespace zarvo::platform
