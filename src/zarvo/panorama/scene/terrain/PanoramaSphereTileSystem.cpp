/*
 * Keeps the tile tree of one panorama at a time, with a preview node held beside it. reset() swaps
 * the tree when the panorama changes, and update() passes a traverser to the roots and then
 * announces what changed. getNode() files nodes by key in a map that the lookups read, so a node
 * can be found without walking the tree. initialize() must fill the level table first, because
 * getCurrentLevel() compares the camera's field of view with it.
 */
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/math/Scalar.h"
#include "zarvo/panorama/scene/terrain/PanoramaAddresses.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileNode.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/TileFamily.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::scene::terrain {
namespace {

constexpr std::array<double, sphere::kLevelCount> kFovDegrees{90, 50, 30};
constexpr double kPreviewTileSize = 512;

// Scene manager, camera and lens must all exist by the time this is called. The constructor does
// not call it, but initialize() does.
const node::camera::lense::ILense& lenseOf(const view::IRenderView& view) {
    return *view.getSceneManager()->getCamera()->getLense();
}

/// Which of `count` equal parts of `range` holds the angle, or lies nearest to it.
int partOf(double angle, double range, int count) {
    const auto step = static_cast<float>(range / count);
    // The clamp puts angles outside the range into the first or last part. With 8 columns over a
    // full turn a step is about 0.785, so 2 radians gives 2.55 and column 2, while -2 gives column
    // 0.
    return std::clamp(math::saturatingCast<int>(angle / step), 0, count - 1);
}

}  // namespace

PanoramaSphereTileSystem::PanoramaSphereTileSystem(ITerrain* terrain, view::IRenderView& view,
                                                   std::shared_ptr<const PanoramaSphere> sphere)
    : TileSystemBase(terrain), _view(view), _sphere(std::move(sphere)) {}

void PanoramaSphereTileSystem::initialize() {
    calculateHeightPerLevel();
    calculateViewSizePerLevel();
}

void PanoramaSphereTileSystem::release() {
    TileSystemBase::release();
    _dropTree();
}

void PanoramaSphereTileSystem::_dropTree() {
    // The member is emptied before any root is released, so code called back from release() finds
    // no half-released roots in it.
    for (const auto& root : std::exchange(_roots, {})) {
        root->release();
    }
    _nodes.clear();
}

void PanoramaSphereTileSystem::update(const std::shared_ptr<traverser::ITileTraverser>& traverser) {
    for (const auto& root : _roots) {
        root->update(traverser);
    }
    // Comes after the roots, so that changes made during this pass are announced in the same pass.
    _announceChanges(*traverser);
}

void PanoramaSphereTileSystem::reset(const std::shared_ptr<panorama::PanoramaInfo>& info) {
    if (info->getPanoId() == getPanoramaId()) return;

    // Replaced before the old tree is dropped: from here on removeRegisteredNode() ignores calls
    // that name the old panorama.
    _info = info;
    _tileCenter = info->getNodeCoord();
    // What the old tree did since the last update concerns nodes that are gone.
    _forgetChanges();
    _dropTree();

    // Must follow _dropTree(), which clears the map; otherwise getNode() could hand back the old
    // panorama's node.
    _previewNode = getNode({}, 0);
    if (getPanoramaId() != INVALID_PANOID) {
        dispatch({this, PanoramaTileSystemEvent::PreviewNodeCreated}, _previewNode);
    }
    // The root level has 4 rows of 8 columns, so 32 roots are made, even for the invalid id, which
    // gets no preview event.
    for (int row = 0; row < sphere::rowCount(sphere::kRootLevel); ++row) {
        for (int column = 0; column < sphere::columnCount(sphere::kRootLevel); ++column) {
            addCreatedNode(_roots.emplace_back(getNode({sphere::kRootLevel, row, column}, 0)));
        }
    }
}

PanoramaSphereTileSystem::Node PanoramaSphereTileSystem::getNode(const TileKey& key, int slot) {
    // The reference points into the map and stays valid while other keys are inserted, but not if
    // this key is erased.
    Node& node = _nodes[key];
    if (!node) node = std::make_shared<PanoramaSphereTileNode>(_sphere->getBound(key), *this);
    node->initialize(_tileCenter, getPanoramaId(), key, slot);

    Matrix4d placement;
    Matrix4d::BuildTransform(&placement, _tileCenter, _sphere->getNorthRotation(getPanoramaId()),
                             Vector3d::UnitScale());
    // The bound starts again from the sphere's own box each time, so reusing a node does not apply
    // the placement twice.
    const Box3d& box = _sphere->getBox(key);
    node->getBound()->fromExtremes(box.min, box.max);
    node->getBound()->transform(placement);
    return node;
}

