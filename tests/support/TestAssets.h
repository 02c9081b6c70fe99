#pragma once

#include <memory>
#include <string>

#include "tests/support/TempFolder.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::test {

/// The resource bundle that the build assembled beside this program's folder.
[[nodiscard]] std::string bundlePath();
/// The bundle's root path, below which "svc/" lies. It ends in "/".
[[nodiscard]] std::string bundleAssetPath();

/// Fills the folder with links to the bundle's files, so that a test can add files of its own or
/// replace some, and returns its path, which ends in "/".
[[nodiscard]] std::string mirrorBundle(const TempFolder& folder);

/// The asset manager's image of that path, or null: what the engines give their devices to find
/// the default texture with.
[[nodiscard]] std::shared_ptr<image::ImageData> readBundleImage(const std::string& path);

/// Sets the asset manager up as the bridge and the engine would, with fresh document and cache
/// folders, and releases it at the end. It must outlive every content manager. One at a time.
class TestAssets {
public:
    /// `rootPath` may also be a folder of the test's own files.
    explicit TestAssets(const std::string& rootPath = bundleAssetPath());
    ~TestAssets();

    [[nodiscard]] std::string documentPath() const { return _folder.path("documents"); }
    [[nodiscard]] std::string cachePath() const { return _folder.path("caches"); }

private:
    TempFolder _folder;
};

}  // namespace zarvo::test
