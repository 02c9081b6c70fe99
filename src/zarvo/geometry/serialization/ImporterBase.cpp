/*
 * Runs a format's _doImport() and keeps what it returns, so that a std::exception thrown there
 * reaches callers only as null shape data.
 */
#include "zarvo/geometry/serialization/ImporterBase.h"

#include <exception>

#include "zarvo/common/Log.h"

namespace zarvo::geometry::serialization {

void ImporterBase::import(const std::shared_ptr<base::container::ByteArray>& bytes,
                          const std::shared_ptr<base::io::Uri>& uri) {
    // Cleared first, so that null `bytes` or a throw cannot leave the previous result behind.
    _shapeData.reset();
    try {
        if (bytes) _shapeData = _doImport(*bytes, uri);
    } catch (const std::exception& error) {
        common::log2Error(common::kCoreTag, "import of %s failed: %s", toString().c_str(),
                          error.what());
    }
}

}  // namespace zarvo::geometry::serialization
