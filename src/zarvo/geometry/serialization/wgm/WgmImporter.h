#pragma once

#include "zarvo/geometry/serialization/ImporterBase.h"

namespace zarvo::geometry::serialization::wgm {

/// Imports one wgm or wbn model into a `WgmShapeData`. The file is a 16-byte header that starts
/// with "wgmh", then chunks to its end: each a 16-bit id and a body, without a length. A file that
/// starts otherwise is an empty model.
class WgmImporter final : public ImporterBase {
public:
    explicit WgmImporter(bool retainTextureBytes) : _retainTextureBytes(retainTextureBytes) {}

    [[nodiscard]] std::string toString() const override { return "wgm model"; }

private:
    std::shared_ptr<IShapeData> _doImport(base::container::ByteArray& bytes,
                                          const std::shared_ptr<base::io::Uri>& uri) override;

    const bool _retainTextureBytes;
};

}  // namespace zarvo::geometry::serialization::wgm
