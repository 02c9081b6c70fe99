#pragma once

#include <cstdint>
#include <type_traits>

#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::base::event {

/// An event type as a parameter: takes a number or a value of any enumeration.
class EventType {
public:
    constexpr EventType(std::uint32_t value) : _value(value) {}

    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr EventType(Enum value) : _value(static_cast<std::uint32_t>(value)) {}

    constexpr operator std::uint32_t() const { return _value; }

private:
    std::uint32_t _value;
};

/// What happened and to whom. Events with more to tell derive from it.
class Event : public object::ObjectBase<object::IObject> {
public:
    Event() = default;
    Event(object::IObject* sender, EventType type, std::int32_t argument = 0)
        : sender(sender), type(type), argument(argument) {}

    [[nodiscard]] bool is(EventType other) const { return type == other; }

    object::IObject* sender = nullptr;  ///< Not owned.
    std::uint32_t type = 0;             ///< Each dispatching class defines its own.
    std::int32_t argument = 0;          ///< Depends on the type: a tap kind, a result code.
};

}  // namespace zarvo::base::event
