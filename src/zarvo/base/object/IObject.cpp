#include "zarvo/base/object/IObject.h"

#include <stdexcept>

namespace zarvo::base::object {

IObject::~IObject() = default;

std::string IObject::toString() const {
    // Classes with a text form override this; for the rest, asking is a programming error.
    throw std::logic_error("not implemented");
}

std::shared_ptr<IObject> IObject::memberwiseClone() const {
    return nullptr;
}

}  // namespace zarvo::base::object
