#pragma once

#include <limits>
#include <memory>
#include <string>

#include "zarvo/geometry/serialization/SearializationUtils.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::common {
class ContentTexts;
}
namespace zarvo::geometry::style {
class ILabelStylesSet;
class IStylesSet;
}  // namespace zarvo::geometry::style
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::serialization::xgm {

/// Where a tile lies and what it is drawn with. It is gathered on the engine thread, so that the
/// worker that reads the tile need not look into tables which that thread changes.
struct ChunkOption {
    /// World units per tile unit. Heights are stored in world units, so z is 1.
    Vector3d scale{1, 1, 1};
    /// Half the tile's side in tile units; features that reach far past it are damage.
    double halfExtent = std::numeric_limits<double>::infinity();
    /// The tile's centre.
    Vector3d position{};
    Quaterniond orientation{};
    scene::TileKey tileKey{};
    /// From the tile's header.
    ValueType coordinateType{};
    /// The name of the style sets, which is the layer's id.
    std::string name{};
    std::shared_ptr<style::IStylesSet> stylesSet{};
    std::shared_ptr<style::ILabelStylesSet> labelStylesSet{};
    /// For the label builders; not owned.
    const view::IRenderView* view = nullptr;
    /// How warnings name the tile: its address, or its layer and key.
    std::string tileName{};
    /// Checks the tile's texts while it is read; not owned. None checks nothing.
    common::ContentTexts* texts = nullptr;
};

}  // namespace zarvo::geometry::serialization::xgm
