#include "tests/support/TestAssets.h"

#include <filesystem>

#include "bridge/container/AssetAccessorIOS.h"
#include "zarvo/content/asset/AssetManager.h"

namespace zarvo::test {

using content::asset::AssetManager;

std::string bundlePath() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "ZarvoMapOpenApiBundle.bundle";
}

std::string bundleAssetPath() {
    return bundlePath() + "/assets/";
}

TestAssets::TestAssets(const std::string& rootPath) {
    AssetManager& assets = AssetManager::GetInstance();
    assets.setAssetAccessor(std::make_shared<bridge::AssetAccessorIOS>());
    assets.setRootPath(rootPath);
    assets.setDocumentDirectoryPath(documentPath());
    assets.setCacheDirectoryPath(cachePath());
}

TestAssets::~TestAssets() {
    AssetManager::ReleaseInstance();
}

}  // namespace zarvo::test
