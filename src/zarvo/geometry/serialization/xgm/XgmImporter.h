#pragma once

#include "zarvo/geometry/serialization/ImporterBase.h"
#include "zarvo/geometry/serialization/xgm/ChunkOption.h"

namespace zarvo::geometry::serialization::xgm {

/// Imports one xgm tile. Its header is "XG", a spare byte, the kind of tile, another spare byte and
/// the type of its coordinates; kind and type choose the chunk group that reads the rest. A chunk
/// whose name is not UTF-8 is left out, and so is a label with a text that is not.
class XgmImporter final : public ImporterBase {
public:
    /// Places the tile by the view's tile system and draws it with the view's style set `name`.
    /// Engine thread only.
    XgmImporter(const view::IRenderView& view, const scene::TileKey& tileKey, std::string name);

    /// `option` must have a style set.
    explicit XgmImporter(ChunkOption option);

    [[nodiscard]] std::string toString() const override;

private:
    std::shared_ptr<IShapeData> _doImport(base::container::ByteArray& bytes,
                                          const std::shared_ptr<base::io::Uri>& uri) override;

    ChunkOption _option;
};

}  // namespace zarvo::geometry::serialization::xgm
