/*
 * Decides which labels of a view are shown in a frame and turns them into drawable shapes.
 * extractShape() drives this: layers hand their labels to the policies, which collect, sort and
 * deploy them in z-order and then write them into a front and a background group. The outcome of a
 * competition is held and reused while the labels, the view and the policies stay the same.
 * initialize() must run before frames are extracted, since it creates the atlases, the indices and
 * the label tree.
 */
#include "zarvo/geometry/label/LabelManager.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/label/ILabelLayer.h"
#include "zarvo/geometry/label/ILabelsContainer.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/geometry/label/drawing/LabelShapeDataComponent.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"
#include "zarvo/geometry/label/policy/collection/ILabelCollector.h"
#include "zarvo/geometry/label/transition/LabelTransitionFactory.h"
#include "zarvo/geometry/serialization/PrimitiveData.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/physics/bvh/LabelBVHNode.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/traverser/ShapeCollector.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::label {
namespace {

using policy::ILabelPolicy;

// Four vertices per quad make 32768 vertices, so the highest index, 32767, fits the 16-bit index
// type.
constexpr std::uint32_t kQuadsPerComponent = 8192;
constexpr std::uint32_t kIndexCount = kQuadsPerComponent * 6;

/// Labels this many pixels outside the view may still reach into it.
constexpr int kViewportMargin = 50;
/// The range of a label's z, as shares of the camera's.
constexpr double kMinHeightShare = 0.7;
// With the camera at a height of 1000 the range is 700 to 1200. LabelAnchor::project() caps a
// label's z at the upper end.
constexpr double kMaxHeightShare = 1.2;

// Together these turn a tick into a transition step: 16.6 ms give 1/60, 33.2 ms give 2/60, and the
// steps of 996 ms add up to 1.
constexpr float kMillisecondsPerFrame = 16.6f;
constexpr float kFramesPerSecond = 60.0f;

std::int32_t zOrderOf(const std::shared_ptr<ILabelPolicy>& policy) {
    return policy->getPolicyData().zOrder;
}

// The index pattern does not depend on the labels, so one buffer is filled once and handed to the
// components of both groups.
std::shared_ptr<graphics::buffer::IIndexBuffer> makeQuadIndices(
    graphics::device::IGraphicsDevice& device) {
    auto indices = device.createIndexBuffer(graphics::DataType::Uint16,
                                            graphics::BufferUsageType::Stream, kIndexCount);
    const auto bytes = std::make_shared<base::container::ByteArray>(indices->getByteLength());
    serialization::PrimitiveData::FillSpriteQuadIndices(*bytes, kQuadsPerComponent);
    indices->upload(bytes, 0, kIndexCount);
    return indices;
}

policy::collection::CollectorParam makeCollectorParam(const view::IRenderView& view) {
    const auto area = view.getViewport().getLocalMarginedViewport(kViewportMargin);
    const double cameraHeight = view.getSceneManager()->getCamera()->getAbsolutePosition().z;
    const float heightScale =
        view.getEffectParameter(graphics::effect::ViewEffectParameterType::ViewScale).z;
    return {.min = Vector2f(area.x, area.y),
            .max = Vector2f(area.x + area.width, area.y + area.height),
            .heightParam = {.heightScale = heightScale,
                            .minHeight = cameraHeight * kMinHeightShare,
                            .maxHeight = cameraHeight * kMaxHeightShare}};
}

// Stricter than ==: 0.0 and -0.0 differ, which costs no more than a repeated competition, while a
// NaN equals its own copy and so does not force a new one in every frame. T must be trivially
// copyable and free of padding.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Field by field, as the padding between them may hold anything.
bool LabelManager::_SameView(const CompetedView& a, const CompetedView& b) {
    // A field added to CompetedView or its parameters has to be compared here too, or a change of
    // it would leave an outdated competition in place.
    const auto& p = a.param;
    const auto& q = b.param;
    return sameBits(a.viewProjection, b.viewProjection) && sameBits(a.cameraRight, b.cameraRight) &&
           sameBits(a.cameraTop, b.cameraTop) && sameBits(a.tiltWeight, b.tiltWeight) &&
           sameBits(a.distancePerPixel, b.distancePerPixel) && sameBits(a.fontScale, b.fontScale) &&
           sameBits(a.viewport, b.viewport) && sameBits(p.min, q.min) && sameBits(p.max, q.max) &&
           sameBits(p.heightParam.heightScale, q.heightParam.heightScale) &&
           sameBits(p.heightParam.minHeight, q.heightParam.minHeight) &&
           sameBits(p.heightParam.maxHeight, q.heightParam.maxHeight);
}

LabelManager::LabelManager(view::IRenderView& view)
    : _view(view),
      _front(_makeGroup("label_manager")),
      _background(_makeGroup("label_manager_bg")) {}

LabelManager::DrawGroup LabelManager::_makeGroup(std::string name) {
    // The members are read when a component is made, not now: during construction they are still
    // null, and initialize() fills them later. Capturing their values here would hand null
    // pointers to the components.
    const auto makeComponent = [this] {
        return std::make_shared<LabelShapeDataComponent>(_view, _atlases, _competition.labelTree,
                                                         _quadIndices, kQuadsPerComponent);
    };
    return {std::move(name), {kQuadsPerComponent, makeComponent}};
}

void LabelManager::initialize() {
    _initializeGroup(_front);
    _initializeGroup(_background);
    _quadIndices = makeQuadIndices(*_view.getGraphicsDevice());
    _atlases = std::make_shared<LabelAtlasSet>(*_view.getGraphicsDevice());
    // The tree is given the manager's own clickableIds, which _deployPoies() clears together with
    // the tree.
    _competition.labelTree =
        std::make_shared<physics::bvh::LabelBVHNode>(&_view, _competition.clickableIds);
    _initializeAnimators();
}

void LabelManager::_initializeGroup(DrawGroup& group) {
    group.collector = std::make_shared<scene::traverser::ShapeCollector>(1);
    // The layer is created with the name that the group has now, whereas extractShape() reads the
    // name anew in each frame. An ID set before initialize() therefore serves both.
    group.layer = scene::factory::LayerFactory::CreateDummyLayer(group.name);
    _view.getSceneManager()->addLayer(group.layer, false);
}

void LabelManager::_initializeAnimators() {
    using transition::LabelTransitionFactory;
    // The index serves as the transition type, so the enumerators must run from 0 in step with the
    // array. Animators::select() looks them up by the same number.
    for (std::size_t i = 0; i < _iconAnimators.entrances.size(); ++i) {
        const auto type = static_cast<style::TransitionType>(i);
        _iconAnimators.entrances[i] = LabelTransitionFactory::CreateEntranceIcon(type);
        _iconAnimators.exits[i] = LabelTransitionFactory::CreateExitIcon(type);
        _textAnimators.entrances[i] = LabelTransitionFactory::CreateEntranceText(type);
        _textAnimators.exits[i] = LabelTransitionFactory::CreateExitText(type);
    }
}

// Needs an earlier initialize(), as the collectors and the label tree are used without a check.
// The policies are released but stay in the table, while the emptied order makes extractShape()
// return early until the order is marked dirty.
void LabelManager::release() {
    _releaseGroup(_front);
    _releaseGroup(_background);
    for (const auto& [id, policy] : _policies) {
        policy->release();
    }
    _order.clear();
    _labelLayers.clear();
    _competitionHeld = false;
    _competition.labelTree->reset();
    _quadIndices.reset();
    // The member is already null while the set is being released, and a second call finds nothing
    // to release.
    if (const auto atlases = std::exchange(_atlases, nullptr)) atlases->release();
}

void LabelManager::_releaseGroup(DrawGroup& group) {
    if (const auto layer = std::exchange(group.layer, nullptr)) {
        _view.getSceneManager()->removeLayer(layer);
        layer->release();
    }
    group.collector->reset();
    group.components.release();
}

void LabelManager::enable() {
    _competitionHeld = false;
    _competition.labelTree->build();
    // The held outcome is dropped along with the rebuild, because only a full competition resets
    // the tree and starts from empty ID lists. The callback uses `this`, so the subscription must
    // not outlive the manager; disable() ends it.
    _onViewportChanged = _view.subscribe(view::ViewEvent::ViewportChanged, [this] {
        _competitionHeld = false;
        _competition.labelTree->build();
    });
    for (const auto& [id, policy] : _policies) {
        policy->enable();
    }
}

void LabelManager::disable() {
    _competitionHeld = false;
    for (const auto& [id, policy] : _policies) {
        policy->disable();
    }
    _onViewportChanged.reset();
}

void LabelManager::extractShape(scene::CollectorTable& collectors) {
    // Changes to the policies only set the flag, so several of them between two frames cost a
    // single sort. The sort has to come before the emptiness test, since _order is still empty
    // after the first policy is added.
    if (std::exchange(_orderDirty, false)) _updateOrder();
    if (_order.empty()) return;

    const auto param = makeCollectorParam(_view);
    // The order of these steps matters: policies start the frame before layers give them labels,
    // collect before sorting, and are sorted before they compete for places.
    _reset(param);
    for (const auto& [name, layer] : _labelLayers) {
        layer->extractLabels(_policies);
    }
    _collectPoies(param);
    _sortPoies();
    _deployPoies(param);

    const float step =
        static_cast<float>(_view.getTickMilliseconds()) / kMillisecondsPerFrame / kFramesPerSecond;
    _atlases->beginFrame();
    bool running = _makePoieVertex(_front, Policies(_order).first(_frontCount), step);
    // Written with |= rather than ||, so the background group is built even when a front
    // transition is already running.
    running |= _makePoieVertex(_background, Policies(_order).subspan(_frontCount), step);
    // A running transition needs another frame to advance, even if nothing else in the view
    // changes.
    if (running) _view.needDrawingAtNextFrame();

    collectors.emplace(_front.name, _front.collector);
    collectors.emplace(_background.name, _background.collector);
}

void LabelManager::_updateOrder() {
    _order.clear();
    for (const auto& [id, policy] : _policies) {
        _order.push_back(policy);
    }
    // Descending, and stable: policies of equal z-order keep the order of the table, which decides
    // whose rules _sortPoies() applies to their pool.
    std::ranges::stable_sort(_order, std::greater{}, zOrderOf);

    const auto firstBackground = std::ranges::find_if(
        _order, [](const auto& policy) { return policy->getPolicyData().background; });
    // The split is a position, not a filter: everything from the first background policy on goes
    // to the background group. With z-orders 30, 20 (background) and 10, the count is 1 and the
    // policy at 10 is drawn in the background as well. Without a background policy, all are in
    // front.
    _frontCount = static_cast<std::size_t>(firstBackground - _order.begin());
}

void LabelManager::_reset(const policy::collection::CollectorParam& param) {
    for (const auto& policy : _order) {
        policy->startFrame(param);
    }
}

void LabelManager::_collectPoies(const policy::collection::CollectorParam& param) {
    for (const auto& policy : _order) {
        policy->collect(param);
    }
}

// Policies of equal z-order compete as one pool, under the rules of the first of them.
void LabelManager::_sortPoies() {
    auto first = _order.begin();
    // Needs at least one policy, which extractShape() ensures. With z-orders 5, 5 and 3, the
    // second collector is absorbed by the first, and the third starts a pool of its own.
    for (auto other = first + 1; other != _order.end(); ++other) {
        if (zOrderOf(*other) != zOrderOf(*first)) {
            first = other;
            continue;
        }
        (*first)->getCollector()->absorb(*(*other)->getCollector());
    }
    // Sorting waits until the pools are complete, so that absorbed labels are ranked among the
    // others.
    for (const auto& policy : _order) {
        policy->getCollector()->sort();
    }
}

LabelManager::CompetedView LabelManager::_competedView(
    const policy::collection::CollectorParam& param) const {
    // The font scale is atomic and may change during the frame. The value read here is the one
    // that is remembered, so a later change shows up in the next comparison.
    const auto& camera = *_view.getSceneManager()->getCamera();
    const auto& area = _view.getViewport().getRectangle();
    return {.viewProjection = camera.getViewProjectionTransform(),
            .cameraRight = camera.getRight(),
            .cameraTop = camera.getTop(),
            .tiltWeight = camera.getTiltWeight(),
            .distancePerPixel = _view.getDistancePerPixel(),
            .fontScale = _fontScale,
            .viewport = {static_cast<int>(area.x), static_cast<int>(area.y),
                         static_cast<int>(area.width), static_cast<int>(area.height)},
            .param = param};
}

// The competition gives the same outcome again when nothing it reads has changed since it ran:
// it has then already moved every text to where it fits and started every exit it would start.
bool LabelManager::_keepsCompetition(const CompetedView& view) const {
    if (!_competitionHeld || LabelRevision::Current() != _competedRevision) return false;
    if (!_SameView(view, _competedViewState)) return false;
    // Also keeps the index below within _competedPolicies.
    if (_competedPolicies.size() != _order.size()) return false;
    for (std::size_t i = 0; i < _order.size(); ++i) {
        const auto& policy = *_order[i];
        const bool valid = policy.isValid();
        // Compares identity, position and validity at once, so a swap of two policies or one that
        // turns invalid forces a new competition. The stored pointers may only be compared while
        // the competition is held; adding or removing a policy drops it first.
        if (_competedPolicies[i] != std::pair{&policy, valid}) return false;
        if (valid && !policy.keepsDeployment()) return false;
    }
    return true;
}

void LabelManager::_deployPoies(const policy::collection::CollectorParam& param) {
    // Taken before anything is deployed, so that it describes the view the competition started
    // from.
    const CompetedView view = _competedView(param);
    if (_keepsCompetition(view)) {
        for (const auto& policy : _order) {
            if (policy->isValid()) policy->redeploy();
        }
        return;
    }

    _competition.competitorIds.clear();
    _competition.clickableIds.clear();
    _competition.labelTree->reset();
    _competedPolicies.clear();
    // Highest z-order first, so these policies take their places before lower ones do. They share
    // the ID lists and the tree in _competition, which is why those are emptied before the loop
    // and not within it.
    for (const auto& policy : _order) {
        const bool valid = policy->isValid();
        if (valid) {
            policy->deploy();
        } else {
            policy->forgetDeployment();
        }
        _competedPolicies.emplace_back(policy.get(), valid);
    }
    // What the competition itself changed is part of the outcome it keeps.
    _competedRevision = LabelRevision::Current();
    _competedViewState = view;
    _competitionHeld = true;
}

// Both resets come before the early return, so a group that has become empty does not keep the
// shapes of the last frame.
bool LabelManager::_makePoieVertex(DrawGroup& group, Policies policies, float step) {
    group.collector->reset();
    group.components.reset();

    std::uint32_t length = 0;
    for (const auto& policy : policies) {
        // Counts invalid policies too, although they are skipped below, so the sum may exceed what
        // is written.
        length += policy->getLength();
    }
    if (length == 0) return false;

    // Lowest z-order first, so that higher policies are drawn on top.
    bool running = false;
    const auto extractInto = [&](auto& target) {
        std::for_each(policies.rbegin(), policies.rend(), [&](const auto& policy) {
            if (policy->isValid()) running |= policy->extractVisibleLabels(target, step);
        });
    };
    // A sum of 8192 still goes into a single component; from 8193 on the whole set is the target,
    // since one component is limited to kQuadsPerComponent. The lambda is generic because the two
    // targets differ in type.
    if (length <= kQuadsPerComponent) {
        extractInto(group.components.getComponent(length));
    } else {
        extractInto(group.components);
    }
    group.components.extractVisibleShape(*group.collector);
    return running;
}

void LabelManager::exitShape(const ILabelsContainer& container) {
    container.extractExitLables(_policies);
}

void LabelManager::clearAllTransitionLabels() {
    // Walks the order of the last extracted frame, so a policy added since then is not reached
    // yet.
    for (const auto& policy : _order) {
        policy->clearTransitionLabels();
    }
}

void LabelManager::addLabelLayer(const std::string& name,
                                 const std::shared_ptr<ILabelLayer>& layer) {
    // emplace() keeps an existing entry, so a second layer of the same name is ignored until the
    // first is removed.
    _labelLayers.emplace(name, layer);
}

void LabelManager::addSceneLabelLayer(const std::string& name,
                                      const std::shared_ptr<scene::layer::ILayer>& layer) {
    if (auto labels = std::dynamic_pointer_cast<scene::layer::ILabelSource>(layer)) {
        _labelLayers.emplace(name, std::move(labels));
    }
}

void LabelManager::exitShapeLabels(const scene::node::shape::IShape& shape) {
    // A shape that holds no labels fails the cast and is passed over.
    if (const auto* container = dynamic_cast<const ILabelsContainer*>(&shape)) {
        exitShape(*container);
    }
}

void LabelManager::removeLabelLayer(const std::string& name) {
    _labelLayers.erase(name);
}

void LabelManager::updateTerrainHeight(const scene::TileKey& key) {
    // Each entry is copied, because a layer may remove itself during its call.
    for (auto next = _labelLayers.begin(); next != _labelLayers.end();) {
        const auto [name, layer] = *next;
        layer->updateTerrainHeight(key);
        // Searching by name needs no iterator that survived the call. If layer "a" removes itself
        // or "b", the search still goes on with the next name present, such as "c".
        next = _labelLayers.upper_bound(name);
    }
}

void LabelManager::addPolicy(const std::shared_ptr<ILabelPolicy>& policy) {
    // The argument may be the very entry that is about to go.
    const auto added = policy;  // NOLINT(performance-unnecessary-copy-initialization)
    // Clears the way for emplace(), which would keep an old policy of this name, and marks the
    // order dirty for the new one.
    removePolicy(added->getName());
    // The policy receives a pointer into this manager, so it must not use it after the manager is
    // gone.
    added->setReferenceData({&_competition});
    _competitionHeld = false;
    _policies.emplace(added->getName(), added);
}

void LabelManager::removePolicy(const std::string& id) {
    // Set even if the ID is unknown, because addPolicy() relies on it for a policy with a new
    // name.
    _orderDirty = true;
    _competitionHeld = false;
    // Taking the entry out first means that the table no longer lists the policy while it is being
    // released, and the extracted node keeps it alive until the end.
    const auto removed = _policies.extract(id);
    if (!removed) return;

    removed.mapped()->release();
    // The tree's labels point to their policies. The next frame fills it again.
    _competition.labelTree->reset();
    _view.needDrawingAtNextFrame();
}

const std::shared_ptr<ILabelPolicy>& LabelManager::getPolicy(const std::string& id) const {
    // Gives an unknown ID a null pointer that can be returned by reference. A reference to a found
    // entry is valid only until that policy is removed, so a caller that keeps it longer needs a
    // copy.
    static const std::shared_ptr<ILabelPolicy> kNone;
    const auto found = _policies.find(id);
    return found != _policies.end() ? found->second : kNone;
}

transition::Transition LabelManager::getIconTransition(const style::TransitionData& data) const {
    return _iconAnimators.select(data);
}

transition::Transition LabelManager::getTextTransition(const style::TransitionData& data) const {
    return _textAnimators.select(data);
}

transition::Transition LabelManager::Animators::select(const style::TransitionData& data) const {
    // The result holds plain pointers that this manager's animators own. at() throws
    // std::out_of_range for a type beyond the array.
    return {.entrance = entrances.at(static_cast<std::size_t>(data.entrance)).get(),
            .exit = exits.at(static_cast<std::size_t>(data.exit)).get()};
}

}  // namespace zarvo::geometry::label
