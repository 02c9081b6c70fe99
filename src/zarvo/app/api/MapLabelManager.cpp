/*
 * Keeps groups, styles and animators in tables by id, each table with a placeholder that failed
 * lookups fall back to. Groups are also layers of the view's label manager, so adding one
 * registers it there, and removing or clearing goes through _retire, which takes it out again.
 * Enabling and disabling the manager reaches the groups in the tables but not the animators. After
 * the release the placeholders stay, because later adds answer them.
 */
#include "zarvo/app/api/MapLabelManager.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/label/LabelGroup.h"
#include "zarvo/app/api/label/LodLabelGroup.h"
#include "zarvo/app/api/label/animator/PointLabelAnimators.h"
#include "zarvo/app/api/label/style/LabelStyles.h"
#include "zarvo/common/LogText.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/builder/PointLabelBuilder.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/raster/TransparentImage.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

using namespace label;
using namespace label::style;

TextLineStyleData placeholderText() {
    return {.fontColor = image::Color(66, 66, 66, 255), .fontSize = 14};
}

PointLabelStyleDatas placeholderPointStyle() {
    PointLabelStyleData entry;
    // A transparent image of 2 by 2 pixels gives the style an icon that shows nothing.
    entry.unit.icon.image = geometry::raster::MakeTransparentImage({2, 2});
    entry.unit.text.lineStyles = {placeholderText()};
    return {.datas = {entry}};
}

PolylineLabelStyleDatas placeholderPolylineStyle() {
    PolylineLabelStyleData entry;
    entry.unit.text = placeholderText();
    return {.datas = {entry}};
}

// The object comes back initialised but not enabled; a caller that wants it enabled does that
// itself.
template <class Object>
std::shared_ptr<Object> makeInitialized(const auto&... arguments) {
    auto object = std::make_shared<Object>(arguments...);
    object->initialize();
    return object;
}

}  // namespace

// Placeholders stay outside byId, so the loops that enable, disable or clear the tables pass them
// by.
void MapLabelManager::_doInitialize() {
    _groups.placeholder = makeInitialized<LabelGroup>(_engine, _view, LabelGroupData{});
    _lodGroups.placeholder = makeInitialized<LodLabelGroup>(_engine, _view, LodLabelGroupData{});
    _styles.placeholder = MakeStyle(_engine, _view, placeholderPointStyle());
    _polylineStyles.placeholder = MakeStyle(_engine, _view, placeholderPolylineStyle());
    _animators.placeholder = makeInitialized<NullLabelAnimator>(_engine, _view);
}

void MapLabelManager::_doRelease() {
    // An initialisation that threw halfway left the later placeholders unmade.
    const auto releaseMade = [](const auto& object) {
        if (object) object->release();
    };
    clearAllAnimators();
    releaseMade(_animators.placeholder);

    // Released while the tables are still full; clearing them first would leave this loop nothing
    // to visit.
    _forEachGroup(&IApiObject::release);
    _groups.byId.clear();
    _lodGroups.byId.clear();
    // Labels that were added to an unknown group may be building too.
    releaseMade(_groups.placeholder);
    releaseMade(_lodGroups.placeholder);
}

void MapLabelManager::_doEnable() {
    _forEachGroup(&IApiObject::enable);
}

void MapLabelManager::_doDisable() {
    _forEachGroup(&IApiObject::disable);
}

// Groups

void MapLabelManager::_forEachGroup(void (IApiObject::*operation)()) {
    // The operation must not remove a group from these maps, as that could invalidate the loop's
    // iterator.
    for (const auto& [id, group] : _groups.byId) {
        (*group.*operation)();
    }
    for (const auto& [id, group] : _lodGroups.byId) {
        (*group.*operation)();
    }
}

// Looks in both tables because both kinds register their id with the same label manager.
bool MapLabelManager::_hasGroup(const std::string& id) const {
    return _groups.byId.contains(id) || _lodGroups.byId.contains(id);
}

// The id must be in neither table, which callers check with _hasGroup. emplace keeps an existing
// entry, so a duplicate would register a layer that the table doesn't hold. A group added while
// the manager is disabled stays disabled until _doEnable reaches it.
template <class Group, class Interface>
void MapLabelManager::_addGroup(Table<Interface>& table, const auto& data) {
    const auto group = makeInitialized<Group>(_engine, _view, data);
    table.byId.emplace(data.layerId, group);
    _view->getGeometryManager()->getLabelManager()->addLabelLayer(data.layerId, group);
    if (isEnable()) group->enable();
}

// Takes a reference, so the caller must keep the group alive until this returns. The layer is
// taken out before the release, and a redraw is asked for last.
void MapLabelManager::_retire(IGroup& group) {
    _view->getGeometryManager()->getLabelManager()->removeLabelLayer(group.getId());
    group.release();
    _engine->needDrawing();
}

void MapLabelManager::_removeGroup(auto& table, const std::string& id) {
    // The extracted node owns the group while it is retired, though the table no longer lists it.
    // An unknown id gives an empty node and nothing happens.
    if (const auto entry = table.byId.extract(id)) _retire(*entry.mapped());
}

void MapLabelManager::_clearGroups(auto& table) {
    // The table is emptied first and the loop runs over the old contents, so a call that comes
    // back into the manager during a release can't disturb the iteration.
    for (const auto& [id, group] : std::exchange(table.byId, {})) {
        _retire(*group);
    }
}

