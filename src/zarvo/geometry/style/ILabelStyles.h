#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/geometry/style/ILabelStyle.h"

namespace zarvo::geometry::style {

/// The label styles of one map category, by id. Filled before it is added to a set; afterwards any
/// thread may read it.
class ILabelStyles : public base::object::IObject {
public:
    /// The first style added under an id stays.
    virtual void addStyle(std::uint32_t id, const std::shared_ptr<ILabelStyle>& style) = 0;
    /// An unknown id gives a plain dark text style.
    virtual const std::shared_ptr<ILabelStyle>& getStyle(std::uint32_t id) const = 0;
    virtual const std::string& getName() const = 0;
};

}  // namespace zarvo::geometry::style
