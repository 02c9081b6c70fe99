/*
 * Keeps style sets by name beside a fallback set, and leaves making and releasing them to two
 * hooks of the subclass. Until initialize() has run there is no fallback, so a look-up of an
 * unknown name gives null.
 */
#pragma once

#include <memory>
#include <string>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/style/NamedTable.h"

namespace zarvo::geometry::style {

/// What line and label style managers share. `I` is the manager's interface, `Set` its sets'.
template <typename I, typename Set>
class StyleManagerBase : public base::object::ObjectBase<I> {
public:
    void initialize() override {
        const std::shared_ptr<Set> set = _makeSet();
        set->initialize();
        // The name comes before add(), which takes getName() as the key.
        set->setName(kDefaultName);
        _sets.exchangeDefault(set);
        _sets.add(set);
    }

    void clear() override {
        // The table is emptied before the first release, so a release that waits for a set's
        // reader doesn't hold up look-ups.
        for (const auto& [name, set] : _sets.takeAll()) {
            _releaseSet(*set);
        }
    }

    void addStylesSet(const std::shared_ptr<Set>& set) override {
        if (set) _sets.add(set);
    }
    void removeStylesSet(const std::string& name) override { _sets.remove(name); }
    void removeStylesSet(const std::shared_ptr<Set>& set) override {
        if (set) _sets.remove(set->getName());
    }

    std::shared_ptr<Set> getStylesSet(const std::string& name) const override {
        return _sets.findOrDefault(name);
    }
    std::shared_ptr<Set> getDefaultStylesSet() const override { return _sets.getDefault(); }

protected:
    virtual std::shared_ptr<Set> _makeSet() const = 0;
    virtual void _releaseSet(Set& set) const = 0;

    void _releaseDefaultSet() {
        // Swapping null in first makes a repeated call do nothing.
        if (const auto set = _sets.exchangeDefault(nullptr)) _releaseSet(*set);
    }

private:
    NamedTable<Set> _sets;
};

}  // namespace zarvo::geometry::style
