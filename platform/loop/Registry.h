#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "zarvo/platform/Registration.h"

namespace zarvo::platform {

/// Entries that live as long as their registrations, and that may come and go while they are
/// being visited. Main thread only.
template <typename Entry>
class Registry {
public:
    Registration add(Entry entry) {
        auto slot = std::make_shared<Slot>(Slot{std::move(entry)});
        _slots.push_back(slot);
        return Registration([slot] { slot->cancelled = true; });
    }

    /// Visits, oldest first, the entries that were there at the start and still are.
    template <typename Visitor>
    void forEach(Visitor visit) {
        // Dropping dead slots would shift those that an enclosing visit has yet to reach.
        if (_visits == 0) std::erase_if(_slots, [](const auto& slot) { return slot.expired(); });

        const Visit visiting(_visits);
        for (std::size_t i = 0, count = _slots.size(); i < count; ++i) {
            const auto slot = _slots[i].lock();
            if (slot && !slot->cancelled) visit(slot->entry);
        }
    }

private:
    struct Slot {
        Entry entry;
        bool cancelled = false;
    };

    class Visit {
    public:
        explicit Visit(int& count) : _count(++count) {}
        ~Visit() { --_count; }
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

    private:
        int& _count;
    };

    std::vector<std::weak_ptr<Slot>> _slots;
    int _visits = 0;
};

}  // namespace zarvo::platform
