#include "tests/support/TestAssets.h"

#include <filesystem>

#include "zarvo/base/io/file/File.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/content/asset/IAssetAccessor.h"

namespace zarvo::test {
namespace {

using base::container::ByteArray;
using base::io::file::File;
using content::asset::AssetManager;

class FolderAccessor final : public base::object::ObjectBase<content::asset::IAssetAccessor> {
public:
    void setRootPath(const std::string& path) override { _root = path + "/"; }
    bool isCachable() const override { return false; }
    std::string getAssetPath(const std::string& name) const override { return _root + name; }
    std::shared_ptr<ByteArray> getAssetChunk(const std::string& path) override {
        return File::IsExist(path) ? File::ReadAll(path) : _nullChunk;
    }
    std::shared_ptr<ByteArray> getNullChunk() const override { return _nullChunk; }

private:
    std::string _root;
    std::shared_ptr<ByteArray> _nullChunk = std::make_shared<ByteArray>();
};

}  // namespace

std::string bundlePath() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "ZarvoMapOpenApiBundle.bundle";
}

std::string bundleAssetPath() {
    return bundlePath() + "/assets/";
}

TestAssets::TestAssets(const std::string& rootPath) {
    AssetManager& assets = AssetManager::GetInstance();
    assets.setAssetAccessor(std::make_shared<FolderAccessor>());
    assets.setRootPath(rootPath);
    assets.setDocumentDirectoryPath(documentPath());
    assets.setCacheDirectoryPath(cachePath());
}

TestAssets::~TestAssets() {
    AssetManager::ReleaseInstance();
}

}  // namespace zarvo::test
