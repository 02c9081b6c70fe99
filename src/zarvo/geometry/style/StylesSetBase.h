/*
 * Holds a source's style collections and icon store, with a spinlock and a valid flag that let
 * workers read while the engine thread sets up or tears down. A worker takes lock(), checks
 * isValid(), reads, then calls unlock(); initialize() and _invalidate() take the same lock.
 */
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "zarvo/base/concurrency/Spinlock.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/raster/IconManager.h"
#include "zarvo/geometry/style/NamedTable.h"

namespace zarvo::geometry::style {

/// What line and label style sets share. `I` is the set's interface, `Styles` its collections'.
template <typename I, typename Styles>
class StylesSetBase : public base::object::ObjectBase<I> {
public:
    void initialize() override {
        const std::scoped_lock lock(_lock);
        _collections.exchangeDefault(_makeDefaultStyles());
        _iconManager = std::make_shared<raster::IconManager>();
        _iconManager->initialize();
        // Set last, so whoever sees true finds the default collection and icons in place.
        _valid = true;
    }
    bool isValid() const override { return _valid; }

    void lock() override { _lock.lock(); }
    void unlock() override { _lock.unlock(); }

    std::shared_ptr<Styles> getStyles(const std::string& name) const override {
        // This takes the table's own mutex, not _lock, so a caller that holds lock() can use it.
        return _collections.findOrDefault(name);
    }
    const std::shared_ptr<raster::IIconManager>& getIconManager() const override {
        return _iconManager;
    }

    void setName(const std::string& name) override { _name = name; }
    const std::string& getName() const override { return _name; }

protected:
    virtual std::shared_ptr<Styles> _makeDefaultStyles() const = 0;

    /// Waits for the reader that holds the lock, then hands over the collections.
    typename NamedTable<Styles>::Entries _invalidate() {
        const std::scoped_lock lock(_lock);
        _valid = false;
        return _collections.takeAll();
    }

    NamedTable<Styles> _collections;

private:
    // Null until initialize(), which replaces it on each call.
    std::shared_ptr<raster::IIconManager> _iconManager;
    std::string _name;
    base::concurrency::Spinlock _lock;
    std::atomic<bool> _valid = false;
};

}  // namespace zarvo::geometry::style
