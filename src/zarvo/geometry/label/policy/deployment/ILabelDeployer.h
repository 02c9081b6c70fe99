#pragma once

#include <span>
#include <vector>

#include "zarvo/base/object/IObject.h"
#include "zarvo/geometry/label/CompetitionInformation.h"
#include "zarvo/geometry/label/Forward.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::label::policy::deployment {

/// Decides which labels of its policy are shown in a frame. Engine thread only.
class ILabelDeployer : public virtual base::object::IObject {
public:
    /// Places the labels in the order given.
    virtual void deploy(std::span<ILabel* const> labels, const view::IRenderView& view,
                        CompetitionInformation& competition) = 0;

    /// The labels whose icon, and those whose text, found room. They are kept alive until clear().
    [[nodiscard]] virtual const std::vector<ILabel*>& getIconRenderableLabels() const = 0;
    [[nodiscard]] virtual const std::vector<ILabel*>& getTextRenderableLabels() const = 0;
    /// Whether the last deploy() since clear() placed exactly these labels, in this order.
    [[nodiscard]] virtual bool placedAsBefore(std::span<ILabel* const> labels) const {
        (void)labels;
        return false;
    }
    virtual void clear() = 0;
};

}  // namespace zarvo::geometry::label::policy::deployment
