#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "zarvo/base/object/IObject.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/geometry/style/LayoutType.h"

namespace zarvo::geometry::label::policy {

/// A named set of labels that are collected, ordered and placed under one set of rules. The label
/// manager owns it and drives it through every frame. Engine thread only.
class ILabelPolicy : public virtual base::object::IObject {
public:
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual void release() = 0;

    /// Forgets the last frame's labels; the label layers hand them in anew every frame.
    virtual void reset() = 0;
    /// The same at the start of a frame whose labels are to be collected within `param`: a policy
    /// may collect each label as it is handed in, while it is at hand, rather than in collect().
    virtual void startFrame(const collection::CollectorParam& param) {
        (void)param;
        reset();
    }
    virtual void addLabel(const std::shared_ptr<ILabel>& label) = 0;
    virtual void addLabels(std::span<const std::shared_ptr<ILabel>> labels) = 0;
    virtual void addLabels(std::span<ILabel* const> labels) = 0;

    /// A label that is shown leaves with its exit transition.
    virtual void removeLabel(const std::shared_ptr<ILabel>& label) = 0;
    virtual void clearAllLabels() = 0;

    /// Keeps the labels that lie in the view.
    virtual void collect(const collection::CollectorParam& param) = 0;
    [[nodiscard]] virtual const std::shared_ptr<collection::ILabelCollector>& getCollector()
        const = 0;

    /// Places the collected labels that win their competition.
    virtual void deploy() = 0;
    /// Whether the labels collected in this frame are the very ones, in the same order, that the
    /// last deploy() placed, with nothing since having dropped its outcome.
    [[nodiscard]] virtual bool keepsDeployment() const { return false; }
    /// Keeps the outcome of the last deploy(), for a frame that would only repeat it.
    virtual void redeploy() { deploy(); }
    /// Drops the outcome of the last deploy(), in a frame in which the policy places nothing.
    virtual void forgetDeployment() {}

    /// How many quads this frame needs.
    [[nodiscard]] virtual std::uint32_t getLength() const = 0;

    /// Advances the transitions by `step`, writes the quads, and returns whether any transition
    /// is still running.
    virtual bool extractVisibleLabels(ILabelShapeDataComponent& component, float step) = 0;
    virtual bool extractVisibleLabels(ShapeDataComponents& components, float step) = 0;

    /// Start an exit transition on a stand-in, so that the label itself may go.
    virtual void addExitLabel(ILabel& label) = 0;
    virtual void addExitIcon(ILabel& label) = 0;
    virtual void addExitText(ILabel& label, style::LayoutType layout) = 0;
    virtual void clearTransitionLabels() = 0;

    virtual void setReferenceData(const ReferenceData& data) = 0;
    [[nodiscard]] virtual const PolicyData& getPolicyData() const = 0;
    virtual void setPolicyData(const PolicyData& data) = 0;

    /// The id of the policy data.
    [[nodiscard]] virtual const std::string& getName() const = 0;

    /// To be followed by the manager's needSortingPolicy().
    virtual void setZOrder(std::int32_t zOrder) = 0;

    [[nodiscard]] virtual bool getVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    [[nodiscard]] virtual bool getVisibleText() const = 0;
    virtual void setVisibleText(bool visible) = 0;

    /// Whether there is anything to place or draw.
    [[nodiscard]] virtual bool isValid() const = 0;
};

}  // namespace zarvo::geometry::label::policy
