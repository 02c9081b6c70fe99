#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/label/IInternalGroup.h"
#include "zarvo/app/api/label/PointLabelData.h"
#include "zarvo/app/api/label/component/IPointLabelComponents.h"
#include "zarvo/geometry/label/point/PointLabelStyleResult.h"

namespace zarvo::app::api::label::component {

/// Holds the label and one table of badges for each entry of the style.
class PointLabelComponentsBase : public ApiObjectBase<IPointLabelComponents> {
public:
    PointLabelComponentsBase(IAppEngine* engine, view::IRenderView* view,
                             const InternalPointLabelData& record);

    const Label& getLabel() const override { return _label; }

    void showBadge(const std::string& id) override;
    void hideBadge(const std::string& id) override;
    void showAllBadge() override;
    void hideAllBadge() override;
    const BadgeTable& getBadgeTable() const override;

    void inheritProperties(const IPointLabelComponents& other) override;
    void setFirstEntrance() override;

protected:
    void _doRelease() override;
    void _doDisable() override;

    void _buildBadges();
    [[nodiscard]] bool _hasBadges() const { return !_badges.empty(); }
    /// Puts that entry's badges on the icon.
    void _enterEntry(std::size_t entry);
    void _leaveEntry();
    [[nodiscard]] const std::optional<std::size_t>& _getEntry() const { return _entry; }

    /// Dropped once the label is built, which is all that reads it.
    [[nodiscard]] const InternalPointLabelData& _getRecord() const { return *_record; }
    void _dropRecord() { _record.reset(); }

    const std::shared_ptr<style::IPointLabelStyle> _style;
    Label _label;

private:
    void _forEachBadge(const auto& action);

    std::optional<InternalPointLabelData> _record;
    /// One table for each entry of the style, or none if no entry has badges.
    std::vector<BadgeTable> _badges;
    std::optional<std::size_t> _entry;
};

/// For a style with one look at every level.
class PointLabelComponents final : public PointLabelComponentsBase {
public:
    using PointLabelComponentsBase::PointLabelComponentsBase;

    int getMinLevel() const override { return 0; }
    const Label& getDrawableLabel() override { return _label; }
    bool canRemake() const override { return _label && !_hasBadges(); }

private:
    void _doInitialize() override;
    void _doEnable() override { _enterEntry(0); }
};

/// Renders every look of a style in advance, and switches between them as the level changes.
class PerLevelPointLabelComponents final : public PointLabelComponentsBase {
public:
    PerLevelPointLabelComponents(IAppEngine* engine, view::IRenderView* view,
                                 const IInternalGroup* group, const InternalPointLabelData& record);

    int getMinLevel() const override { return _minLevel; }
    const Label& getDrawableLabel() override;
    void setFirstEntrance() override;
    /// Its looks are bound as the level changes.
    bool canRemake() const override { return false; }

private:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;

    void _bindCurrentLevel();
    void _playExit(const style::PointLabelUnitStyleData& unit);

    const IInternalGroup* _group;
    std::vector<geometry::label::PointLabelStyleResult> _looks;
    int _minLevel = 0;
    bool _bound = false;
    /// The next look enters with both transitions, whatever its style says.
    bool _firstEntrance = true;
};

}  // namespace zarvo::app::api::label::component
