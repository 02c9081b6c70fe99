/*
 * Files a group's labels in a table of tiles and, at each extraction, offers the policy only those
 * of the tiles the view shows. Adding and removing change the group's own map at once and post the
 * matching table change as a job, whose completion enables or releases the labels. Single adds
 * queue until the engine's next update event; batches, removals and rebuilds flush that queue
 * first, so the table sees the changes in call order. The view's tiling is compared before labels
 * enter and at each extraction, because the table's keys hold for one tiling only.
 */
#include "zarvo/app/api/label/LodLabelGroup.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/label/PointLabel.h"
#include "zarvo/app/api/label/ViewQueries.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/scene/traverser/ITileTraverser.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::label {
namespace {

constexpr int kTopLevel = 17;
/// A tile system knows this many levels beyond the finest that can be current.
constexpr int kSpareLevels = 2;

/// Tiles of at least this many pixels hold more labels.
constexpr double kLargeTileResolution = 768.0;
constexpr std::size_t kLargeTileFactor = 4;

const scene::terrain::ITerrain& terrainOf(const view::IRenderView& view) {
    return *view.getSceneManager()->getTerrain();
}

// A negative limit counts as 0. With a limit of 128, tiles of 768 pixels or more get 128 * 4 = 512
// and smaller ones 128. The constructor asks once, so a later change of the option does not alter
// the limit.
std::size_t effectiveTileLimit(const view::IRenderView& view, std::int32_t limit) {
    const bool large = terrainOf(view).getOption().visibleTileResolution >= kLargeTileResolution;
    return static_cast<std::size_t>(std::max(limit, 0)) * (large ? kLargeTileFactor : 1);
}

}  // namespace

LodLabelGroup::LodLabelGroup(IAppEngine* engine, view::IRenderView* view,
                             const LodLabelGroupData& data)
    : LabelGroupBase(engine, view, data.toGeometry()),
      _radius(data.radius),
      _table(effectiveTileLimit(*view, data.tileLimit)) {}

void LodLabelGroup::_extractLabels(geometry::label::policy::ILabelPolicy& policy, int level) {
    _followTiling();
    const auto& traverser = terrainOf(*_view).getTraverser();
    if (!traverser) return;

    // The table ends at its finest level. At view level 19 with a topLevel of 17, the tiles of 17
    // are looked up, while the labels are still told 19.
    const int tileLevel = std::min(level, _tiling.topLevel);
    for (const auto& [key, node] : traverser->getVisibleNodeKeyTable()) {
        // A leaf one level coarser has no finer tiles in the view to speak for its area, so its
        // own list is used.
        if (key.level == tileLevel || (key.level == tileLevel - 1 && node->isLeaf())) {
            _table.forEachLabel(key, [&](PointLabel* label) {
                // A label that is not enabled yet, or is removed but still listed, answers false
                // and adds nothing.
                if (label->extractLabel(policy, level)) _noteWoken(_findLabel(label->getId()));
            });
        }
    }
}

void LodLabelGroup::_followTiling() {
    const auto& option = terrainOf(*_view).getOption();
    // A maxLevel of 12 gives a topLevel of 14, and one of 16 gives 17, not 18.
    Tiling tiling{option.tileSystemType, option.origin, option.rootSize,
                  std::min(kTopLevel, option.maxLevel + kSpareLevels)};
    // The new tiling is stored first, so this compares the old value with the new one. An empty
    // group needs no rebuild but must still remember the tiling, which keys its first labels.
    if (std::exchange(_tiling, std::move(tiling)) == _tiling || _labels.empty()) return;
    // Queued labels are already in _labels, and so in the rebuild. Were their add to run after it,
    // they would be listed twice at the finest level.
    _flushAdds();

    Labels labels;
    for (const auto& [id, label] : _labels) {
        labels.push_back(label);
    }
    auto job = [this, entries = _makeEntries(labels), spacings = _makeSpacings()] {
        _table.build(entries, spacings);
    };
    _requests.post(
        *_engine, std::move(job), [] {}, "rebuild lod labels");
}

std::vector<LodTable::Entry> LodLabelGroup::_makeEntries(const Labels& labels) const {
    const auto tiles = terrainOf(*_view).getTileSystem();
    const int level = _tiling.topLevel;
    std::vector<LodTable::Entry> entries;
    entries.reserve(labels.size());
    for (const auto& label : labels) {
        const Vector3d& position = label->getPosition();
        entries.push_back({.label = label.get(),
                           .rank = label->getScore(),
                           .position = position,
                           .key = {level, tiles->getRow(level, position.y),
                                   tiles->getColumn(level, position.x)}});
    }
    return entries;
}

std::vector<float> LodLabelGroup::_makeSpacings() const {
    const auto tiles = terrainOf(*_view).getTileSystem();
    std::vector<float> spacings;
    for (int level = 0; level < _tiling.topLevel; ++level) {
        const auto radius = static_cast<float>(tiles->getTileInfoPerLevel(level).resolution *
                                               _radius * GetDisplayScale(*_engine));
        // Squared, as the table compares squared distances. With a resolution of 0.5, a _radius of
        // 20 and a display scale of 2, radius is 20 and the spacing 800, so labels must stand more
        // than about 28.3 apart.
        spacings.push_back(2 * radius * radius);
    }
    return spacings;
}

std::shared_ptr<ILodPointLabel> LodLabelGroup::getLabel(const std::string& id) const {
    return _findLabel(id);
}