std::shared_ptr<ILabelGroup> MapLabelManager::addGroup(const LabelGroupData& data) {
    if (_refuseReleased("addGroup")) return _groups.placeholder;
    if (_hasGroup(data.layerId)) {
        common::log2Warn(common::kCoreTag, "A group with the same ID( %s ) already exists.",
                         common::LogText(data.layerId).c_str());
    } else {
        _addGroup<LabelGroup>(_groups, data);
    }
    // Looked up again because the id may belong to the other table. After addLodGroup with id "a",
    // addGroup with "a" warns, finds nothing in _groups and answers the placeholder.
    return getGroup(data.layerId);
}

std::shared_ptr<ILodLabelGroup> MapLabelManager::addLodGroup(const LodLabelGroupData& data) {
    if (_refuseReleased("addLodGroup")) return _lodGroups.placeholder;
    if (_hasGroup(data.layerId)) {
        common::log2Warn(common::kCoreTag, "A lod group with the same ID( %s ) already exists.",
                         common::LogText(data.layerId).c_str());
    } else {
        _addGroup<LodLabelGroup>(_lodGroups, data);
    }
    return getLodGroup(data.layerId);
}

std::shared_ptr<ILabelGroup> MapLabelManager::getGroup(const std::string& id) const {
    return _groups.get(id);
}

std::shared_ptr<ILodLabelGroup> MapLabelManager::getLodGroup(const std::string& id) const {
    return _lodGroups.get(id);
}

void MapLabelManager::removeGroup(const std::string& id) {
    _removeGroup(_groups, id);
}

void MapLabelManager::removeLodGroup(const std::string& id) {
    _removeGroup(_lodGroups, id);
}

void MapLabelManager::clearGroups() {
    _clearGroups(_groups);
}

void MapLabelManager::clearLodGroups() {
    _clearGroups(_lodGroups);
}

void MapLabelManager::clearAllGroups() {
    clearGroups();
    clearLodGroups();
}

void MapLabelManager::clearLabels() {
    for (const auto& [id, group] : _groups.byId) {
        group->clearAllLabels();
    }
}

void MapLabelManager::clearLodLabels() {
    for (const auto& [id, group] : _lodGroups.byId) {
        group->clearAllLabels();
    }
}

void MapLabelManager::clearAllLabels() {
    clearLabels();
    clearLodLabels();
}

// Styles

std::shared_ptr<IPointLabelStyle> MapLabelManager::addStyle(const PointLabelStyleDatas& datas) {
    if (_refuseReleased("addStyle")) return _styles.placeholder;
    // A new id gets an empty entry, filled on the next line. For a known id the new datas are
    // ignored, so changing a style takes a removeStyle first.
    auto& style = _styles.byId[datas.styleId];
    if (!style) style = MakeStyle(_engine, _view, datas);
    return style;
}

std::shared_ptr<IPointLabelStyle> MapLabelManager::getStyle(const std::string& id) const {
    return _styles.get(id);
}

void MapLabelManager::removeStyle(const std::string& id) {
    // Only the table's reference goes; unlike a group or an animator, the style is not released.
    _styles.byId.erase(id);
}

std::shared_ptr<IPolylineLabelStyle> MapLabelManager::addPolylineStyle(
    const PolylineLabelStyleDatas& datas) {
    if (_refuseReleased("addPolylineStyle")) return _polylineStyles.placeholder;
    auto& style = _polylineStyles.byId[datas.styleId];
    if (!style) style = MakeStyle(_engine, _view, datas);
    return style;
}

std::shared_ptr<IPolylineLabelStyle> MapLabelManager::getPolylineStyle(
    const std::string& id) const {
    return _polylineStyles.get(id);
}

void MapLabelManager::removePolylineStyle(const std::string& id) {
    _polylineStyles.byId.erase(id);
}

// Animators

std::shared_ptr<IPointLabelAnimator> MapLabelManager::addDropAnimator(
    const DropAnimationData& data) {
    if (_refuseReleased("addDropAnimator")) return _animators.placeholder;
    auto& animator = _animators.byId[data.id];
    if (!animator) {
        animator = makeInitialized<DropAnimator>(_engine, _view, data);
        // Enabled whatever the manager's own state, since _doEnable and _doDisable leave animators
        // alone.
        animator->enable();
    }
    return animator;
}

std::shared_ptr<IPointLabelAnimator> MapLabelManager::getAnimator(const std::string& id) const {
    return _animators.get(id);
}

void MapLabelManager::removeAnimator(const std::string& id) {
    // Released even if a caller still holds it.
    if (const auto entry = _animators.byId.extract(id)) entry.mapped()->release();
}

void MapLabelManager::clearAllAnimators() {
    for (const auto& [id, animator] : std::exchange(_animators.byId, {})) {
        animator->release();
    }
}

// Text images

std::shared_ptr<image::ImageData> MapLabelManager::makeTextImage(
    const std::vector<TextLineData>& lines, const std::vector<TextLineStyleData>& styles) const {
    if (_refuseReleased("makeTextImage")) return nullptr;
    return geometry::builder::PointLabelBuilder::MakeTextImage(
        *_view, ToGeometryData(lines), {.text = {.formats = ToGeometryData(styles)}}, 1.0F);
}

std::shared_ptr<image::ImageData> MapLabelManager::makeTextImage(
    const TextLineData& line, const TextLineStyleData& style) const {
    // With a single style, a line whose style index is not 0 is beyond the styles and throws.
    return makeTextImage(std::vector{line}, std::vector{style});
}

}  // namespace zarvo::app::api
