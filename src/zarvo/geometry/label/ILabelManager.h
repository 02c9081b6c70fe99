#pragma once

#include <memory>
#include <string>

#include "zarvo/base/object/IObject.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/scene/Forward.h"
#include "zarvo/scene/TileKey.h"
#include "zarvo/scene/layer/ILabelRegistry.h"

namespace zarvo::geometry::style {
struct TransitionData;
}

namespace zarvo::geometry::label {

/// The label system of one view: each frame it gathers the labels of its layers, lets the policies
/// place them, and offers the result for drawing. Engine thread only, but for the font scale.
class ILabelManager : public virtual base::object::IObject, public scene::layer::ILabelRegistry {
public:
    virtual void initialize() = 0;
    virtual void release() = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;

    /// Runs one frame and enters the front and background collectors into the table.
    virtual void extractShape(scene::CollectorTable& collectors) = 0;

    /// Lets the labels of a container that leaves the scene play their exit.
    virtual void exitShape(const ILabelsContainer& container) = 0;
    virtual void clearAllTransitionLabels() = 0;

    /// A name that is taken keeps its first layer.
    virtual void addLabelLayer(const std::string& name,
                               const std::shared_ptr<ILabelLayer>& layer) = 0;
    virtual void removeLabelLayer(const std::string& name) = 0;
    void updateTerrainHeight(const scene::TileKey& key) override = 0;

    /// Releases and replaces a policy of the same id.
    virtual void addPolicy(const std::shared_ptr<policy::ILabelPolicy>& policy) = 0;
    virtual void removePolicy(const std::string& id) = 0;

    /// Empty for an unknown id.
    [[nodiscard]] virtual const std::shared_ptr<policy::ILabelPolicy>& getPolicy(
        const std::string& id) const = 0;
    [[nodiscard]] virtual const PolicyTable& getPolicyTable() const = 0;

    /// A policy's z-order changed.
    virtual void needSortingPolicy() = 0;

    /// The view's shared animators; they throw std::out_of_range for an unknown transition type.
    [[nodiscard]] virtual transition::Transition getIconTransition(
        const style::TransitionData& data) const = 0;
    [[nodiscard]] virtual transition::Transition getTextTransition(
        const style::TransitionData& data) const = 0;

    [[nodiscard]] virtual float getFontScale() const = 0;
    virtual void setFontScale(float scale) = 0;

    /// Also the name of the front collector.
    [[nodiscard]] virtual const std::string& getId() const = 0;
    virtual void setId(const std::string& id) = 0;
};

}  // namespace zarvo::geometry::label
