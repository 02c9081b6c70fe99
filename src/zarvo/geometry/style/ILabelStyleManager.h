#pragma once

#include <memory>
#include <string>

#include "zarvo/geometry/style/ILabelStylesSet.h"

namespace zarvo::geometry::style {

/// The label style sets of one render view, by name. The engine thread changes it; any thread may
/// look a set up.
class ILabelStyleManager : public base::object::IObject {
public:
    /// Creates and adds the set named "default".
    virtual void initialize() = 0;
    /// Releases and drops the default set; the stored sets stay.
    virtual void release() = 0;
    /// Releases and removes every set. Look-ups go on answering the released default set.
    virtual void clear() = 0;

    /// The first set added under a name stays.
    virtual void addStylesSet(const std::shared_ptr<ILabelStylesSet>& set) = 0;
    /// Removing a set does not release it.
    virtual void removeStylesSet(const std::string& name) = 0;
    virtual void removeStylesSet(const std::shared_ptr<ILabelStylesSet>& set) = 0;

    /// An unknown name gives the default set, which is null before initialize() and after
    /// release().
    virtual std::shared_ptr<ILabelStylesSet> getStylesSet(const std::string& name) const = 0;
    virtual std::shared_ptr<ILabelStylesSet> getDefaultStylesSet() const = 0;

    /// Multiplies the text sizes of per-level label styles in style files read from now on.
    virtual void setScale(float scale) = 0;
    virtual float getScale() const = 0;
};

}  // namespace zarvo::geometry::style
