#include "bridge/container/AssetAccessorIOS.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "zarvo/base/io/file/File.h"
#include "zarvo/common/Log.h"

namespace zarvo::bridge {

void AssetAccessorIOS::setRootPath(const std::string& path) {
    _rootPath = path;
    common::log2Info(common::kApiTag, "ASSET ROOT PATH: %s", path.c_str());
}

AssetAccessorIOS::Chunk AssetAccessorIOS::getAssetChunk(const std::string& path) {
    const std::filesystem::path name =
        path.starts_with(_rootPath) ? path.substr(_rootPath.size()) : path;
    if (std::find(name.begin(), name.end(), "..") != name.end()) return _nullChunk;

    try {
        return base::io::file::File::ReadAll(path);
    } catch (const std::exception&) {
        return _nullChunk;
    }
}

}  // namespace zarvo::bridge
