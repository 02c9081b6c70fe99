#pragma once

#include <memory>
#include <string>

#include "zarvo/geometry/raster/IIconManager.h"
#include "zarvo/geometry/style/IStyles.h"

namespace zarvo::geometry::style {

/// The line and polygon style collections of one source, by name. The engine thread fills and
/// releases it; a worker holds its lock while reading, and first checks isValid().
class IStylesSet : public base::object::IObject {
public:
    /// Makes the set valid and creates the default collection and the icon store.
    virtual void initialize() = 0;
    /// Makes the set invalid and drops its collections, and their textures if there is a device.
    /// The default collection and the icon store stay.
    virtual void release(graphics::device::IGraphicsDevice* device) = 0;
    virtual bool isValid() const = 0;

    /// Keeps initialize() and release() out.
    virtual void lock() = 0;
    virtual void unlock() = 0;

    /// Builds and stores the collection, unless its name is taken.
    virtual void addStyles(const std::shared_ptr<IStyles>& styles) = 0;
    /// An unknown name gives the default collection.
    virtual std::shared_ptr<IStyles> getStyles(const std::string& name) const = 0;
    virtual const std::shared_ptr<raster::IIconManager>& getIconManager() const = 0;

    virtual void setName(const std::string& name) = 0;
    virtual const std::string& getName() const = 0;
};

}  // namespace zarvo::geometry::style
