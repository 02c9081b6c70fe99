/*
 * Keeps a point label's state in a small record and writes it to drawable components. A label with
 * a simple style drops its components while it lies far from the view and makes them again when it
 * comes near. Setters store the value first and reach the components only if they are bound;
 * binding writes the state again, so values set while disabled or resting still arrive. A new text
 * or style builds another set of components, which replaces the current one once it is
 * initialized. Positions also travel on to the labels and shapes that follow this one.
 */
#include "zarvo/app/api/label/PointLabel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/label/component/PointLabelComponents.h"
#include "zarvo/app/api/shape/IShape.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/IText.h"
#include "zarvo/geometry/label/ITransform.h"
#include "zarvo/geometry/label/point/IPointLabel.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/IViewport.h"
#include "zarvo/view/ShownPosition.h"

namespace zarvo::app::api::label {
namespace {

/// A label lets its components go once it lies this many view sizes out of the view, and makes
/// them again once it comes within the nearer distance, which lies beyond where labels are drawn.
constexpr double kRestDistance = 0.5;
// The gap between the two distances keeps a label near the border from resting and waking in turn
// as the view moves slightly.
constexpr double kWakeDistance = 0.25;
/// Pixels added to both, more than the view's label system looks beyond its edges.
constexpr double kNearMargin = 64.0;
/// A pixel offset is given at the reference scale, and a style may enlarge it further.
constexpr double kLargestOffsetScale = 4.0;

/// Whether components in the style keep nothing but what the record says: one look, and no
/// badges of the style.
bool isRemakeable(const std::shared_ptr<style::IPointLabelStyle>& style) {
    return style && style->getDatas().isUniform() &&
           style->getDatas().datas.front().unit.icon.badges.empty();
}

// Each call gives a number that no earlier move of any label had, so _moveTo can tell a label that
// the same move has already reached.
std::uint64_t nextMove() {
    static std::atomic<std::uint64_t> count = 0;
    return ++count;
}

/// Passes over the followers that are gone.
void forEachFollower(const auto& followers, const auto& action) {
    for (const auto& [id, follower] : followers) {
        // The locked pointer also keeps the follower alive while the action runs on it.
        if (const auto alive = follower.lock()) action(*alive);
    }
}

}  // namespace

PointLabel::PointLabel(IAppEngine* engine, view::IRenderView* view, const IInternalGroup* group,
                       InternalPointLabelData data)
    : ApiObjectBase(engine, view, data.id), _group(group) {
    // A label that can be made again from its record starts resting, and is made when it first
    // comes near the view. Other components take their copy of the record here, so that the
    // background thread reads nothing of the label itself.
    _resting = isRemakeable(data.style);
    // This must come before the record is filled, which moves the style, text and badge texts out
    // of data.
    if (!_resting) _components = _createLabelComponents(data);
    _record = {.style = std::move(data.style),
               .text = std::move(data.text),
               .position = data.position,
               .rank = data.rank,
               .badgeTexts = data.badgeTexts.empty()
                                 ? nullptr
                                 : std::make_unique<const BadgeTexts>(std::move(data.badgeTexts)),
               .transformType = data.transformType,
               .clickable = data.clickable};
}

// Built from the present record, so components made later start from the current position and
// rank, not from those the label was created with.
InternalPointLabelData PointLabel::_fullRecord() const {
    return {getLabelData(), _group->getGroupId()};
}

PointLabelData PointLabel::getLabelData() const {
    return {.style = _record.style,
            .id = getId(),
            .rank = _record.rank,
            .position = _record.position,
            .transformType = _record.transformType,
            .text = _record.text,
            .badgeTexts = _record.badgeTexts ? *_record.badgeTexts : BadgeTexts{},
            .clickable = _record.clickable};
}

PointLabel::~PointLabel() = default;

// Made by _makeExtras on first need. Without it, a label has no badges of its own, no change under
// way and no commands waiting.
struct PointLabel::Extras {
    BadgeTable badges;
    LazyComponentInitializer componentInitializer;
    /// Changes of text or style are counted as they are asked for, and as they arrive.
    int requestedGeneration = 0;
    // The two counts differ while a change is under way: 3 requested and 2 installed means that
    // the third set of components has not arrived.
    int installedGeneration = 0;
    /// The text that was asked for last, until it arrives.
    std::optional<PointTextData> requestedText;
    // Commands for the style's badges that came while disabled or changing, each with the
    // generation that it was meant for.
    std::vector<DeferredCommand> deferredCommands;
};

struct PointLabel::Motions {
    Motions(IAppEngine* engine, PointLabel& label)
        : moveAt(engine, label),
          rotateAt(engine, label),
          moveOnPath(engine, label),
          moveAndRotateOnPath(engine, label) {}

