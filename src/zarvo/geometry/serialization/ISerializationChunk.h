#pragma once

#include "zarvo/base/object/IObject.h"

namespace zarvo::base::container {
class ByteArray;
}
namespace zarvo::geometry::style {
class IStylesSet;
}

namespace zarvo::geometry::serialization {

/// Reads the body of one chunk of a tile.
class ISerializationChunk : public virtual base::object::IObject {
public:
    /// Leaves `bytes` just behind the body, and throws if that is damaged. The caller holds the
    /// lock of `stylesSet`.
    virtual void fromByteArray(base::container::ByteArray& bytes,
                               const style::IStylesSet& stylesSet) = 0;
};

}  // namespace zarvo::geometry::serialization
