#pragma once

#include <memory>
#include <string>

#include "zarvo/app/api/IApiObject.h"
#include "zarvo/app/api/label/Badge.h"

namespace zarvo::app::api::label::component {

/// What a point label is drawn from, for one text and one style: the label system's label and the
/// style's badges. Initialised on the background thread, from its own copy of the record.
class IPointLabelComponents : public virtual IApiObject {
public:
    using Label = std::shared_ptr<geometry::label::IPointLabel>;

    /// The label is not shown below this level.
    [[nodiscard]] virtual int getMinLevel() const = 0;
    /// Null if it could not be built.
    [[nodiscard]] virtual const Label& getLabel() const = 0;
    /// The label, with the look of the view's current level.
    virtual const Label& getDrawableLabel() = 0;

    /// These reach the badges of every level's look.
    virtual void showBadge(const std::string& id) = 0;
    virtual void hideBadge(const std::string& id) = 0;
    virtual void showAllBadge() = 0;
    virtual void hideAllBadge() = 0;
    /// The badges of the present look.
    [[nodiscard]] virtual const BadgeTable& getBadgeTable() const = 0;

    /// Shows the badges that `other` shows.
    virtual void inheritProperties(const IPointLabelComponents& other) = 0;
    /// The label plays its whole entrance when it is next placed.
    virtual void setFirstEntrance() = 0;
    /// Whether components made again from the record alone would be the same: one look, and no
    /// badges whose state they keep.
    [[nodiscard]] virtual bool canRemake() const = 0;
};

}  // namespace zarvo::app::api::label::component
