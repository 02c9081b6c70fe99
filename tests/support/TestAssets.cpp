/*
 * Finds the resource bundle from the running program's own location, mirrors it through symbolic
 * links, and configures the shared AssetManager for a test's lifetime.
 */
#include "tests/support/TestAssets.h"

#include <filesystem>

#include "bridge/container/AssetAccessorIOS.h"
#include "zarvo/content/asset/AssetManager.h"

namespace zarvo::test {

using content::asset::AssetManager;

std::string bundlePath() {
    // Goes up two levels from the executable: /b/tests/run leads to
    // /b/ZarvoMapOpenApiBundle.bundle, whatever the working directory is.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "ZarvoMapOpenApiBundle.bundle";
}

std::string bundleAssetPath() {
    return bundlePath() + "/assets/";
}

std::string mirrorBundle(const TempFolder& folder) {
    namespace fs = std::filesystem;
    const fs::path bundle = bundleAssetPath();
    // The iterator gives a directory before its contents, so the mirrored parent exists by the
    // time a link is made in it.
    for (const auto& entry : fs::recursive_directory_iterator(bundle)) {
        const auto mirror = folder.path() / entry.path().lexically_relative(bundle);
        if (entry.is_directory()) {
            fs::create_directories(mirror);
        } else {
            fs::create_symlink(entry.path(), mirror);
        }
    }
    return folder.path() + "/";
}

std::shared_ptr<image::ImageData> readBundleImage(const std::string& path) {
    AssetManager& assets = AssetManager::GetInstance();
    auto image = assets.getImageDataResource(path, false);
    // The manager marks a missing image with a null-data object, which is turned into a plain null
    // pointer here.
    return assets.isNullData(image) ? nullptr : image;
}

TestAssets::TestAssets(const std::string& rootPath) {
    AssetManager& assets = AssetManager::GetInstance();
    assets.setAssetAccessor(std::make_shared<bridge::AssetAccessorIOS>());
    assets.setRootPath(rootPath);
    assets.setDocumentDirectoryPath(documentPath());
    assets.setCacheDirectoryPath(cachePath());
}

TestAssets::~TestAssets() {
    // Runs before `_folder` is destroyed, so the manager is released while its document and cache
    // folders still exist.
    AssetManager::ReleaseInstance();
}

}  // namespace zarvo::test
