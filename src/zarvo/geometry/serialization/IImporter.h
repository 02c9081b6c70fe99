#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/object/IObject.h"

namespace zarvo::base::container {
class ByteArray;
}
namespace zarvo::base::io {
class Uri;
}
namespace zarvo::content {
class IContentManager;
}

namespace zarvo::geometry::serialization {

class IShapeData;

/// Decodes one binary geometry format. A reader makes one per load on the engine thread and then
/// runs it on a worker; it never touches the device.
class IImporter : public virtual base::object::IObject {
public:
    /// Reads from the position of `bytes`, which may hold anything: a failure is logged and leaves
    /// no shape data. `uri` may be null.
    virtual void import(const std::shared_ptr<base::container::ByteArray>& bytes,
                        const std::shared_ptr<base::io::Uri>& uri) = 0;

    /// The result of the last import; null if there was none or it yielded nothing.
    [[nodiscard]] virtual const std::shared_ptr<IShapeData>& getShapeData() const = 0;

    virtual void serVersion(std::uint32_t version) = 0;
    [[nodiscard]] virtual std::uint32_t getVersion() const = 0;

    /// For formats that refer to further content. The manager is not owned.
    virtual void setContentManager(content::IContentManager* contentManager) = 0;
};

}  // namespace zarvo::geometry::serialization
