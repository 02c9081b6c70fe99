#pragma once

#include "zarvo/base/object/IObject.h"

namespace zarvo::base::object {

/// Base of a class whose main interface is I. A pointer to I can be cast down statically; one to
/// IObject needs a dynamic cast.
template <class I = IObject>
class ObjectBase : public I {};

/// Base of a class with no interface of its own.
template <>
class ObjectBase<IObject> : public virtual IObject {};

}  // namespace zarvo::base::object