void PanoramaSphereTileSystem::removeRegisteredNode(const TileKey& key,
                                                    const std::string& panoramaId) {
    if (panoramaId == getPanoramaId()) _nodes.erase(key);
}

void PanoramaSphereTileSystem::correctNodePositions() {
    // Nodes made later by getNode() take this centre too, so they line up with the moved ones.
    _tileCenter = _info->getPanoCoord();
    if (_previewNode) _previewNode->correctPosition(_tileCenter);
    for (const auto& root : _roots) {
        root->correctPosition(_tileCenter);
    }
}

ITileSystem::NodeList PanoramaSphereTileSystem::getLiveNodes() const {
    NodeList nodes(_roots.begin(), _roots.end());
    // Walks breadth first over a list that grows meanwhile. An index and a copied pointer are used
    // because push_back() may move the elements.
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        const auto parent = nodes[next];
        if (parent->isLeaf()) continue;
        for (int slot = 0; slot < parent->getChildrenCount(); ++slot) {
            nodes.push_back(parent->getChildren(slot));
        }
    }
    return nodes;
}

std::shared_ptr<ITileNode> PanoramaSphereTileSystem::findNode(const TileKey& key) const {
    const auto found = _nodes.find(key);
    return found != _nodes.end() ? found->second : nullptr;
}

std::shared_ptr<ITileNode> PanoramaSphereTileSystem::findNodeOrParent(const TileKey& key) const {
    // Tries the key itself first, then coarser levels down to 0. A negative level finds nothing.
    for (int level = key.level; level >= 0; --level) {
        if (auto node = findNode(ancestorAt(key, level))) return node;
    }
    return nullptr;
}

int PanoramaSphereTileSystem::getRow(int level, double angle) const {
    return partOf(math::PI_OVER_2 + angle, math::PI, sphere::rowCount(level));
}

int PanoramaSphereTileSystem::getColumn(int level, double angle) const {
    return partOf(angle, 2 * math::PI, sphere::columnCount(level));
}

std::shared_ptr<TileUriFunc> PanoramaSphereTileSystem::getTileUriFunc(
    const std::shared_ptr<TileUriFuncData>& data) const {
    return std::make_shared<TileUriFunc>(
        [this, data](const TileKey& key, const std::string& suffix) {
            return MakeSphereTileAddress(data->uris, _info->getImagePath(), key, suffix);
        });
}

const PanoramaTileInfoPerLevel& PanoramaSphereTileSystem::getTileInfoPerLevel(int level) const {
    // The clamp works at both ends, so kMaskLevel gets the entry of level 0.
    return _levels[std::clamp(level, 0, sphere::kFinestLevel)];
}

int PanoramaSphereTileSystem::getCurrentLevel() const {
    const double fov = lenseOf(_view).getFov();
    // Counts the levels whose field of view is strictly wider than the camera's. At 60 degrees
    // only 90 is wider, giving level 1; at 40 both 90 and 50 are, giving 2; at 25 the count is 3
    // and is capped at 2.
    const auto wider = std::ranges::count_if(_levels, [&](auto& info) { return info.fov > fov; });
    return std::min(static_cast<int>(wider), sphere::kFinestLevel);
}

void PanoramaSphereTileSystem::calculateHeightPerLevel() {
    for (int level = 0; level < sphere::kLevelCount; ++level) {
        _levels[level].fov = kFovDegrees[level] * math::DegToRad;
        // Gives 1, 32 and 128 tiles for levels 0, 1 and 2.
        _levels[level].tileCount = sphere::rowCount(level) * sphere::columnCount(level);
    }
    _levels[sphere::kPreviewLevel].tileSize = kPreviewTileSize;
}

void PanoramaSphereTileSystem::calculateViewSizePerLevel() {
    const auto& lense = lenseOf(_view);
    // Tangents of half the angles, scaled below by the sphere's radius: 90 degrees at an aspect
    // ratio of 1 gives 16 by 16 for every level. The lens is read only here, so a later zoom needs
    // another call.
    const Vector2d spread(std::tan(lense.getFov() * lense.getAspectRatio() / 2),
                          std::tan(lense.getFov() / 2));
    for (auto& info : _levels) {
        info.viewSize = spread * sphere::kRadius;
    }
}

}  // namespace zarvo::scene::terrain