std::shared_ptr<ILodPointLabel> LodLabelGroup::addLabel(PointLabelData data, Callback callback) {
    if (_refuseReleased("addLabel")) return getLabel(data.id);
    if (hasLabel(data.id)) return getLabel(data.id);
    // This comes before the insertion, since a rebuild lists all of _labels and the new label has
    // its own add to enter it.
    _followTiling();
    const auto label = _insertLabel(std::move(data));
    _queueAdd(label, std::move(callback));
    return label;
}

void LodLabelGroup::_queueAdd(std::shared_ptr<PointLabel> label, Callback callback) {
    _queuedLabels.push_back(std::move(label));
    _queuedCallbacks.push_back(std::move(callback));
    if (!_flushAtUpdate) {
        _flushAtUpdate = _engine->subscribe(EngineEvent::Update, this, &LodLabelGroup::_flushAdds);
    }
}

void LodLabelGroup::_flushAdds() {
    // A flush may come from another request before the update does; without the subscription, the
    // update no longer calls for an empty queue.
    _flushAtUpdate.reset();
    if (_queuedLabels.empty()) return;
    auto callback = [callbacks = std::exchange(_queuedCallbacks, {})] {
        for (const Callback& callback : callbacks) {
            if (callback) callback();
        }
    };
    _requestAdd(std::exchange(_queuedLabels, {}), /*isBatch=*/false, std::move(callback));
}

std::vector<std::shared_ptr<ILodPointLabel>> LodLabelGroup::addLabels(
    std::vector<PointLabelData> datas, Callback callback) {
    if (_refuseReleased("addLabels")) return {};
    _followTiling();
    _flushAdds();
    std::vector<std::shared_ptr<ILodPointLabel>> result;
    Labels added;
    result.reserve(datas.size());
    added.reserve(datas.size());
    for (PointLabelData& data : datas) {
        // The result has one label per record, in order. An id that the group already has, even
        // from earlier in the same batch, yields the existing label.
        result.push_back(hasLabel(data.id) ? _findLabel(data.id)
                                           : added.emplace_back(_insertLabel(std::move(data))));
    }
    _requestAdd(std::move(added), /*isBatch=*/true, std::move(callback));
    return result;
}

void LodLabelGroup::_requestAdd(Labels labels, bool isBatch, Callback callback) {
    // The job and the completion share the list, which keeps the labels alive while the table
    // takes their bare pointers.
    const auto added = std::make_shared<const Labels>(std::move(labels));
    auto job = [this, added, entries = _makeEntries(*added), spacings = _makeSpacings()] {
        for (const auto& label : *added) {
            label->initialize();
        }
        // Single adds that came together find an empty table as a batch does, and one label
        // stands at every level either way.
        if (_table.isEmpty()) {
            _table.build(entries, spacings);
        } else {
            _table.add(entries, spacings);
        }
    };
    auto completion = [this, added, callback] {
        for (const auto& label : *added) {
            // The label may have been removed since the request, and a newer one may bear its id,
            // so the pointers are compared.
            if (_findLabel(label->getId()) == label) {
                label->enable();
            } else {
                label->release();
            }
        }
        if (callback) callback();
    };
    _requests.post(*_engine, std::move(job), std::move(completion),
                   isBatch ? "add lod labels" : "add lod label", std::move(callback));
}

void LodLabelGroup::removeLabel(const std::string& id, Callback callback) {
    _requestRemoval({id}, "remove lod label", std::move(callback));
}

void LodLabelGroup::removeLabels(const std::vector<std::string>& ids, Callback callback) {
    _requestRemoval(ids, "remove lod labels", std::move(callback));
}

void LodLabelGroup::_requestRemoval(const std::vector<std::string>& ids, std::string jobName,
                                    Callback callback) {
    // A removal that overtook a queued add would not find the label in the table, and the add
    // would then list it again.
    _flushAdds();
    Labels removed;
    std::vector<PointLabel*> addresses;
    for (const std::string& id : ids) {
        const auto entry = _labels.extract(id);
        if (!entry) continue;
        const auto& label = removed.emplace_back(entry.mapped());
        // hide() must come before disable(): a disabled label returns from it early and hands no
        // exit to the policy.
        label->hide();
        label->disable();
        addresses.push_back(label.get());
        _leavingLabels.insert(label);
    }
    // Nothing to wait for: the removal is done.
    if (removed.empty()) {
        if (callback) callback();
        return;
    }

    auto job = [this, addresses = std::move(addresses)] { _table.remove(addresses); };
    auto completion = [this, removed = std::move(removed), callback] {
        for (const auto& label : removed) {
            label->release();
            _leavingLabels.erase(label);
        }
        // An emptied table would keep the buckets of its largest size.
        if (_leavingLabels.empty()) decltype(_leavingLabels)().swap(_leavingLabels);
        if (_engine) _engine->returnFreedMemory(removed.size());
        if (callback) callback();
    };
    _requests.post(*_engine, std::move(job), std::move(completion), std::move(jobName),
                   std::move(callback));
}

void LodLabelGroup::clearAllLabels() {
    // This waits for a running job, so that nothing can fill the table again. Adds not yet handed
    // over are cancelled as well: their labels are released below, and their callbacks are told
    // last, as those of the adds under way are, unless the engine is stopping.
    _requests.cancelAll();
    _flushAtUpdate.reset();
    _queuedLabels.clear();
    const auto abandoned = std::exchange(_queuedCallbacks, {});
    _table.clear();
    _clearPointLabels();
    // A removal's completion takes its labels out of this set, so those still here have not been
    // released by one.
    for (const auto& label : std::exchange(_leavingLabels, {})) {
        label->release();
    }
    if (!_engine->isActive()) return;
    for (const Callback& callback : abandoned) {
        if (callback) callback();
    }
}

}  // namespace zarvo::app::api::label
