/*
 * Keeps quadtrees of tiles in step with the camera's height and turns tile keys into addresses.
 * initialize fills a table with one entry per level, then lets the scheme add its roots. Each
 * update picks the current level from that table, lets the roots split and merge, and announces
 * the collected changes at the end. Nodes enter and leave through addNode and removeNode, which
 * keep the map from keys to nodes equal to the tree. Address functions stand apart from the tree
 * and share only the layer's template data.
 */
#include "zarvo/scene/terrain/TileTreeSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "zarvo/base/io/Uri.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/TileFamily.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/scene/terrain/TileLimits.h"
#include "zarvo/scene/terrain/TileTreeNode.h"
#include "zarvo/scene/traverser/ITileTraverser.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::scene::terrain {

namespace {

// getLevelAtHeight reads the entry after the maximum, so the table needs at least one more.
// canSplit adds the same number to its limit of 26, so no tile lies deeper than level 28.
constexpr int kLevelsBeyondMaximum = 2;
/// Rows and columns below this can be doubled within 32 bits.
constexpr std::int32_t kLargestSplitIndex = 1 << 30;
// The invalid top-level domain is reserved and does not resolve, so a layer without templates
// reaches no host.
constexpr const char* kNoTileAddress = "https://tiles.zarvo.invalid/0/0/0.jpg";

const node::camera::lense::ILense& lenseOf(const view::IRenderView& view) {
    return *view.getSceneManager()->getCamera()->getLense();
}

// Replaces the first occurrence only, and leaves a template without the placeholder as it is.
void fillIn(std::string& text, std::string_view placeholder, int value) {
    const auto at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), std::to_string(value));
}

/// Spreads the columns over the first `hostCount` templates, or over as many as are left.
base::io::Uri tileAddress(const TileUriFuncData& data, std::size_t hostCount, const TileKey& key,
                          const std::string& extra) {
    // The data can be rebuilt with fewer templates after the function was made, so the count is
    // checked on every call.
    const auto hosts = static_cast<int>(std::min(hostCount, data.uris.size()));
    if (hosts == 0) return kNoTileAddress;

    // A remainder takes the sign of the column: -5 % 3 is -2, which gives template 2. Taking the
    // absolute value after the division also keeps the smallest integer from overflowing.
    std::string text = data.uris[std::abs(key.column % hosts)];
    // No server could be asked for it: the empty address asks for nothing.
    if (text.find('\0') != std::string::npos) return {};
    fillIn(text, "[z]", key.level);
    fillIn(text, "[y]", key.row);
    fillIn(text, "[x]", key.column);
    return std::move(text) + data.query + extra;
}

/// A zero byte ends the address for the network and for the log alike, so each tile of such a
/// template would be told as refused, cut at the zero, though no server saw it. It is told once
/// for each template instead.
void TellZeroBytes(const TileUriFuncData& data) {
    static std::mutex mutex;
    static std::set<std::string> told;
    for (const std::string& uri : data.uris) {
        const std::size_t zero = uri.find('\0');
        if (zero == std::string::npos) continue;
        const std::scoped_lock lock(mutex);
        // The set is shared by all systems and compares whole strings, including what follows the
        // zero byte.
        if (!told.insert(uri).second) continue;
        common::log2Error(common::kCoreTag,
                          "the tile template %s holds a zero byte at byte %zu; its tiles are not "
                          "asked for",
                          common::LogText(uri).c_str(), zero);
    }
}

}  // namespace

void TileTreeSystem::initialize() {
    // The calculations below only fill entries that exist, so the table gets its size first. A
    // maximum of 18 gives 21 entries, for levels 0 to 20.
    _levels.resize(_option.maxLevel + 1 + kLevelsBeyondMaximum);
    calculateHeightPerLevel();
    calculateViewSizePerLevel();
    _makeRoots();
}

void TileTreeSystem::release() {
    TileSystemBase::release();
    for (const auto& root : std::exchange(_roots, {})) {
        root->release();
    }
    _nodes.clear();
}

void TileTreeSystem::update(const std::shared_ptr<traverser::ITileTraverser>& traverser) {
    // The nodes read the current level during their walk, so it must be set before the roots are
    // updated.
    _currentLevel = getLevelAtHeight(traverser->getCamera()->getAbsolutePosition().z);
    for (const auto& root : _roots) {
        root->update(traverser);
    }
    _announceChanges(*traverser);
}

void TileTreeSystem::traverse(const std::shared_ptr<traverser::ITileTraverser>& traverser) {
    for (const auto& root : _roots) {
        root->acceptTraverser(traverser);
    }
}

std::shared_ptr<ITileNode> TileTreeSystem::findNode(const TileKey& key) const {
    const auto found = _nodes.find(key);
    return found != _nodes.end() ? found->second : nullptr;
}

std::shared_ptr<ITileNode> TileTreeSystem::findNodeOrParent(const TileKey& key) const {
    // Tries the key itself first, then one level coarser each time, so the finest tile present
    // wins.
    for (int level = key.level; level >= 0; --level) {
        if (auto node = findNode(ancestorAt(key, level))) return node;
    }
    return nullptr;
}

