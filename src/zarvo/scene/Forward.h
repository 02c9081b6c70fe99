#pragma once

#include <map>
#include <memory>
#include <string>

namespace zarvo::scene {

class ISceneManager;
struct TileKey;

namespace layer {
class ILayer;
class ITileLoader;
struct TileRequest;
}  // namespace layer

namespace layer::policy {
class ILayerPolicy;
}

namespace layer::policy::animation {
class IShapeAnimator;
}

namespace mesh {
class IMesh;
}

namespace node::camera {
class ICamera;
}

namespace node::camera::lense {
class ILense;
}

namespace node::shape {
class IShape;
}

namespace terrain {
class ITerrain;
class ITileNode;
class ITileSystem;
}  // namespace terrain

namespace traverser {
class IShapeCollector;
class ITileTraverser;
}  // namespace traverser

/// What one frame draws: the collector of every layer, by layer id.
using CollectorTable = std::map<std::string, std::shared_ptr<traverser::IShapeCollector>>;

}  // namespace zarvo::scene
