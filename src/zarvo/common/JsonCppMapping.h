#pragma once

#include "zarvo/base/object/ObjectBase.h"

namespace Json {
class Value;
}

namespace zarvo::common {

/// A record that fills itself from a JSON value.
class JsonCppMapping : public base::object::ObjectBase<base::object::IObject> {
public:
    /// Called once, on a new record.
    virtual void updateWithJsonValue(const Json::Value& value) = 0;
};

}  // namespace zarvo::common
