#pragma once

#include <memory>
#include <string>

#include "zarvo/geometry/raster/IIconManager.h"
#include "zarvo/geometry/style/ILabelStyles.h"

namespace zarvo::geometry::style {

/// The label style collections and the icons of one source. The engine thread fills and releases
/// it; any thread may look a collection up.
class ILabelStylesSet : public base::object::IObject {
public:
    /// Makes the set valid and creates the default collection and the icon store.
    virtual void initialize() = 0;
    /// Makes the set invalid and drops its collections, but for the default one and the icons.
    virtual void release() = 0;
    virtual bool isValid() const = 0;

    /// Keeps initialize() and release() out.
    virtual void lock() = 0;
    virtual void unlock() = 0;

    /// The first collection added under a name stays.
    virtual void addStyles(const std::shared_ptr<ILabelStyles>& styles) = 0;
    /// An unknown name gives the default collection.
    virtual std::shared_ptr<ILabelStyles> getStyles(const std::string& name) const = 0;
    virtual const std::shared_ptr<raster::IIconManager>& getIconManager() const = 0;

    virtual void setName(const std::string& name) = 0;
    virtual const std::string& getName() const = 0;
};

}  // namespace zarvo::geometry::style