const Box3d& TileTreeSystem::getNodeBound(const TileKey& key) {
    if (const auto node = findNode(key)) {
        _nodeBound = {node->getBound()->getMin(), node->getBound()->getMax()};
    } else {
        const Vector2d center = getTileCenter(key).xy();
        const double half = _clampedTileSize(key.level) * 0.5;
        _nodeBound.min = {center - Vector2d(half, half), _nodeBound.min.z};
        _nodeBound.max = {center + Vector2d(half, half), _nodeBound.max.z};
    }
    // The caller gets a reference to a shared member, which the next call overwrites.
    return _nodeBound;
}

std::shared_ptr<TileUriFunc> TileTreeSystem::getTileUriFunc(
    const std::shared_ptr<TileUriFuncData>& data) const {
    TellZeroBytes(*data);
    // The function shares ownership of the data and sees later changes to it, but the number of
    // hosts stays as it is now.
    return std::make_shared<TileUriFunc>(
        [data, hostCount = data->uris.size()](const TileKey& key, const std::string& extra) {
            return tileAddress(*data, hostCount, key, extra);
        });
}

const TileInfoPerLevel& TileTreeSystem::getTileInfoPerLevel(int level) const {
    return _levels[std::clamp(level, 0, static_cast<int>(_levels.size()) - 1)];
}

int TileTreeSystem::getLevelAtHeight(double height) const {
    const auto ceiling = [this](int level) { return getTileInfoPerLevel(level).height; };
    const int coarsest = _option.minLevel;
    const int finest = _option.maxLevel;

    for (int level = coarsest; level <= finest; ++level) {
        // A level reaches from its own height down to, but not including, the next one's. With
        // heights of 800, 400 and 200, a camera at 400 is at level 1.
        if (ceiling(level) >= height && height > ceiling(level + 1)) return level;
    }
    // No level matched: below the whole range the finest is right, above it the coarsest.
    return height <= ceiling(coarsest) && height < ceiling(finest) ? finest : coarsest;
}

void TileTreeSystem::calculateHeightPerLevel() {
    if (!getTerrain()) return;

    // From this height the root tile is as many pixels wide as a tile ought to be.
    const double viewSide = _view.getViewport().getRectangle().getMaxSideLength();
    // A root size of 1024, a view side of 1024, a resolution of 256 and a weight of 1 give 512 * 4
    // = 2048 for level 0 and 1024 for level 1.
    const double rootHeight = _option.rootSize * 0.5 * (viewSide / _option.visibleTileResolution) /
                              lenseOf(_view).getTanWeight();
    for (int level = 0; auto& info : _levels) {
        const double share = std::ldexp(1.0, -level);
        // Also advances the level, so the share must be computed before this line.
        info.tileCount = 1 << level++;
        info.tileSize = _option.rootSize * share;
        info.height = rootHeight * share;
        info.resolution = _option.rootSize / _option.visibleTileResolution * share;
        info.scale = _option.rootScale * share;
    }

    const auto area = getTerrain()->getArea();
    area->setMax({area->getMax().xy(), getTileInfoPerLevel(_option.minLevel).height});
}

void TileTreeSystem::calculateViewSizePerLevel() {
    const auto& lense = lenseOf(_view);
    const Vector2d spread(std::tan(lense.getFov() * lense.getAspectRatio() * 0.5),
                          std::tan(lense.getFov() * 0.5));
    for (auto& info : _levels) {
        // Uses the heights, so calculateHeightPerLevel has to run first whenever the view or the
        // lense changes.
        info.viewSize = spread * info.height;
    }
}

bool TileTreeSystem::canSplit(const TileKey& key) const {
    const auto fits = [](std::int32_t index) {
        return -kLargestSplitIndex < index && index < kLargestSplitIndex;
    };
    // The count is checked before four nodes are added, so a tree can end up to three nodes above
    // the limit.
    return _nodes.size() < kMaxTileNodes && key.level < kMaxTileLevel + kLevelsBeyondMaximum &&
           fits(key.row) && fits(key.column);
}

std::shared_ptr<TileTreeNode> TileTreeSystem::addNode(const Vector2d& center, double side,
                                                      const TileKey& key, int quadrant) {
    auto node = std::make_shared<TileTreeNode>(*this);
    // The size of 1 in z gives the box a height from -0.5 to 0.5 until it is extended.
    node->initialize({center, 0}, {side, side, 1}, key.level, key.row, key.column, quadrant);
    _nodes[key] = node;
    addCreatedNode(node);
    return node;
}

void TileTreeSystem::removeNode(const std::shared_ptr<ITileNode>& node) {
    // The node must still carry the key it was added under, or its entry stays in the map.
    _nodes.erase(node->getKey());
    addRemovedNode(node);
}

void TileTreeSystem::_addRoot(const Vector2d& center, double side, const TileKey& key) {
    _roots.push_back(addNode(center, side, key, 0));
}

double TileTreeSystem::_clampedTileSize(int level) const {
    // Unlike std::clamp, this order is defined even if the minimum exceeds the maximum; the
    // maximum then wins.
    return getTileInfoPerLevel(std::min(std::max(level, _option.minLevel), _option.maxLevel))
        .tileSize;
}

}  // namespace zarvo::scene::terrain
