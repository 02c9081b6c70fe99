/*
 * Turns bundle paths into file contents, and answers with one shared empty chunk both when a path
 * is refused and when reading throws a standard exception.
 */
#include "bridge/container/AssetAccessorIOS.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "zarvo/base/io/file/File.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::bridge {

void AssetAccessorIOS::setRootPath(const std::string& path) {
    _rootPath = path;
    common::log2Info(common::kApiTag, "ASSET ROOT PATH: %s", common::LogText(path).c_str());
}

bool AssetAccessorIOS::_staysInside(const std::string& path) const {
    // The root is cut off first, so that a root containing ".." itself does not count against the
    // name.
    const std::filesystem::path name =
        path.starts_with(_rootPath) ? path.substr(_rootPath.size()) : path;
    // Whole components are compared: "a/../b" is refused, while "a..b/c" passes.
    return std::find(name.begin(), name.end(), "..") == name.end();
}

AssetAccessorIOS::Chunk AssetAccessorIOS::getAssetChunk(const std::string& path) {
    if (!_staysInside(path)) return _nullChunk;
    try {
        return base::io::file::File::ReadAll(path);
    } catch (const std::exception&) {
        return _nullChunk;
    }
}

std::shared_ptr<const base::container::ByteArray> AssetAccessorIOS::mapAssetChunk(
    const std::string& path) {
    if (!_staysInside(path)) return _nullChunk;
    try {
        return base::io::file::File::MapAll(path);
    } catch (const std::exception&) {
        return _nullChunk;
    }
}

}  // namespace zarvo::bridge
