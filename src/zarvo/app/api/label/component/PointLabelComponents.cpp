#include "zarvo/app/api/label/component/PointLabelComponents.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/api/label/ViewQueries.h"
#include "zarvo/app/api/label/component/ConvertedStyle.h"
#include "zarvo/geometry/builder/PointLabelBuilder.h"
#include "zarvo/geometry/label/IText.h"
#include "zarvo/geometry/label/point/IPointLabel.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"

namespace zarvo::app::api::label::component {

using geometry::builder::PointLabelBuilder;

PointLabelComponentsBase::PointLabelComponentsBase(IAppEngine* engine, view::IRenderView* view,
                                                   const InternalPointLabelData& record)
    : ApiObjectBase(engine, view, record.id),
      _style(record.style),
      _record(std::in_place, record) {}

void PointLabelComponentsBase::_buildBadges() {
    const auto& entries = _style->getDatas().datas;
    if (std::ranges::none_of(entries, [](const style::PointLabelStyleData& entry) {
            return !entry.unit.icon.badges.empty();
        })) {
        return;
    }
    const InternalPointLabelData& record = _getRecord();
    for (const style::PointLabelStyleData& entry : entries) {
        BadgeTable& table = _badges.emplace_back();
        for (const BadgeData& data : entry.unit.icon.badges) {
            if (table.contains(data.id)) continue;
            const auto text = record.badgeTexts.find(data.id);
            const auto badge = std::make_shared<Badge>(
                _engine, _view, data,
                text != record.badgeTexts.end() ? text->second : BadgeDynamicTextData{});
            badge->initialize();
            badge->setParentLabel(_label.get());
            table.emplace(data.id, badge);
        }
    }
}

void PointLabelComponentsBase::_forEachBadge(const auto& action) {
    for (const BadgeTable& table : _badges) {
        for (const auto& [id, badge] : table) {
            action(*badge);
        }
    }
}

void PointLabelComponentsBase::_doRelease() {
    _forEachBadge([](Badge& badge) { badge.release(); });
    _badges.clear();
    _label.reset();
}

void PointLabelComponentsBase::_doDisable() {
    _leaveEntry();
}

void PointLabelComponentsBase::_enterEntry(std::size_t entry) {
    _entry = entry;
    for (const auto& [id, badge] : getBadgeTable()) {
        badge->enable();
    }
}

// The entry is remembered, since newer components inherit from its badges.
void PointLabelComponentsBase::_leaveEntry() {
    for (const auto& [id, badge] : getBadgeTable()) {
        badge->disable();
    }
}

const BadgeTable& PointLabelComponentsBase::getBadgeTable() const {
    static const BadgeTable kNone;
    const std::size_t entry = _entry.value_or(0);
    return entry < _badges.size() ? _badges[entry] : kNone;
}

void PointLabelComponentsBase::showBadge(const std::string& id) {
    _forEachBadge([&](Badge& badge) {
        if (badge.getId() == id) badge.show();
    });
}

void PointLabelComponentsBase::hideBadge(const std::string& id) {
    _forEachBadge([&](Badge& badge) {
        if (badge.getId() == id) badge.hide();
    });
}

void PointLabelComponentsBase::showAllBadge() {
    _forEachBadge([](Badge& badge) { badge.show(); });
}

void PointLabelComponentsBase::hideAllBadge() {
    _forEachBadge([](Badge& badge) { badge.hide(); });
}

void PointLabelComponentsBase::inheritProperties(const IPointLabelComponents& other) {
    for (const auto& [id, badge] : other.getBadgeTable()) {
        if (badge->isShow()) showBadge(id);
    }
}

void PointLabelComponentsBase::setFirstEntrance() {
    if (_label) _label->setEntrance(true);
}

void PointLabelComponents::_doInitialize() {
    _label = PointLabelBuilder::BuildLabel(*_view, _getRecord().toGeometryData(),
                                           GetConvertedStyle(_style).getData(0));
    _buildBadges();
    _dropRecord();
}

PerLevelPointLabelComponents::PerLevelPointLabelComponents(IAppEngine* engine,
                                                           view::IRenderView* view,
                                                           const IInternalGroup* group,
                                                           const InternalPointLabelData& record)
    : PointLabelComponentsBase(engine, view, record), _group(group) {}

void PerLevelPointLabelComponents::_doInitialize() {
    const auto data = _getRecord().toGeometryData();
    const auto& entries = GetConvertedStyle(_style).getDatas();
    _minLevel = static_cast<int>(entries.front().level);
    for (const auto& entry : entries) {
        _looks.push_back(PointLabelBuilder::MakeLabelStyle(
            *_view, data.text, entry.data, PointLabelBuilder::TextPixels::OnDemand));
    }
    // Last, so that a look that fails leaves no label.
    _label = PointLabelBuilder::MakeLabel(*_view, data);
    _buildBadges();
    _dropRecord();
}

void PerLevelPointLabelComponents::_doRelease() {
    PointLabelComponentsBase::_doRelease();
    _looks.clear();
}

void PerLevelPointLabelComponents::_doEnable() {
    _firstEntrance = true;
    _bound = false;
    _bindCurrentLevel();
}

auto PerLevelPointLabelComponents::getDrawableLabel() -> const Label& {
    _bindCurrentLevel();
    return _label;
}

void PerLevelPointLabelComponents::setFirstEntrance() {
    PointLabelComponentsBase::setFirstEntrance();
    _firstEntrance = true;
}

void PerLevelPointLabelComponents::_bindCurrentLevel() {
    if (!_label) return;
    const auto& entryOfLevel = GetConvertedStyle(_style).getIndices();
    const auto level = static_cast<std::size_t>(GetCurrentLevel(*_view));
    if (level >= entryOfLevel.size()) return;
    const std::size_t entry = entryOfLevel[level];
    if (_bound && entry == _getEntry()) return;

    const auto& entries = _style->getDatas().datas;
    if (std::exchange(_bound, true)) {
        _leaveEntry();
        _playExit(entries.at(*_getEntry()).unit);
    }
    const auto& unit = entries.at(entry).unit;
    const bool first = std::exchange(_firstEntrance, false);
    _label->bindStyleResult(_looks.at(entry), {.icon = first || unit.iconEntranceEnabled,
                                               .text = first || unit.textEntranceEnabled});
    _enterEntry(entry);
}

void PerLevelPointLabelComponents::_playExit(const style::PointLabelUnitStyleData& unit) {
    auto& policy = *_group->getInternalPolicy();
    if (unit.iconExitEnabled) policy.addExitIcon(*_label);
    if (unit.textExitEnabled) policy.addExitText(*_label, _label->getText().getLayout());
}

}  // namespace zarvo::app::api::label::component
