#pragma once

#include <memory>
#include <string>

#include "zarvo/base/container/ByteArray.h"

namespace zarvo::content::asset {

/// Reads the files of the resource bundle. The platform bridge implements it and installs it in the
/// asset manager, which calls it under its lock from any thread.
class IAssetAccessor : public virtual base::object::IObject {
public:
    virtual void setRootPath(const std::string& path) = 0;
    [[nodiscard]] virtual bool isCachable() const = 0;

    /// The root path joined with the name.
    [[nodiscard]] virtual std::string getAssetPath(const std::string& name) const = 0;
    /// The whole file, or the null chunk when it cannot be read.
    [[nodiscard]] virtual std::shared_ptr<base::container::ByteArray> getAssetChunk(
        const std::string& path) = 0;
    [[nodiscard]] virtual std::shared_ptr<base::container::ByteArray> getNullChunk() const = 0;
    /// Like getAssetChunk(), for large files that are read in small parts: an accessor that reads
    /// from disk may map the file rather than load it.
    [[nodiscard]] virtual std::shared_ptr<const base::container::ByteArray> mapAssetChunk(
        const std::string& path) {
        return getAssetChunk(path);
    }
};

}  // namespace zarvo::content::asset
