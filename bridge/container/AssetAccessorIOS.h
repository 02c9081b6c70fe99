#pragma once

#include <memory>
#include <string>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/content/asset/IAssetAccessor.h"

namespace zarvo::bridge {

/// Reads the resource bundle from a plain folder. The asset manager owns it and locks around it.
class AssetAccessorIOS final : public base::object::ObjectBase<content::asset::IAssetAccessor> {
public:
    using Chunk = std::shared_ptr<base::container::ByteArray>;

    /// The path ends with its separator.
    void setRootPath(const std::string& path) override;
    [[nodiscard]] bool isCachable() const override { return false; }
    [[nodiscard]] std::string getAssetPath(const std::string& name) const override {
        return _rootPath + name;
    }

    /// Names can come from a server, so one that climbs with ".." reads as missing.
    [[nodiscard]] Chunk getAssetChunk(const std::string& path) override;
    [[nodiscard]] Chunk getNullChunk() const override { return _nullChunk; }
    [[nodiscard]] std::shared_ptr<const base::container::ByteArray> mapAssetChunk(
        const std::string& path) override;

private:
    [[nodiscard]] bool _staysInside(const std::string& path) const;

    std::string _rootPath;
    const Chunk _nullChunk = std::make_shared<base::container::ByteArray>();
};

}  // namespace zarvo::bridge