    PointLabelMoveAt moveAt;
    PointLabelRotateAt rotateAt;
    PointLabelMoveOnPath moveOnPath;
    PointLabelMoveAndRotateOnPath moveAndRotateOnPath;
};

std::vector<PointLabelMotion*> PointLabel::_motions() const {
    if (!_motionSet) return {};
    Motions& set = *_motionSet;
    return {&set.moveAt, &set.rotateAt, &set.moveAndRotateOnPath, &set.moveOnPath};
}

auto PointLabel::_makeMotions() -> Motions& {
    if (!_motionSet) {
        _motionSet = std::make_unique<Motions>(_engine, *this);
        // _doEnable switches on only motions that exist at that moment, so a set made later has to
        // catch up here.
        if (_motionsEnabled) {
            for (PointLabelMotion* motion : _motions()) {
                motion->enable();
            }
        }
    }
    return *_motionSet;
}

auto PointLabel::_createLabelComponents(const InternalPointLabelData& record) const
    -> std::shared_ptr<Components> {
    // A style that differs between levels needs components that follow the level; a uniform style,
    // or none at all, takes the plain ones.
    if (record.style && !record.style->getDatas().isUniform()) {
        return std::make_shared<component::PerLevelPointLabelComponents>(_engine, _view, _group,
                                                                         record);
    }
    return std::make_shared<component::PointLabelComponents>(_engine, _view, record);
}

// Life cycle

void PointLabel::_doInitialize() {
    // A resting label has nothing to build yet, so this does nothing for it.
    if (_components) _components->initialize();
}

// A label that could not be built disables itself, but still moves and can be given another text.
// A resting label stays so until it comes near the view.
void PointLabel::_doEnable() {
    if (!_resting) {
        if (_components && _components->getLabel()) {
            _bindComponents();
        } else {
            disable();
        }
    }
    // The flags are set after the possible disable() above, which clears them; in the other order
    // a label that could not be built would neither move nor take a new text.
    _motionsEnabled = true;
    for (PointLabelMotion* motion : _motions()) {
        motion->enable();
    }
    _changesEnabled = true;
    if (_extras) _extras->componentInitializer.enable();
}

void PointLabel::_doDisable() {
    _changesEnabled = false;
    if (_extras) _extras->componentInitializer.disable();
    _motionsEnabled = false;
    for (PointLabelMotion* motion : _motions()) {
        motion->disable();
    }
    if (_components) _components->disable();
    for (const auto& [id, badge] : _ownBadges()) {
        badge->disable();
    }
}

void PointLabel::_doRelease() {
    _changesEnabled = false;
    if (_extras) _extras->componentInitializer.release();
    _motionsEnabled = false;
    for (PointLabelMotion* motion : _motions()) {
        // Disabling alone is what a label goes through on every change of style, so motions are
        // ended explicitly only here, on release.
        motion->stop();
        motion->disable();
    }
    if (_extras) _extras->deferredCommands.clear();
    clearAllBadges();
    if (_components) _components->release();
    _sharing.reset();
}

void PointLabel::release() {
    _removed = true;
    ApiObjectBase::release();
}

void PointLabel::_bindComponents() {
    _components->enable();

    // The components may stem from an older copy of the record, so what can change meanwhile is
    // written again. Callers have checked that getLabel() is not null.
    auto& label = *_components->getLabel();
    label.setScore(_record.rank);
    label.setClickable(_record.clickable);
    label.setPixelOffset(_pixelOffset);
    label.getIcon().setDecal(PointLabelData{.transformType = _record.transformType}.isDecal());
    _pushPosition();
    _pushOrientation();

    for (const auto& [id, badge] : _ownBadges()) {
        _attach(*badge);
    }
    _runDeferredCommands();
    _engine->needDrawing();
}

// Null while the label is disabled, resting or without a built label. Setters then leave it at
// storing the value, which _bindComponents writes later.
geometry::label::IPointLabel* PointLabel::_getBoundLabel() const {
    return isEnable() && _components ? _components->getLabel().get() : nullptr;
}

// Resting

bool PointLabel::_isNearView(double views) const {
    // The margin grows with the pixel offset and the drop lift, since both can draw a label far
    // from its place. In a view of 1000 by 600 without either, a label rests beyond 0.5 * 1000 +
    // 64 = 564 pixels from the edge and wakes within 314.
    const auto area = _view->getViewport().getLocalMarginedViewport(0);
    const double margin =
        views * std::max(area.width, area.height) + kNearMargin +
        kLargestOffsetScale * (std::abs(_pixelOffset.x) + std::abs(_pixelOffset.y)) + _dropLift;
    const Vector2d point = _view->project2d(getDrawnPosition());
    // A place that projects nowhere is not near.
    return point.x > area.x - margin && point.x < area.x + area.width + margin &&
           point.y > area.y - margin && point.y < area.y + area.height + margin;
}

// Own badges, waiting commands and a change under way all need the components or their successors,
// so a label with one of these keeps what it has.
bool PointLabel::_canRest() const {
    const bool settled =
        !_extras || (_extras->badges.empty() && _extras->deferredCommands.empty() &&
                     !_isChanging() && !_extras->requestedText);
    return settled && isEnable() && _components && _components->canRemake();
}

bool PointLabel::restIfFar() {
    if (!_canRest() || _isNearView(kRestDistance)) return false;
    const auto& label = *_components->getLabel();
    // The record does not hold the entrance or the text's layout and visibility, so they are saved
    // before the components go, and _wake puts them back.
    _restingEntrance = label.isEntrance();
    _restingText = {label.getConstText().getLayout(), label.getConstText().getShow()};
    std::exchange(_components, nullptr)->release();
    _resting = true;
    return true;
}

void PointLabel::_wake() {
    _resting = false;
    _components = _createLabelComponents(_fullRecord());
    _components->initialize();
    // A failed build disables the label, which is why extractLabel asks isEnable() again after
    // waking it.
    if (!_components->getLabel()) {
        disable();
        return;
    }
    _bindComponents();
    auto& label = *_components->getLabel();
    // As it was left: a label that has been placed comes back without its entrance.
    if (!_restingEntrance) {
        label.skipEntrance();
        label.setEntrance(false);
    }
    // Set only by an earlier rest. A label that wakes for the first time keeps the layout its new
    // components chose.
    if (_restingText) {
        label.getText().setLayout(_restingText->layout);
        label.getText().setShow(_restingText->shown);
    }
}

// Visibility

void PointLabel::show() {
    // The flag changes even while the label is disabled; only the entrance and the redraw need an
    // enabled one.
    if (std::exchange(_shown, true) || !isEnable()) return;
    if (_resting) {
        _restingEntrance = true;
    } else {
        _components->setFirstEntrance();
    }
    _engine->needDrawing();
}

// Far out of the view a resting label has no exit to play; it enters again when next shown.
void PointLabel::hide() {
    if (!std::exchange(_shown, false) || !isEnable()) return;
    if (_resting) {
        _restingEntrance = true;
    } else if (auto* policy = _group->getInternalPolicy()) {
        // Without a policy no exit is handed over, and the label simply stops being extracted.
        policy->addExitLabel(*_components->getDrawableLabel());
    }
    _engine->needDrawing();
}

// The result says whether the label woke, not whether it was added: a label that wakes below its
// style's lowest level adds nothing and still returns true, so that the group can note it.
bool PointLabel::extractLabel(geometry::label::policy::ILabelPolicy& policy, int level) {
    if (!_shown || !isEnable()) return false;
    const bool woke = _resting && _isNearView(kWakeDistance);
    if (_resting && !woke) return false;
    if (woke) _wake();
    if (!isEnable() || level < _components->getMinLevel()) return woke;
    policy.addLabel(_components->getDrawableLabel());
    // The level may just have brought another icon.
    for (const auto& [id, badge] : _ownBadges()) {
        badge->updateOffset();
    }
    return woke;
}

// Text and style

void PointLabel::changeStyle(std::shared_ptr<style::IPointLabelStyle> style, bool transition) {
    _requestChange(std::move(style), transition, "Change a point label style");
}

void PointLabel::changeTextAndStyle(PointTextData text,
                                    std::shared_ptr<style::IPointLabelStyle> style,
                                    bool transition) {
    _makeExtras().requestedText = std::move(text);
    _requestChange(std::move(style), transition, "Change a point label text");
}

void PointLabel::_requestChange(std::shared_ptr<style::IPointLabelStyle> style, bool transition,
                                std::string jobName) {
    InternalPointLabelData record = _fullRecord();
    record.style = std::move(style);
    Extras& extras = _makeExtras();
    // A text that has not arrived yet is missing from the record. If the text is changed from A to
    // B and the style soon after, the second request must carry B, or its arrival would bring A
    // back.
    if (extras.requestedText) record.text = *extras.requestedText;

    const auto components = _createLabelComponents(record);
    // The components are created first, as the style and text are moved out of the record here.
    Change change{components, std::move(record.style), std::move(record.text),
                  ++extras.requestedGeneration, transition};
    extras.componentInitializer.initializeComponent(
        _engine, _view, getId(), components,
        [this, change = std::move(change)] { _install(change); }, std::move(jobName));
}

void PointLabel::_install(const Change& change) {
    // The label is disabled during the exchange, and enable() below binds the new components with
    // the full state.
    disable();
    // A resting label shows no badge of its style, having none.
    if (_components) {
        // The old components must still be unreleased here, as the new ones take over their
        // properties.
        change.components->inheritProperties(*_components);
        _components->release();
    }
    _components = change.components;
    _resting = false;
    _record.style = change.style;
    _record.text = change.text;
    // This has to be set before enable(), since binding runs the waiting commands up to the
    // installed generation.
    _extras->installedGeneration = change.generation;
    // With generation 2 arriving while 3 is requested, the text stays, because a further style
    // change would still need it.
    if (!_isChanging()) _extras->requestedText.reset();
    enable();

    // If the new components could not be built, enable() has disabled the label again and there is
    // nothing to animate.
    if (auto* label = _getBoundLabel()) {
        label->setEntrance(true);
        if (!change.transition) label->skipEntrance();
    }
}

// A tile table keeps the rank that it was given with the entry, so a new score reaches the policy
// at once but the thinning only with a rebuild.
void PointLabel::setScore(std::int64_t score) {
    _record.rank = score;
    if (auto* label = _getBoundLabel()) {
        label->setScore(score);
        _engine->needDrawing();
    }
}

void PointLabel::setClickable(bool clickable) {
    _record.clickable = clickable;
    if (auto* label = _getBoundLabel()) label->setClickable(clickable);
}

// Badges

const std::shared_ptr<Badge>& PointLabel::GetNullBadge() {
    // One shared badge stands in for every unknown id, so getBadge has something to return without
    // a null check by its callers.
    static const auto badge = std::make_shared<Badge>(nullptr, nullptr, BadgeData{});
    return badge;
}

std::shared_ptr<IBadge> PointLabel::addBadge(const BadgeData& data) {
    auto badge = std::make_shared<Badge>(_engine, _view, data);
    badge->initialize();
    // If the label is disabled, the badge waits in the table until _bindComponents attaches it.
    // With an id that is taken, the first badge stays in the table.
    if (!_makeExtras().badges.emplace(data.id, badge).second || !isEnable()) return badge;
    // A label with badges keeps its components.
    if (_resting) {
        // Waking attaches the badge as well, because it is already in the table that
        // _bindComponents walks.
        _wake();
    } else {
        _attach(*badge);
    }
    return badge;
}

void PointLabel::_attach(Badge& badge) {
    badge.setParentLabel(_components->getLabel().get());
    badge.enable();
}

void PointLabel::removeBadge(const std::string& id) {
    if (!_extras) return;
    if (const auto entry = _extras->badges.extract(id)) entry.mapped()->release();
}

void PointLabel::clearAllBadges() {
    if (!_extras) return;
    for (const auto& [id, badge] : std::exchange(_extras->badges, {})) {
        badge->release();
    }
}

std::shared_ptr<IBadge> PointLabel::getBadge(const std::string& id) const {
    const BadgeTable& badges = _ownBadges();
    const auto found = badges.find(id);
    return found != badges.end() ? found->second : GetNullBadge();
}

void PointLabel::showStyleBadge(const std::string& id) {
    // The id is captured by value, as the command may run long after this call has returned.
    _commandStyleBadges([id](Components& components) { components.showBadge(id); });
}

void PointLabel::hideStyleBadge(const std::string& id) {
    _commandStyleBadges([id](Components& components) { components.hideBadge(id); });
}

void PointLabel::showAllStyleBadge() {
    _commandStyleBadges(&Components::showAllBadge);
}

void PointLabel::hideAllStyleBadge() {
    _commandStyleBadges(&Components::hideAllBadge);
}

// Resting components have no badges of their style, and will have none when made again.
void PointLabel::_commandStyleBadges(BadgeCommand command) {
    if (isEnable() && !_isChanging()) {
        if (_components) command(*_components);
    } else {
        Extras& extras = _makeExtras();
        // Tagged with the latest request: a command given while 3 is requested and 2 installed
        // waits for the components of 3 and is not spent on those about to go.
        extras.deferredCommands.push_back({extras.requestedGeneration, std::move(command)});
    }
}

void PointLabel::_runDeferredCommands() {
    if (!_extras) return;
    auto& commands = _extras->deferredCommands;
    auto next = commands.begin();
    // Generations never fall along the list, so the loop may stop at the first later one. With
    // commands of 1, 2 and 3 and generation 2 installed, the first two run and the third stays.
    for (; next != commands.end() && next->generation <= _extras->installedGeneration; ++next) {
        next->run(*_components);
    }
    commands.erase(commands.begin(), next);
}

// Motion

void PointLabel::moveOnPath(const PathData& path) {
    // Starting a motion stops those that drive the same value. A turn by rotateAt may go on here,
    // as this path sets only the position.
    Motions& motions = _makeMotions();
    motions.moveAndRotateOnPath.stop();
    motions.moveAt.stop();
    motions.moveOnPath.moveOnPath(path);
}

void PointLabel::moveAndRotateOnPath(const PathData& path) {
    Motions& motions = _makeMotions();
    motions.moveOnPath.stop();
    motions.moveAt.stop();
    // This path also sets the angle, so a separate turn would compete with it.
    motions.rotateAt.stop();
    motions.moveAndRotateOnPath.moveOnPath(path);
}

void PointLabel::moveAt(const Vector3d& position, std::uint32_t duration) {
    Motions& motions = _makeMotions();
    motions.moveOnPath.stop();
    motions.moveAndRotateOnPath.stop();
    motions.moveAt.moveAt(position, duration);
}

void PointLabel::rotateAt(float angle, std::uint32_t duration) {
    Motions& motions = _makeMotions();
    motions.moveAndRotateOnPath.stop();
    motions.rotateAt.rotateAt(angle, duration);
}

// A running rotateAt is left alone, as it does not move the label.
void PointLabel::_stopMoving() {
    if (!_motionSet) return;
    _motionSet->moveAt.stop();
    _motionSet->moveOnPath.stop();
    _motionSet->moveAndRotateOnPath.stop();
}

void PointLabel::setPosition(const Vector3d& position) {
    _stopMoving();
    setPositionFromAnimator(position);
}

// Unlike setPosition, this stops no motion, since the caller may be the running motion itself.
void PointLabel::setPositionFromAnimator(const Vector3d& position) {
    _moveTo(position, nextMove());
}

void PointLabel::_moveTo(Vector3d position, std::uint64_t move) {
    _lastMove = move;
    _record.position = position;
    _pushPosition();

    const auto carry = [&](PointLabel& follower) {
        // Labels may follow each other in a circle. If A moves with number 7 and carries B, B
        // finds 7 already on A and stops there. A follower listed in both tables is likewise
        // carried once.
        if (follower._lastMove == move) return;
        // A follower's own motion ends here, or its next step would pull it away again.
        follower._stopMoving();
        follower._moveTo(position, move);
    };
    if (!_sharing) return;
    forEachFollower(_sharing->transformLabels, carry);
    forEachFollower(_sharing->positionLabels, carry);
    forEachFollower(_sharing->transformShapes,
                    [&](shape::IShape& follower) { follower.setPosition(position); });
}

void PointLabel::_pushPosition() {
    if (auto* label = _getBoundLabel()) {
        const Vector3d drawn = getDrawnPosition();
        label->setPosition(drawn.xy());
        label->setHeight(static_cast<float>(drawn.z));
        _engine->needDrawing();
    }
}

// Only the drawing is lifted: the recorded position, and with it the followers, stay where they
// are.
void PointLabel::setDropLift(double pixels) {
    _dropLift = pixels;
    _pushPosition();
}

Vector3d PointLabel::getDrawnPosition() const {
    if (_dropLift == 0.0 || !_view) return _record.position;
    // A label lifted above the horizon stands in the air over its place, where it is drawn.
    const Vector2d lift(0.0, _dropLift);
    // Screen y grows downwards, so the lift is subtracted: a place shown at (300, 400) with a lift
    // of 50 is drawn at (300, 350).
    return view::GetPositionShownAt(*_view, _view->project2d(_record.position) - lift,
                                    _record.position);
}

void PointLabel::setOrientation(float angle) {
    if (_motionSet) {
        _motionSet->rotateAt.stop();
        _motionSet->moveAndRotateOnPath.stop();
    }
    _orientation = angle;
    _pushOrientation();
}

void PointLabel::setOrientationFromAnimator(float angle) {
    _orientation = angle;
    _pushOrientation();

    if (!_sharing) return;
    forEachFollower(_sharing->transformLabels, [&](PointLabel& follower) {
        // Followers turn through setOrientation, which passes nothing on, so the angle goes one
        // step and cannot circle. A label that follows itself is left out, as that call would stop
        // the motion now running.
        if (&follower != this) follower.setOrientation(angle);
    });
    forEachFollower(_sharing->transformShapes, [&](shape::IShape& follower) {
        follower.setOrientation(Quaterniond(EulerAngled(0.0, 0.0, angle)));
    });
}

void PointLabel::_pushOrientation() {
    if (auto* label = _getBoundLabel()) {
        label->getIcon().getTransform().setRotation(
            Quaternionf(EulerAnglef(0.0F, 0.0F, _orientation)));
        _engine->needDrawing();
    }
}

// The offset also widens the margin in _isNearView, so a large one delays resting and brings
// waking forward.
void PointLabel::setPixelOffset(const Vector2f& offset) {
    _pixelOffset = offset;
    if (auto* label = _getBoundLabel()) {
        label->setPixelOffset(offset);
        _engine->needDrawing();
    }
}

// What few labels use

auto PointLabel::_makeExtras() -> Extras& {
    if (!_extras) {
        _extras = std::make_unique<Extras>();
        // Extras made after _doEnable would otherwise keep a disabled initializer.
        if (_changesEnabled) _extras->componentInitializer.enable();
    }
    return *_extras;
}

// The shared empty table lets callers loop or search without creating Extras.
const BadgeTable& PointLabel::_ownBadges() const {
    static const BadgeTable kNone;
    return _extras ? _extras->badges : kNone;
}

bool PointLabel::_isChanging() const {
    return _extras && _extras->installedGeneration != _extras->requestedGeneration;
}

// Followers

PointLabel::Sharing& PointLabel::_makeSharing() {
    if (!_sharing) _sharing = std::make_unique<Sharing>();
    return *_sharing;
}

void PointLabel::addPositionShareLabel(const std::shared_ptr<IPointLabel>& label) {
    // The table does not keep the follower alive. A label of another class casts to null and is
    // passed over when moves are handed on; adding the same id again replaces the earlier
    // follower.
    _makeSharing().positionLabels[label->getId()] = std::dynamic_pointer_cast<PointLabel>(label);
}

void PointLabel::removePositionShareLabel(const std::string& id) {
    if (_sharing) _sharing->positionLabels.erase(id);
}

void PointLabel::addTransformShareLabel(const std::shared_ptr<IPointLabel>& label) {
    // These followers take the animator's angle as well as the position.
    _makeSharing().transformLabels[label->getId()] = std::dynamic_pointer_cast<PointLabel>(label);
}

void PointLabel::removeTransformShareLabel(const std::string& id) {
    if (_sharing) _sharing->transformLabels.erase(id);
}

void PointLabel::addTransformShareShape(const std::shared_ptr<shape::IShape>& shape) {
    _makeSharing().transformShapes[shape->getId()] = shape;
}

void PointLabel::removeTransformShareShape(const std::string& id) {
    if (_sharing) _sharing->transformShapes.erase(id);
}

}  // namespace zarvo::app::api::label
