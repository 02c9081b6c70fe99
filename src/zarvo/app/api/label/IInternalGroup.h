#pragma once

#include <string>

namespace zarvo::geometry::label::policy {
class ILabelPolicy;
}

namespace zarvo::app::api::label {

/// A group as its labels see it.
class IInternalGroup {
public:
    virtual ~IInternalGroup() = default;

    /// Null for a group that is released or could not be initialised.
    [[nodiscard]] virtual geometry::label::policy::ILabelPolicy* getInternalPolicy() const = 0;
    /// The layer's id, which its labels' records name.
    [[nodiscard]] virtual const std::string& getGroupId() const = 0;
};

}  // namespace zarvo::app::api::label
